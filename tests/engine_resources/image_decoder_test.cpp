#include "engine/resources/image_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG files built chunk by chunk, so that a test can give exactly the chunks it is about.
struct PngChunk {
    std::string type;
    Bytes data;
};

void putBigEndian32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

Bytes pngFile(const std::vector<PngChunk>& chunks) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const PngChunk& chunk : chunks) {
        putBigEndian32(out, static_cast<std::uint32_t>(chunk.data.size()));
        Bytes typed(chunk.type.begin(), chunk.type.end());
        typed.insert(typed.end(), chunk.data.begin(), chunk.data.end());
        out.insert(out.end(), typed.begin(), typed.end());
        putBigEndian32(out, static_cast<std::uint32_t>(
                                crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
    }
    return out;
}

PngChunk header(std::uint32_t width, std::uint32_t height, std::uint8_t depth,
                std::uint8_t colourType, std::uint8_t interlace = 0) {
    Bytes data;
    putBigEndian32(data, width);
    putBigEndian32(data, height);
    data.insert(data.end(), {depth, colourType, 0, 0, interlace});
    return {"IHDR", data};
}

// Image data of unfiltered rows (each row's filter byte 0 is added here).
PngChunk imageData(const std::vector<Bytes>& rows) {
    Bytes raw;
    for (const Bytes& row : rows) {
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    return {"IDAT", packed};
}

const PngChunk kEnd{"IEND", {}};

struct PixelCase {
    const char* name;
    Bytes file;
    int width;
    Bytes rgba;
};

TEST(ImageDecoder, GivesStraightRgbaForEveryPngColourTypeAndDepth) {
    const PixelCase cases[] = {
        {"grey 8-bit",
         pngFile({header(2, 1, 8, 0), imageData({{10, 200}}), kEnd}),
         2,
         {10, 10, 10, 255, 200, 200, 200, 255}},
        {"grey with alpha",
         pngFile({header(1, 1, 8, 4), imageData({{90, 30}}), kEnd}),
         1,
         {90, 90, 90, 30}},
        {"RGB 16-bit keeps the high bytes",
         pngFile({header(1, 1, 16, 2), imageData({{0x12, 0xFF, 0x34, 0x00, 0x56, 0x80}}), kEnd}),
         1,
         {0x12, 0x34, 0x56, 255}},
        {"palette with transparency",
         pngFile({header(2, 1, 8, 3),
                  {"PLTE", {1, 2, 3, 4, 5, 6}},
                  {"tRNS", {0}},
                  imageData({{0, 1}}),
                  kEnd}),
         2,
         {1, 2, 3, 0, 4, 5, 6, 255}},
        {"grey 1-bit",
         pngFile({header(3, 1, 1, 0), imageData({{0b10100000}}), kEnd}),
         3,
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        // Interlaced: of the seven passes over 2 x 1 pixels, the first holds the left pixel and
        // the sixth the right one.
        {"interlaced",
         pngFile({header(2, 1, 8, 2, 1), imageData({{1, 2, 3}, {4, 5, 6}}), kEnd}),
         2,
         {1, 2, 3, 255, 4, 5, 6, 255}},
        // The first image-data chunk may be empty; its data follows in the next one.
        {"empty first image-data chunk",
         pngFile({header(2, 1, 8, 2), {"IDAT", {}}, imageData({{1, 2, 3, 4, 5, 6}}), kEnd}),
         2,
         {1, 2, 3, 255, 4, 5, 6, 255}},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto image = decodeImage(c.file.data(), c.file.size(), &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, 1);
        EXPECT_EQ(image->rgba, c.rgba);
    }
}

// A solid JPEG of 16 x 16 pixels in any colour space libjpeg writes, baseline or progressive.
Bytes solidJpegIn(J_COLOR_SPACE space, const Bytes& sample, bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = static_cast<int>(sample.size());
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    Bytes row;
    for (int x = 0; x < 16; ++x) row.insert(row.end(), sample.begin(), sample.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    Bytes bytes(out, out + size);
    std::free(out);
    jpeg_destroy_compress(&info);
    return bytes;
}

// JPEGs of one colour, one for each kind the decoder reads, with the colour each decodes to.
struct SolidJpeg {
    const char* name;
    Bytes file;
    Bytes rgb;
};

std::vector<SolidJpeg> solidJpegs() {
    return {
        {"grey JPEG", solidJpegIn(JCS_GRAYSCALE, {77}, false), {77, 77, 77}},
        {"colour JPEG", solidJpegIn(JCS_RGB, {200, 40, 90}, false), {200, 40, 90}},
        {"progressive JPEG", solidJpegIn(JCS_RGB, {10, 220, 130}, true), {10, 220, 130}},
        // Each colour is multiplied by the black channel: 255 * 128 / 255, 64 * 128 / 255, ...
        {"CMYK JPEG", solidJpegIn(JCS_CMYK, {255, 64, 0, 128}, false), {128, 32, 0}},
    };
}

TEST(ImageDecoder, GivesRgbaForGreyColourProgressiveAndCmykJpegs) {
    for (const auto& c : solidJpegs()) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto image = decodeImage(c.file.data(), c.file.size(), &error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, 16);
        ASSERT_EQ(image->height, 16);
        for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                ASSERT_NEAR(image->rgba[i + channel], c.rgb[channel], 3) << "byte " << i + channel;
            }
            ASSERT_EQ(image->rgba[i + 3], 255);
        }
    }
}

// Asked to keep opaque pictures as RGB, the decoders give the RGB bytes of the RGBA they give
// otherwise for every JPEG and for a PNG whose alphas are all 255, and the RGBA of any other PNG.
TEST(ImageDecoder, KeepsOpaquePicturesAsRgbWhenAsked) {
    struct Case {
        const char* name;
        Bytes file;
        bool opaque;
    };
    std::vector<Case> cases;
    for (auto& jpeg : solidJpegs()) cases.push_back({jpeg.name, std::move(jpeg.file), true});
    cases.push_back({"opaque PNG", testing::coordinatePng(5, 3), true});
    cases.push_back({"PNG with one soft texel",
                     pngFile({header(2, 1, 8, 6), imageData({{1, 2, 3, 255, 4, 5, 6, 254}}), kEnd}),
                     false});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rgba = decodeImage(c.file.data(), c.file.size());
        auto kept = decodeImage(c.file.data(), c.file.size(), nullptr, OpaquePictures::asRgb);
        ASSERT_TRUE(rgba && kept);
        EXPECT_EQ(kept->width, rgba->width);
        EXPECT_EQ(kept->height, rgba->height);
        if (!c.opaque) {
            EXPECT_TRUE(kept->rgb.empty());
            EXPECT_EQ(kept->rgba, rgba->rgba);
            continue;
        }
        Bytes rgb;
        for (std::size_t i = 0; i < rgba->rgba.size(); i += 4) {
            rgb.insert(rgb.end(), &rgba->rgba[i], &rgba->rgba[i + 3]);
        }
        EXPECT_TRUE(kept->rgba.empty());
        EXPECT_EQ(kept->rgb, rgb);
    }
}

// A JPEG whose frame header claims another size: width and height patched in place.
Bytes withJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

Bytes firstHalf(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// A progressive JPEG that defines no Huffman table: one grey component of 8 x 8 pixels whose DC
// scan names table 0.
Bytes progressiveJpegWithoutHuffmanTables() {
    Bytes out = {0xFF, 0xD8};
    Bytes quantisation = {0xFF, 0xDB, 0x00, 0x43, 0x00};
    quantisation.insert(quantisation.end(), 64, 1);
    out.insert(out.end(), quantisation.begin(), quantisation.end());
    out.insert(out.end(),
               {0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
    out.insert(out.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
    out.insert(out.end(), {0x00, 0x00, 0xFF, 0xD9});
    return out;
}

struct ErrorCase {
    const char* name;
    Bytes file;
    std::string error;
};

TEST(ImageDecoder, RefusesBadPicturesWithOneReason) {
    const Bytes png = testing::solidPng(16, 16, 10, 20, 30);
    const Bytes jpeg = testing::solidJpeg(16, 16, 10, 20, 30);
    // Huffman table code counts adding up to 510, cut off after the second count.
    const Bytes shortHuffmanTable = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0xFF, 0x00, 0xFF, 0xFF};
    // The same in full: the sixteen counts add up to more than the 256 codes a table may hold.
    Bytes longHuffmanTable = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x13, 0x00};
    longHuffmanTable.insert(longHuffmanTable.end(), 16, 0x20);
    longHuffmanTable.insert(longHuffmanTable.end(), 0x100, 0x01);
    const ErrorCase cases[] = {
        {"PNG header over the size limit",
         pngFile({header(kMaxImageSide + 1, 1, 8, 6), imageData({{}}), kEnd}), "too large"},
        {"PNG header with a height far over the limit",
         pngFile({header(1, 0x7FFFFFFF, 8, 6), kEnd}), "too large"},
        {"JPEG header over the size limit", withJpegSize(jpeg, kMaxImageSide + 1, 16), "too large"},
        {"PNG cut in half", firstHalf(png), "truncated"},
        {"PNG cut inside its signature", Bytes(png.begin(), png.begin() + 5), "truncated"},
        {"JPEG cut in half", firstHalf(jpeg), "truncated"},
        {"JPEG of 9 bytes with too many Huffman codes", shortHuffmanTable, "truncated"},
        {"neither PNG nor JPEG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0},
         "not a PNG or JPEG picture"},
        {"no bytes", Bytes{}, "empty file"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(decodeImage(c.file.data(), c.file.size(), &error));
        EXPECT_EQ(error, c.error);
    }
    // Damaged data in full files: refused with the decoder's own description.
    const std::pair<const char*, Bytes> corrupt[] = {
        {"JPEG with too many Huffman codes", longHuffmanTable},
        {"progressive JPEG without Huffman tables", progressiveJpegWithoutHuffmanTables()},
    };
    for (const auto& [name, file] : corrupt) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(decodeImage(file.data(), file.size(), &error));
        EXPECT_EQ(error.rfind("corrupt: ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace engine
