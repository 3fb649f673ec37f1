#include "engine/resources/resource_hooks.h"

#include "engine/base/path_resolver.h"
#include "engine/resources/file_system.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/texture_cache.h"

namespace engine {

void installResourceHooks() {
    setPathResolver(
        [](const std::string& name) { return FileSystem::instance().fullPathFor(name); });
    setTextureLoader(
        [](const std::string& name) { return TextureCache::instance().addImage(name); });
}

void waitForResourceLoads() {
    // Loads start only on the main thread, so none can start while this waits. Every
    // asynchronous load runs on the one loader thread.
    LoaderThread::instance().waitUntilIdle();
}

}  // namespace engine
