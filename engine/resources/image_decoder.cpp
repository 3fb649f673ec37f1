#include "engine/resources/image_decoder.h"

#include <new>

#include "engine/resources/picture_formats.h"

namespace engine {

std::string corruptPicture(const char* description) {
    return std::string("corrupt: ") + (description[0] ? description : "unknown fault");
}

std::optional<DecodedImage> decodeImage(const std::uint8_t* data, std::size_t size,
                                        std::string* error) {
    std::string reason;
    DecodedImage image;
    bool decoded = false;
    if (!data || size == 0) {
        reason = "empty file";
    } else if (hasPngSignature(data, size) || hasJpegSignature(data, size)) {
        try {
            decoded = hasPngSignature(data, size) ? decodePng(data, size, image, reason)
                                                  : decodeJpeg(data, size, image, reason);
        } catch (const std::bad_alloc&) {
            reason = "out of memory";
        }
    } else if (hasPngSignaturePrefix(data, size)) {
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
