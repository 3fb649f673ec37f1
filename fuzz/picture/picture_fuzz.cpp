// Feeds arbitrary bytes to the picture decoders (PNG and JPEG, picked by the bytes), both as
// RGBA and as textures ask for them (opaque pictures as RGB). Crashes, leaks and sanitizer
// reports are the findings; a decoded picture must hold exactly its pixels in one of the two
// layouts and stay within the size limit.

#include <cstddef>
#include <cstdint>

#include "engine/resources/image_decoder.h"

namespace {

void decode(const std::uint8_t* data, std::size_t size, engine::OpaquePictures opaque) {
    std::string error;
    auto image = engine::decodeImage(data, size, &error, opaque);
    if (!image) {
        if (error.empty()) __builtin_trap();  // every refusal says why
        return;
    }
    const std::size_t texels = static_cast<std::size_t>(image->width) * image->height;
    const bool rgba = image->rgba.size() == texels * 4 && image->rgb.empty();
    const bool rgb = opaque == engine::OpaquePictures::asRgb && image->rgb.size() == texels * 3 &&
                     image->rgba.empty();
    if (image->width <= 0 || image->height <= 0 || image->width > engine::kMaxImageSide ||
        image->height > engine::kMaxImageSide || !(rgba || rgb)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decode(data, size, engine::OpaquePictures::asRgba);
    decode(data, size, engine::OpaquePictures::asRgb);
    return 0;
}
