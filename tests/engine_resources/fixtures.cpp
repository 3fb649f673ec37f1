/*
 * Makes small pictures in memory and resets the engine's shared state around each test. Pixels are
 * filled in by hand, then encoded by encodePng or, for JPEG, by stb_image_write, which hands its
 * output to appendBytes. The caches, queue and file system are singletons that carry over between
 * tests, so SetUp and TearDown both clean them.
 */
#include "fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/image.h"
#include "engine/render/png_writer.h"
#include "engine/resources/texture_cache.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// JPEG bytes only: PNG goes through the engine's own writer.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::testing {

namespace {

// The encoder may deliver its output in several pieces, so each is added at the end; context is
// the vector that solidJpeg passes in.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> solidPng(int width, int height, std::uint8_t r, std::uint8_t g,
                                   std::uint8_t b, std::uint8_t a) {
    Image image(width, height);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = a;
    }
    return encodePng(image);
}

std::vector<std::uint8_t> coordinatePng(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stored one after another, four bytes a pixel: with width 5, pixel (2, 1)
            // starts at byte (1 * 5 + 2) * 4 = 28.
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // One byte holds each coordinate, so positions repeat from 256 on: x = 256 gives red 0
            // again.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 7;
            p[3] = 255;
        }
    }
    return encodePng(image);
}

std::vector<std::uint8_t> solidJpeg(int width, int height, std::uint8_t r, std::uint8_t g,
                                    std::uint8_t b) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
    }
    std::vector<std::uint8_t> out;
    // JPEG loses detail even at quality 95, so compare decoded colours with a tolerance.
    stbi_write_jpg_to_func(appendBytes, &out, width, height, 3, pixels.data(), 95);
    return out;
}

void ResourceTest::SetUp() {
    Log::setEcho(false);
    Log::clear();
    // Waiting comes before clearing the queue, because a load still running could post its result
    // after the clear and reach the new test.
    TextureCache::instance().waitForPendingLoads();
    MainQueue::instance().clear();
    TextureCache::instance().removeAllTextures();
    FileSystem::instance().setSearchPaths({});
    FileSystem::instance().setRoot(folder.path());
    FileSystem::instance().setWritableDirectory(folder.path() + "writable");
}

void ResourceTest::TearDown() {
    TextureCache::instance().waitForPendingLoads();
    // Here posted work is run, not dropped as in SetUp. The release pool is drained after it, so
    // objects that this work leaves in the pool are let go too.
    MainQueue::instance().drain();
    TextureCache::instance().removeAllTextures();
    FileSystem::instance().setSearchPaths({});
    ReleasePool::current().drain();
    Log::clear();
}

}  // namespace engine::testing
