#include "engine/resources/image_decoder.h"

#include <climits>
#include <cstring>

#include "engine/resources/stb_image_api.h"

namespace engine {

std::optional<DecodedImage> decodeImage(const std::uint8_t* data, std::size_t size,
                                        std::string* error) {
    auto fail = [error](const char* reason) -> std::optional<DecodedImage> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (!data || size == 0) return fail("empty file");
    if (size > static_cast<std::size_t>(INT_MAX)) return fail("file too large");
    int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    if (!stbImageInfo(data, length, &width, &height, &channels)) {
        return fail("not a PNG or JPEG picture");
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        return fail("picture too large");
    }
    std::uint8_t* pixels = stbImageDecodeRgba(data, length, &width, &height);
    if (!pixels) return fail(stbImageFailureReason());
    DecodedImage image;
    image.width = width;
    image.height = height;
    std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    image.rgba.assign(pixels, pixels + bytes);
    stbImageFree(pixels);
    return image;
}

}  // namespace engine
