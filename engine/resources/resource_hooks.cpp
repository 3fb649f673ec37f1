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
    // A texture completion never starts an armature load and the other way round only through
    // the main thread, so waiting for each once is enough.
    TextureCache::instance().waitForPendingLoads();
    LoaderThread::instance().waitUntilIdle();
}

}  // namespace engine
