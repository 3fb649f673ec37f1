// PNG through libpng's row interface, with the transforms that give 8-bit RGBA whatever the
// file's colour type and depth: palettes and grey expanded, transparency keys turned into alpha,
// 16-bit samples cut to their high byte, no gamma change. libpng reports every fault with a long
// jump back into readPng, so nothing with a destructor is created there after setjmp.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/resources/picture_formats.h"
#include "engine/resources/pixel_memory.h"

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The bytes being read and what went wrong; lives in decodePng's frame, above the long jump.
struct PngInput {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    bool truncated = false;
    char message[160] = "";
};

void readPngBytes(png_structp png, png_bytep out, std::size_t length) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > input->size - input->at) {
        input->truncated = true;
        png_error(png, kPictureTruncated);
    }
    std::memcpy(out, input->data + input->at, length);
    input->at += length;
}

[[noreturn]] void failPng(png_structp png, png_const_charp message) {
    auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(input->message, sizeof input->message, "%s", message);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The width and height of the header chunk, read before libpng sees the file, so that a
// picture over the limit is named as such rather than as a libpng fault.
bool headerOverLimit(const std::uint8_t* data, std::size_t size) {
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    auto limit = static_cast<std::uint32_t>(kMaxImageSide);
    return bigEndian32(data + 16) > limit || bigEndian32(data + 20) > limit;
}

// libpng's two structures for one read, freed however the read ends.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

bool readPng(PngInput& input, DecodedImage& image, std::vector<png_bytep>& rows,
             PixelBlock& block) {
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, failPng, ignorePngWarning);
    if (!reader.png) return false;
    reader.info = png_create_info_struct(reader.png);
    if (!reader.info) return false;
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, &input, readPngBytes);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int colourType = png_get_color_type(png, info);
    if (depth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "not 8-bit RGBA");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    block.allocate(image.rgba, std::size_t{width} * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &image.rgba[std::size_t{y} * width * 4];
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

bool hasPngSignature(const std::uint8_t* data, std::size_t size) {
    return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

bool hasPngSignaturePrefix(const std::uint8_t* data, std::size_t size) {
    return size >= 2 && size < sizeof kSignature && std::memcmp(data, kSignature, size) == 0;
}

bool decodePng(const std::uint8_t* data, std::size_t size, DecodedImage& image,
               std::string& error) {
    if (headerOverLimit(data, size)) {
        error = kPictureTooLarge;
        return false;
    }
    PngInput input;
    input.data = data;
    input.size = size;
    std::vector<png_bytep> rows;
    PixelBlock block;
    if (readPng(input, image, rows, block)) return true;
    image = DecodedImage{};
    error = input.truncated ? std::string(kPictureTruncated) : corruptPicture(input.message);
    return false;
}

}  // namespace engine
