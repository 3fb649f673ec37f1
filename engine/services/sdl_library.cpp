#include "engine/services/sdl_library.h"

#include "engine/base/shared_library.h"

namespace engine {

const SdlLibrary* sdlLibrary(std::string* error) {
    static const auto* table = new LibraryTable<SdlLibrary>(
        {"libSDL2-2.0.so.0"}, [](SharedLibrary& library, SdlLibrary& sdl) {
            bool complete = true;
#define ENGINE_SDL_BIND(name) complete = library.bind(sdl.name, "SDL_" #name) && complete;
            ENGINE_SDL_FUNCTIONS(ENGINE_SDL_BIND)
#undef ENGINE_SDL_BIND
            return complete;
        });
    return table->functions("SDL2", error);
}

const MixerLibrary* mixerLibrary(std::string* error) {
    static const auto* table = new LibraryTable<MixerLibrary>(
        {"libSDL2_mixer-2.0.so.0"}, [](SharedLibrary& library, MixerLibrary& mixer) {
            bool complete = true;
#define ENGINE_MIXER_BIND(name) complete = library.bind(mixer.name, "Mix_" #name) && complete;
            ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_BIND)
#undef ENGINE_MIXER_BIND
            return complete;
        });
    return table->functions("SDL2_mixer", error);
}

const SdlLibrary& sdl() {
    return *sdlLibrary();
}

const MixerLibrary& mixer() {
    return *mixerLibrary();
}

}  // namespace engine
