#pragma once
// Screenshots: a rendered image as PNG bytes or a PNG file.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

// The PNG encoding of the image; empty for an empty image.
std::vector<std::uint8_t> encodePng(const Image& image);
// Writes the image as a PNG file (through a temporary file renamed into place, so a reader never
// sees half a picture). False, with a log line, when the image is empty or the file cannot be
// written.
bool writePng(const Image& image, const std::string& path);

}  // namespace engine
