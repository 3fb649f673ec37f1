/*
 * Opens each library through one getter that binds its listed functions by name; the reference
 * getters only dereference that result.
 */
#include "engine/services/sdl_library.h"

namespace engine {

const SdlLibrary* sdlLibrary(std::string* error) {
    return openLibraryOnce<SdlLibrary>({"libSDL2-2.0.so.0"}, "SDL2", error,
                                       ENGINE_LIBRARY_BIND_ALL(ENGINE_SDL_FUNCTIONS, SDL_));
}

const MixerLibrary* mixerLibrary(std::string* error) {
    return openLibraryOnce<MixerLibrary>({"libSDL2_mixer-2.0.so.0"}, "SDL2_mixer", error,
                                         ENGINE_LIBRARY_BIND_ALL(ENGINE_MIXER_FUNCTIONS, Mix_));
}

// Dereferences unchecked, so sdlLibrary() must already have succeeded; no error text is available
// here.
const SdlLibrary& sdl() {
    return *sdlLibrary();
}

const MixerLibrary& mixer() {
    return *mixerLibrary();
}

}  // namespace engine
