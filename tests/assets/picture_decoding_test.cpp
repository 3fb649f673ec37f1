// The pack's pictures decode through libpng and libjpeg-turbo as they did through stb_image, the
// decoder the engine used before them (kept here as the reference only: it is not safe on
// pictures from the network). PNG pixels are exactly the same. JPEG pixels are the same but for
// rounding: the two libraries round their chroma upsampling and colour conversion apart, which
// moves up to three colour bytes in a hundred by at most 3.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/resources/image_decoder.h"

// The library is a system header here: its own warnings are not ours.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

std::vector<std::filesystem::path> packPictures() {
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ASSET_PACK_DIR)) {
        std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".jpg")) {
            pictures.push_back(entry.path());
        }
    }
    return pictures;
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PackPictures, DecodeToThePixelsOfTheFormerDecoder) {
    std::vector<std::filesystem::path> pictures = packPictures();
    ASSERT_GT(pictures.size(), 20u);
    int jpegs = 0;
    for (const auto& path : pictures) {
        SCOPED_TRACE(path.string());
        std::vector<std::uint8_t> bytes = bytesOf(path);
        std::string error;
        auto decoded = engine::decodeImage(bytes.data(), bytes.size(), &error);
        ASSERT_TRUE(decoded) << error;

        int width = 0, height = 0, channels = 0;
        stbi_uc* reference = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                   &width, &height, &channels, 4);
        ASSERT_NE(reference, nullptr);
        std::vector<std::uint8_t> expected(
            reference, reference + static_cast<std::size_t>(width) * height * 4);
        stbi_image_free(reference);

        ASSERT_EQ(decoded->width, width);
        ASSERT_EQ(decoded->height, height);
        std::size_t differing = 0;
        int largest = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            int difference = std::abs(int{decoded->rgba[i]} - int{expected[i]});
            if (difference == 0) continue;
            ++differing;
            largest = std::max(largest, difference);
        }
        if (path.extension() == ".png") {
            EXPECT_EQ(differing, 0u) << "largest difference " << largest;
        } else {
            ++jpegs;
            EXPECT_LE(largest, 3);
            EXPECT_LE(differing, expected.size() / 25);
        }
    }
    EXPECT_GT(jpegs, 0);
}

// Decoded for a texture, a picture whose every alpha is 255 (every JPEG, and such PNGs) comes out
// as the RGB of its RGBA decoding, any other as that RGBA.
TEST(PackPictures, KeepTheRgbOfOpaquePicturesAndTheRgbaOfOthers) {
    int kept = 0;
    for (const auto& path : packPictures()) {
        SCOPED_TRACE(path.string());
        std::vector<std::uint8_t> bytes = bytesOf(path);
        auto rgba = engine::decodeImage(bytes.data(), bytes.size());
        auto forTexture =
            engine::decodeImage(bytes.data(), bytes.size(), nullptr, engine::OpaquePictures::asRgb);
        ASSERT_TRUE(rgba && forTexture);
        ASSERT_EQ(forTexture->width, rgba->width);
        ASSERT_EQ(forTexture->height, rgba->height);
        bool opaque = true;
        std::vector<std::uint8_t> rgb;
        for (std::size_t i = 0; i < rgba->rgba.size(); i += 4) {
            opaque = opaque && rgba->rgba[i + 3] == 255;
            rgb.insert(rgb.end(), &rgba->rgba[i], &rgba->rgba[i + 3]);
        }
        if (path.extension() == ".jpg") {
            EXPECT_TRUE(opaque);
        }
        if (opaque) {
            ++kept;
            EXPECT_TRUE(forTexture->rgba.empty());
            EXPECT_EQ(forTexture->rgb, rgb);
        } else {
            EXPECT_TRUE(forTexture->rgb.empty());
            EXPECT_EQ(forTexture->rgba, rgba->rgba);
        }
    }
    EXPECT_GT(kept, 0);
}

}  // namespace
