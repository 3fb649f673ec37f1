#pragma once
// SDL2 and SDL2_mixer, opened on first use (engine/base/shared_library.h): the window and the
// sound device need them, a headless run never loads them and the sixty libraries they need.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The functions called, named as in the headers without the "SDL_" or "Mix_" prefix.
// clang-format off
#define ENGINE_SDL_FUNCTIONS(X) \
    X(InitSubSystem)            \
    X(QuitSubSystem)            \
    X(Quit)                     \
    X(GetError)                 \
    X(SetHint)                  \
    X(Delay)                    \
    X(GetPerformanceCounter)    \
    X(GetPerformanceFrequency)  \
    X(GetCurrentVideoDriver)    \
    X(CreateWindow)             \
    X(DestroyWindow)            \
    X(GetWindowSize)            \
    X(GetWindowID)              \
    X(CreateRenderer)           \
    X(DestroyRenderer)          \
    X(RenderClear)              \
    X(RenderCopy)               \
    X(RenderPresent)            \
    X(CreateTexture)            \
    X(DestroyTexture)           \
    X(UpdateTexture)            \
    X(PollEvent)                \
    X(PushEvent)                \
    X(AddEventWatch)            \
    X(DelEventWatch)            \
    X(RWFromFile)               \
    X(RWclose)
// clang-format on

// clang-format off
#define ENGINE_MIXER_FUNCTIONS(X) \
    X(Init)                       \
    X(Quit)                       \
    X(OpenAudio)                  \
    X(CloseAudio)                 \
    X(AllocateChannels)           \
    X(LoadMUS)                    \
    X(FreeMusic)                  \
    X(PlayMusic)                  \
    X(PauseMusic)                 \
    X(ResumeMusic)                \
    X(HaltMusic)                  \
    X(VolumeMusic)                \
    X(LoadWAV_RW)                 \
    X(FreeChunk)                  \
    X(PlayChannelTimed)           \
    X(HaltChannel)                \
    X(Pause)                      \
    X(Resume)                     \
    X(Playing)                    \
    X(Volume)                     \
    X(SetPanning)
// clang-format on

struct SdlLibrary {
#define ENGINE_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    ENGINE_SDL_FUNCTIONS(ENGINE_SDL_MEMBER)
#undef ENGINE_SDL_MEMBER
};

struct MixerLibrary {
#define ENGINE_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_MEMBER)
#undef ENGINE_MIXER_MEMBER
};

// Each opened once (from any thread); nullptr when it cannot be opened, with the reason in
// `error`.
const SdlLibrary* sdlLibrary(std::string* error = nullptr);
const MixerLibrary* mixerLibrary(std::string* error = nullptr);

// The same, for code that runs only once the library has opened (a window or a sound device that
// is there, a test that has made one).
const SdlLibrary& sdl();
const MixerLibrary& mixer();

}  // namespace engine
