// The one translation unit holding the picture decoder's implementation. Its functions are made
// static to this file so that another module including the same library cannot clash with it.
#include "engine/resources/stb_image_api.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

bool stbImageInfo(const std::uint8_t* data, int size, int* width, int* height, int* channels) {
    return stbi_info_from_memory(data, size, width, height, channels) != 0;
}

std::uint8_t* stbImageDecodeRgba(const std::uint8_t* data, int size, int* width, int* height) {
    int channels = 0;
    return stbi_load_from_memory(data, size, width, height, &channels, 4);
}

void stbImageFree(std::uint8_t* pixels) {
    stbi_image_free(pixels);
}

const char* stbImageFailureReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "cannot decode picture";
}

}  // namespace engine
