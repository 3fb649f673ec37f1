#include "engine/resources/texture_cache.h"

#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/resources/file_system.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/loader_thread.h"

namespace engine {
namespace {

// A picture decoded and made into a texture, on whichever thread read it: the texel rows a
// texture notes when it gets its pixels are worked out there too, beside the decode, rather than
// on the main thread in the frame that takes the texture. The texture is set up as
// Texture::createWithPixels sets one up but not handed to a release pool, which only the main
// thread may touch: textureFrom hands it over, and one never taken is released with the result.
struct DecodeResult {
    DecodeResult() = default;
    ~DecodeResult() {
        if (texture) texture->release();
    }
    DecodeResult(const DecodeResult&) = delete;
    DecodeResult& operator=(const DecodeResult&) = delete;

    bool decoded = false;
    std::string error;           // why the picture did not decode
    Texture* texture = nullptr;  // with the reference it was made with
};

// The loader starts the largest files first: their decodes take longest.
std::uint64_t fileSize(const std::string& fullPath) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(fullPath, error);
    return error ? 0 : size;
}

void decodeFile(const std::string& fullPath, DecodeResult& result) {
    auto bytes = FileSystem::readBytesAt(fullPath);
    if (!bytes) {
        result.error = "cannot read file";
        return;
    }
    // Opaque pictures (the backgrounds) are kept as RGB: a quarter less memory.
    std::optional<DecodedImage> image =
        decodeImage(bytes->data(), bytes->size(), &result.error, OpaquePictures::asRgb);
    if (!image) return;
    result.decoded = true;
    const bool rgb = !image->rgb.empty();
    auto* texture = new (std::nothrow) Texture();
    if (texture &&
        texture->init(image->width, image->height, std::move(rgb ? image->rgb : image->rgba),
                      rgb ? TexelFormat::rgb : TexelFormat::rgba)) {
        texture->setPath(fullPath);
        result.texture = texture;
    } else {
        delete texture;
    }
}

// The texture of `result` in the main thread's release pool, like any texture just created.
Texture* textureFrom(DecodeResult& result, const std::string& name) {
    if (!result.decoded) {
        log("bad picture %s: %s", name.c_str(), result.error.c_str());
        return nullptr;
    }
    Texture* texture = std::exchange(result.texture, nullptr);
    if (texture) texture->autorelease();
    return texture;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    // The queue and the loader thread must outlive this cache: touching them here makes them be
    // destroyed after us.
    MainQueue::instance();
    LoaderThread::instance();
    observerId_ = FileSystem::instance().addChangeObserver(
        [this](const std::string& fullPath) { invalidate(fullPath); });
}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name) {
    std::string fullPath = FileSystem::instance().fullPathFor(name);
    if (fullPath.empty()) {
        logMissingAsset("texture", name);
        return nullptr;
    }
    auto found = textures_.find(fullPath);
    if (found != textures_.end()) return found->second.get();
    DecodeResult result;
    decodeFile(fullPath, result);
    Texture* texture = textureFrom(result, name);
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
    const std::uint64_t generation = generations_[fullPath];
    ++inFlight_;
    // The callback may hold engine objects, so only the main thread may copy or destroy it: the
    // job hands it on to the completion untouched.
    LoaderThread::instance().run(
        [this, fullPath, name, generation,
         callback = std::move(callback)]() mutable -> LoaderThread::Completion {
            auto result = std::make_shared<DecodeResult>();
            decodeFile(fullPath, *result);
            --inFlight_;
            return [this, result, fullPath, name, generation,
                    callback = std::exchange(callback, nullptr)] {
                Texture* texture = textureForName(fullPath);
                if (!texture) {
                    texture = textureFrom(*result, name);
                    if (texture && generations_[fullPath] == generation)
                        textures_[fullPath] = texture;
                }
                if (callback) callback(texture);
            };
        },
        fileSize(fullPath));
}

void TextureCache::waitForPendingLoads() {
    LoaderThread::instance().waitUntilIdle();
}

int TextureCache::pendingLoads() const {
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
