#pragma once
// Pictures loaded from files, kept by full path.
//
// Synchronous loads decode at once. Asynchronous loads read and decode on the resources' loader
// thread (loader_thread.h, shared with the other asynchronous loads) and complete on the main
// thread through the main-thread queue, always in a later drain than the
// request and exactly once per request, also when the file is missing or broken (the callback
// then gets nullptr). A file written or removed through the FileSystem drops its cached picture,
// so the next load reads the new content.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/object.h"
#include "engine/base/texture.h"

namespace engine {

class TextureCache {
public:
    using LoadCallback = std::function<void(Texture*)>;

    static TextureCache& instance();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture of that name (found through the search paths, or an absolute path), loading it
    // when it is not cached; nullptr and one log line when it is missing or cannot be decoded.
    Texture* addImage(const std::string& name);
    // Starts a load; `callback` runs on the main thread in a later frame with the texture or
    // nullptr. A picture already cached completes the same way, in a later frame.
    void addImageAsync(const std::string& name, LoadCallback callback);

    // The cached picture of that name or full path, without loading; nullptr when not cached.
    Texture* textureForName(const std::string& name) const;
    // Puts a picture in the cache under a key (a full path, or any name for made pictures).
    void addTexture(const std::string& key, Texture* texture);
    void removeTextureForKey(const std::string& fullPath);
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

    // Blocks until the loader thread has finished every load requested so far and posted its
    // completion to the main-thread queue. For tests and shutdown; the frame never waits.
    void waitForPendingLoads();
    int pendingLoads() const;

private:
    TextureCache();
    void invalidate(const std::string& fullPath);

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    // Bumped whenever a path's file changes, so that a load started before the change does not
    // put the old picture back into the cache.
    std::unordered_map<std::string, std::uint64_t> generations_;

    // Loads started and not yet decoded; the loader thread lowers it.
    std::atomic<int> inFlight_ = 0;
    int observerId_ = 0;
};

}  // namespace engine
