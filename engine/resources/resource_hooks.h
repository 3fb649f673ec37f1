#pragma once
// Connects the core's file and picture hooks (engine/base/path_resolver.h) to this layer: names
// resolve through the FileSystem's search paths and pictures load through the TextureCache.
// The application calls it once at start-up; a test harness that wants real files calls it
// after resetting the hooks.

namespace engine {

void installResourceHooks();

// Blocks until every asynchronous picture and armature load started so far has posted its
// completion to the main-thread queue. A test harness calls it before each frame so that
// completions arrive in the frame after the request, whatever the threads' timing.
void waitForResourceLoads();

}  // namespace engine
