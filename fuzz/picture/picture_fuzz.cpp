// Feeds arbitrary bytes to the picture decoders (PNG and JPEG, picked by the bytes). Crashes,
// leaks and sanitizer reports are the findings; a decoded picture must hold exactly its pixels
// and stay within the size limit.

#include <cstddef>
#include <cstdint>

#include "engine/resources/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto image = engine::decodeImage(data, size, &error);
    if (!image) {
        if (error.empty()) __builtin_trap();  // every refusal says why
        return 0;
    }
    if (image->width <= 0 || image->height <= 0 || image->width > engine::kMaxImageSide ||
        image->height > engine::kMaxImageSide ||
        image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4) {
        __builtin_trap();
    }
    return 0;
}
