#pragma once
// Decoding PNG and JPEG pictures into straight RGBA pixels. The kind is taken from the bytes,
// never from the file name, so a ".jpg" that holds a PNG (or the other way round) still loads.
// Pictures come from the network too (profile pictures), so the decoders are libpng and
// libjpeg-turbo, and every fault of the bytes is an error, never a crash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    // Filled instead of rgba for a fully opaque picture decoded with OpaquePictures::asRgb:
    // width * height * 3 bytes, rows from the top.
    std::vector<std::uint8_t> rgb;
};

// How a picture whose every texel is opaque comes out: as RGBA like any other, or as RGB (a
// quarter less memory, for the textures that keep it). A JPEG decodes straight to RGB then.
enum class OpaquePictures { asRgba, asRgb };

// Pictures larger than this on a side are refused, so a hostile header cannot ask for gigabytes.
constexpr int kMaxImageSide = 8192;

// The reasons a picture is refused, as `error` gives them. A picture whose data is damaged in
// any other way gives "corrupt: " and the decoder's own description.
inline constexpr const char* kPictureTooLarge = "too large";
inline constexpr const char* kPictureTruncated = "truncated";
inline constexpr const char* kNotAPicture = "not a PNG or JPEG picture";

// The decoded picture, or nothing with the reason in `error`. Safe on any thread.
std::optional<DecodedImage> decodeImage(const std::uint8_t* data, std::size_t size,
                                        std::string* error = nullptr,
                                        OpaquePictures opaque = OpaquePictures::asRgba);

}  // namespace engine
