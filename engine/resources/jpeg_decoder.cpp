// JPEG through libjpeg-turbo, straight to RGBA or RGB (grey and colour alike); CMYK and YCCK files
// are turned into RGBA by multiplying each colour by the black channel, as Adobe writes them.
// libjpeg reports faults through error_exit, which long-jumps back into readJpeg, so nothing
// with a destructor is created there after setjmp. Data that ends early is an error: libjpeg
// would otherwise pad it with an end marker and show grey rows.
// jpeglib.h needs FILE and size_t declared before it, and jerror.h comes after it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstring>

#include "engine/resources/picture_formats.h"
#include "engine/resources/pixel_memory.h"

namespace engine {
namespace {

// The decoder's working memory is capped: a progressive picture at the size limit needs about
// 400 MB of coefficients, far more than any picture the game shows.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

// libjpeg's error manager with what the handlers below need; the decompressor's client data
// points here (a cast of its error-manager pointer would not be aligned for the jump buffer on
// 32-bit ARM).
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated = false;
    bool tooLarge = false;
    char message[JMSG_LENGTH_MAX] = "";
};

JpegErrors& errorsOf(j_common_ptr info) {
    return *static_cast<JpegErrors*>(info->client_data);
}

[[noreturn]] void failJpeg(j_common_ptr info) {
    JpegErrors& errors = errorsOf(info);
    info->err->format_message(info, errors.message);
    std::longjmp(errors.jump, 1);
}

// Warnings (level -1) about damaged data are passed over as other decoders do, except the end of
// the data, which would otherwise decode as grey.
void noteJpegMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        JpegErrors& errors = errorsOf(info);
        errors.truncated = true;
        std::longjmp(errors.jump, 1);
    }
}

[[noreturn]] void stopJpeg(JpegErrors& errors, const char* why) {
    std::snprintf(errors.message, sizeof errors.message, "%s", why);
    std::longjmp(errors.jump, 1);
}

// One decompressor, destroyed however the read ends.
struct JpegReader {
    jpeg_decompress_struct info{};
    bool created = false;
    ~JpegReader() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

// x * y / 255, rounded.
std::uint8_t scaleBy(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x * y + 128;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

void cmykToRgba(std::uint8_t* row, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        std::uint8_t* p = row + i * 4;
        std::uint8_t black = p[3];
        p[0] = scaleBy(p[0], black);
        p[1] = scaleBy(p[1], black);
        p[2] = scaleBy(p[2], black);
        p[3] = 255;
    }
}

bool readJpeg(const std::uint8_t* data, std::size_t size, JpegErrors& errors, DecodedImage& image,
              PixelBlock& block, OpaquePictures opaque) {
    JpegReader reader;
    jpeg_decompress_struct& info = reader.info;
    info.err = jpeg_std_error(&errors.manager);
    info.client_data = &errors;
    errors.manager.error_exit = failJpeg;
    errors.manager.emit_message = noteJpegMessage;
    if (setjmp(errors.jump)) return false;

    jpeg_create_decompress(&info);
    reader.created = true;
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
        info.image_height > static_cast<JDIMENSION>(kMaxImageSide)) {
        errors.tooLarge = true;
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool rgb = !cmyk && opaque == OpaquePictures::asRgb;
    info.out_color_space = cmyk ? JCS_CMYK : rgb ? JCS_RGB : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const int channels = rgb ? 3 : 4;
    if (info.output_components != channels) stopJpeg(errors, "unsupported colour space");

    const std::size_t rowBytes = std::size_t{info.output_width} * channels;
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    std::vector<std::uint8_t>& texels = rgb ? image.rgb : image.rgba;
    block.allocate(texels, rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        std::uint8_t* row = &texels[std::size_t{info.output_scanline} * rowBytes];
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&info, rows, 1) != 1) stopJpeg(errors, "no more rows");
        if (cmyk) cmykToRgba(row, info.output_width);
    }
    return true;
}

}  // namespace

bool hasJpegSignature(const std::uint8_t* data, std::size_t size) {
    return size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
}

bool decodeJpeg(const std::uint8_t* data, std::size_t size, DecodedImage& image, std::string& error,
                OpaquePictures opaque) {
    JpegErrors errors;
    PixelBlock block;
    if (readJpeg(data, size, errors, image, block, opaque)) return true;
    image = DecodedImage{};
    if (errors.tooLarge) {
        error = kPictureTooLarge;
    } else if (errors.truncated) {
        error = kPictureTruncated;
    } else {
        error = corruptPicture(errors.message);
    }
    return false;
}

}  // namespace engine
