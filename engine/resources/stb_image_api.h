#pragma once
// The few entry points of the picture decoder library, wrapped so that only one source file
// includes its implementation (compiled there with its own warnings silenced).

#include <cstdint>

namespace engine {

bool stbImageInfo(const std::uint8_t* data, int size, int* width, int* height, int* channels);
// Four channels a pixel; free the result with stbImageFree.
std::uint8_t* stbImageDecodeRgba(const std::uint8_t* data, int size, int* width, int* height);
void stbImageFree(std::uint8_t* pixels);
const char* stbImageFailureReason();

}  // namespace engine
