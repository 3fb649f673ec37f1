#pragma once
// SDL2 and SDL2_mixer, opened on first use (engine/base/shared_library.h): the window and the
// sound device need them, a headless run never loads them and the sixty libraries they need.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/base/shared_library.h"

namespace engine {

// The functions called, named as in the headers without the "SDL_" or "Mix_" prefix.
// clang-format off
#define ENGINE_SDL_FUNCTIONS(X, ...)        \
    X(InitSubSystem, __VA_ARGS__)           \
    X(QuitSubSystem, __VA_ARGS__)           \
    X(Quit, __VA_ARGS__)                    \
    X(GetError, __VA_ARGS__)                \
    X(SetHint, __VA_ARGS__)                 \
    X(Delay, __VA_ARGS__)                   \
    X(GetPerformanceCounter, __VA_ARGS__)   \
    X(GetPerformanceFrequency, __VA_ARGS__) \
    X(GetCurrentVideoDriver, __VA_ARGS__)   \
    X(CreateWindow, __VA_ARGS__)            \
    X(DestroyWindow, __VA_ARGS__)           \
    X(GetWindowSize, __VA_ARGS__)           \
    X(GetWindowID, __VA_ARGS__)             \
    X(CreateRenderer, __VA_ARGS__)          \
    X(DestroyRenderer, __VA_ARGS__)         \
    X(RenderClear, __VA_ARGS__)             \
    X(RenderCopy, __VA_ARGS__)              \
    X(RenderPresent, __VA_ARGS__)           \
    X(CreateTexture, __VA_ARGS__)           \
    X(DestroyTexture, __VA_ARGS__)          \
    X(UpdateTexture, __VA_ARGS__)           \
    X(PollEvent, __VA_ARGS__)               \
    X(PushEvent, __VA_ARGS__)               \
    X(AddEventWatch, __VA_ARGS__)           \
    X(DelEventWatch, __VA_ARGS__)           \
    X(RWFromFile, __VA_ARGS__)              \
    X(RWclose, __VA_ARGS__)
// clang-format on

// clang-format off
#define ENGINE_MIXER_FUNCTIONS(X, ...) \
    X(Init, __VA_ARGS__)               \
    X(Quit, __VA_ARGS__)               \
    X(OpenAudio, __VA_ARGS__)          \
    X(CloseAudio, __VA_ARGS__)         \
    X(AllocateChannels, __VA_ARGS__)   \
    X(LoadMUS, __VA_ARGS__)            \
    X(FreeMusic, __VA_ARGS__)          \
    X(PlayMusic, __VA_ARGS__)          \
    X(PauseMusic, __VA_ARGS__)         \
    X(ResumeMusic, __VA_ARGS__)        \
    X(HaltMusic, __VA_ARGS__)          \
    X(VolumeMusic, __VA_ARGS__)        \
    X(LoadWAV_RW, __VA_ARGS__)         \
    X(FreeChunk, __VA_ARGS__)          \
    X(PlayChannelTimed, __VA_ARGS__)   \
    X(HaltChannel, __VA_ARGS__)        \
    X(Pause, __VA_ARGS__)              \
    X(Resume, __VA_ARGS__)             \
    X(Playing, __VA_ARGS__)            \
    X(Volume, __VA_ARGS__)             \
    X(SetPanning, __VA_ARGS__)
// clang-format on

struct SdlLibrary {
    ENGINE_SDL_FUNCTIONS(ENGINE_LIBRARY_FUNCTION, SDL_)
};

struct MixerLibrary {
    ENGINE_MIXER_FUNCTIONS(ENGINE_LIBRARY_FUNCTION, Mix_)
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
