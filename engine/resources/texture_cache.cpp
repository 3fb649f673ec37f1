#include "engine/resources/texture_cache.h"

#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/resources/file_system.h"
#include "engine/resources/image_decoder.h"

namespace engine {
namespace {

struct DecodeResult {
    std::optional<DecodedImage> image;
    std::string error;
};

DecodeResult decodeFile(const std::string& fullPath) {
    DecodeResult result;
    auto bytes = FileSystem::readBytesAt(fullPath);
    if (!bytes) {
        result.error = "cannot read file";
        return result;
    }
    result.image = decodeImage(bytes->data(), bytes->size(), &result.error);
    return result;
}

// Makes the texture on the main thread: objects and the release pool are not shared with the
// worker.
Texture* textureFrom(DecodeResult& result, const std::string& name, const std::string& fullPath) {
    if (!result.image) {
        log("bad picture %s: %s", name.c_str(), result.error.c_str());
        return nullptr;
    }
    Texture* texture = Texture::createWithPixels(result.image->width, result.image->height,
                                                 std::move(result.image->rgba));
    if (texture) texture->setPath(fullPath);
    return texture;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    // The queue must outlive this cache: touching it here makes it be destroyed after us.
    MainQueue::instance();
    observerId_ = FileSystem::instance().addChangeObserver(
        [this](const std::string& fullPath) { invalidate(fullPath); });
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

Texture* TextureCache::addImage(const std::string& name) {
    std::string fullPath = FileSystem::instance().fullPathFor(name);
    if (fullPath.empty()) {
        logMissingAsset("texture", name);
        return nullptr;
    }
    auto found = textures_.find(fullPath);
    if (found != textures_.end()) return found->second.get();
    DecodeResult result = decodeFile(fullPath);
    Texture* texture = textureFrom(result, name, fullPath);
    if (texture) textures_[fullPath] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, LoadCallback callback) {
    std::string fullPath = FileSystem::instance().fullPathFor(name);
    if (fullPath.empty()) {
        logMissingAsset("texture", name);
        MainQueue::instance().post([callback = std::move(callback)] {
            if (callback) callback(nullptr);
        });
        return;
    }
    if (textures_.count(fullPath)) {
        MainQueue::instance().post([this, fullPath, name, callback = std::move(callback)] {
            // Dropped in between (a write): load again now rather than hand out nothing.
            Texture* texture = textureForName(fullPath);
            if (!texture) texture = addImage(fullPath);
            if (callback) callback(texture);
        });
        return;
    }
    std::uint64_t generation = generations_[fullPath];
    {
        std::lock_guard lock(mutex_);
        ++inFlight_;
        queue_.push_back(
            {fullPath, name, generation, std::make_shared<LoadCallback>(std::move(callback))});
    }
    startWorker();
    wake_.notify_one();
}

void TextureCache::startWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
}

void TextureCache::workerLoop() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        auto result = std::make_shared<DecodeResult>(decodeFile(request.fullPath));
        MainQueue::instance().post([this, result, request = std::move(request)] {
            Texture* texture = textureForName(request.fullPath);
            if (!texture) {
                texture = textureFrom(*result, request.name, request.fullPath);
                if (texture && generations_[request.fullPath] == request.generation) {
                    textures_[request.fullPath] = texture;
                }
            }
            if (*request.callback) (*request.callback)(texture);
        });
        {
            std::lock_guard lock(mutex_);
            --inFlight_;
        }
        idle_.notify_all();
    }
}

void TextureCache::waitForPendingLoads() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return inFlight_ == 0; });
}

int TextureCache::pendingLoads() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

Texture* TextureCache::textureForName(const std::string& name) const {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second.get();
    std::string fullPath = FileSystem::instance().fullPathFor(name);
    if (fullPath.empty()) return nullptr;
    found = textures_.find(fullPath);
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture) textures_[key] = texture;
}

void TextureCache::removeTextureForKey(const std::string& fullPath) {
    textures_.erase(fullPath);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    for (auto& entry : generations_) ++entry.second;
}

void TextureCache::invalidate(const std::string& fullPath) {
    textures_.erase(fullPath);
    ++generations_[fullPath];
}

}  // namespace engine
