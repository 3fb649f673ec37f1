/*
 * Picks the PNG or JPEG decoder by the leading bytes and turns each failure into a reason text.
 * When RGB is asked for, a picture that the decoder left as RGBA is scanned and repacked if it is
 * fully opaque.
 */
#include "engine/resources/image_decoder.h"

#include <algorithm>
#include <new>

#include "engine/resources/picture_formats.h"

namespace engine {

std::string corruptPicture(const char* description) {
    return std::string("corrupt: ") + (description[0] ? description : "unknown fault");
}

namespace {

// The RGB of `image`'s RGBA when every alpha is 255, in a fresh block of three quarters the size.
void keepOpaqueAsRgb(DecodedImage& image) {
    const std::vector<std::uint8_t>& rgba = image.rgba;
    // Starts at the first alpha byte and steps by texel. One value below 255 leaves the picture as
    // RGBA.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return;
    }
    // A 2 by 2 picture goes from 16 bytes to 12.
    image.rgb.resize(rgba.size() / 4 * 3);
    for (std::size_t from = 0, to = 0; from < rgba.size(); from += 4, to += 3) {
        std::copy_n(&rgba[from], 3, &image.rgb[to]);
    }
    image.rgba = {};
}

}  // namespace

std::optional<DecodedImage> decodeImage(const std::uint8_t* data, std::size_t size,
                                        std::string* error, OpaquePictures opaque) {
    std::string reason;
    DecodedImage image;
    bool decoded = false;
    if (!data || size == 0) {
        reason = "empty file";
    } else if (hasPngSignature(data, size) || hasJpegSignature(data, size)) {
        try {
            decoded = hasPngSignature(data, size) ? decodePng(data, size, image, reason)
                                                  : decodeJpeg(data, size, image, reason, opaque);
            // A filled `rgb` means that the decoder has already produced RGB, so there is nothing
            // to convert.
            if (decoded && opaque == OpaquePictures::asRgb && image.rgb.empty()) {
                keepOpaqueAsRgb(image);
            }
        } catch (const std::bad_alloc&) {
            reason = "out of memory";
        }
    } else if (hasPngSignaturePrefix(data, size)) {
        // Data that ends inside the PNG signature counts as a cut-off picture, not as a foreign
        // format.
        reason = kPictureTruncated;
    } else {
        reason = kNotAPicture;
    }
    if (!decoded) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
