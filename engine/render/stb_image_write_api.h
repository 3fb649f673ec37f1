#pragma once
// The one entry point of the PNG encoder library that we use, wrapped so that only one source file
// includes its implementation (compiled there with its own warnings silenced).

#include <cstdint>
#include <vector>

namespace engine {

// Appends the PNG of `width` x `height` RGBA pixels (rows from the top) to `out`; false on failure.
bool stbWritePngRgba(const std::uint8_t* rgba, int width, int height,
                     std::vector<std::uint8_t>& out);

}  // namespace engine
