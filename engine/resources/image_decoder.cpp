#include "engine/resources/image_decoder.h"

#include "engine/resources/picture_formats.h"

namespace engine {

std::optional<DecodedImage> decodeImage(const std::uint8_t* data, std::size_t size,
                                        std::string* error) {
    std::string reason;
    DecodedImage image;
    bool decoded = false;
    if (!data || size == 0) {
        reason = "empty file";
    } else if (hasPngSignature(data, size)) {
        decoded = decodePng(data, size, image, reason);
    } else if (hasJpegSignature(data, size)) {
        decoded = decodeJpeg(data, size, image, reason);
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
