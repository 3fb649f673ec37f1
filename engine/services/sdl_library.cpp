#include "engine/services/sdl_library.h"

namespace engine {

const SdlLibrary* sdlLibrary(std::string* error) {
    return openLibraryOnce<SdlLibrary>(
        {"libSDL2-2.0.so.0"}, "SDL2", error, [](SharedLibrary& library, SdlLibrary& sdl) {
            bool bound = true;
            ENGINE_SDL_FUNCTIONS(ENGINE_LIBRARY_BIND, SDL_, library, sdl, bound)
            return bound;
        });
}

const MixerLibrary* mixerLibrary(std::string* error) {
    return openLibraryOnce<MixerLibrary>({"libSDL2_mixer-2.0.so.0"}, "SDL2_mixer", error,
                                         [](SharedLibrary& library, MixerLibrary& mixer) {
                                             bool bound = true;
                                             ENGINE_MIXER_FUNCTIONS(ENGINE_LIBRARY_BIND, Mix_,
                                                                    library, mixer, bound)
                                             return bound;
                                         });
}

const SdlLibrary& sdl() {
    return *sdlLibrary();
}

const MixerLibrary& mixer() {
    return *mixerLibrary();
}

}  // namespace engine
