/*
 * Checks how the texture cache turns picture files into shared textures, both directly and through
 * a worker. Files are written into the fixture's folder, requested by name from the single
 * TextureCache instance, and the resulting Texture is inspected. An asynchronous load passes
 * through three stages: addImageAsync takes the request, waitForPendingLoads lets the worker
 * finish, and drainMainQueue runs the callbacks, so a test must make the last two calls in that
 * order before it reads a result. A load that fails gives a null texture.
 */
#include "engine/resources/texture_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/render/image.h"
#include "engine/render/png_writer.h"
#include "fixtures.h"

namespace engine {
namespace {

using testing::ResourceTest;

class TextureCacheTest : public ResourceTest {};

TEST_F(TextureCacheTest, DecodesByContentNotByName) {
    folder.write("png_named.jpg", testing::solidPng(3, 2, 10, 20, 30, 40));
    folder.write("jpeg_named.png", testing::solidJpeg(8, 8, 200, 0, 0));
    folder.write("broken.png", std::string("not a picture"));
    auto& cache = TextureCache::instance();

    Texture* png = cache.addImage("png_named.jpg");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 3);
    EXPECT_EQ(png->height(), 2);
    // The last texel of the 3 x 2 picture; alpha 40 shows that the fourth channel comes from the
    // file and is not filled in as 255.
    EXPECT_EQ(png->pixel(2, 1)[3], 40);
    EXPECT_EQ(png->path(), folder.path() + "png_named.jpg");
    EXPECT_EQ(cache.addImage(folder.path() + "png_named.jpg"), png);  // keyed by full path

    Texture* jpeg = cache.addImage("jpeg_named.png");
    ASSERT_NE(jpeg, nullptr);
    // JPEG is lossy, so the red value is compared within 8 steps rather than exactly.
    EXPECT_NEAR(jpeg->pixel(4, 4)[0], 200, 8);

    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    EXPECT_EQ(Log::count("broken.png"), 1);
    EXPECT_EQ(cache.addImage("absent.png"), nullptr);
    EXPECT_TRUE(Log::contains("missing asset: texture absent.png"));
}

// Opaque pictures are kept at three bytes a texel, others at four, and read the same either way.
TEST_F(TextureCacheTest, KeepsOpaquePicturesAsRgb) {
    // The soft case is a single step below opaque: alpha 254 must already force four bytes a
    // texel, or that step would be lost.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        TexelFormat format;
        std::uint8_t alpha;
    } cases[] = {
        {"photo.jpg", testing::solidJpeg(8, 8, 200, 0, 0), TexelFormat::rgb, 255},
        {"opaque.png", testing::solidPng(3, 2, 10, 20, 30), TexelFormat::rgb, 255},
        {"soft.png", testing::solidPng(3, 2, 10, 20, 30, 254), TexelFormat::rgba, 254},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.file);
        Texture* texture = TextureCache::instance().addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->format(), c.format);
        // Rows are packed without padding: the 3 x 2 picture takes 18 bytes when opaque and 24
        // when not.
        EXPECT_EQ(texture->texels().size(), static_cast<std::size_t>(texture->width()) *
                                                texture->height() * texture->bytesPerTexel());
        // For the rgb format no alpha byte is stored, so pixel() has to supply the 255 itself.
        EXPECT_EQ(texture->pixel(1, 1)[3], c.alpha);
    }
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOncePerRequestInALaterDrain) {
    folder.write("a.png", testing::solidPng(4, 4, 1, 2, 3));
    folder.write("b.png", testing::solidPng(5, 5, 1, 2, 3));
    // Starts with the same four bytes as a real PNG signature, so a check of those alone would let
    // it through to the decoder.
    folder.write("bad.png", std::string("\x89PNG broken"));
    auto& cache = TextureCache::instance();
    cache.addImage("b.png");  // already cached: still completes later, not at once

    // Null results are recorded too, which tells a callback that ran with a failure from one that
    // never ran.
    std::map<std::string, std::vector<Texture*>> completions;
    // The name a.png is asked for twice before anything completes, so both requests must be
    // answered, and with the same texture.
    const char* names[] = {"a.png", "a.png", "b.png", "bad.png", "absent.png"};
    for (const char* name : names) {
        cache.addImageAsync(name,
                            [&completions, name](Texture* t) { completions[name].push_back(t); });
    }
    EXPECT_TRUE(completions.empty());
    cache.waitForPendingLoads();
    EXPECT_TRUE(completions.empty());  // nothing runs before the main thread drains
    drainMainQueue();
    EXPECT_EQ(cache.pendingLoads(), 0);
    drainMainQueue();  // and nothing runs twice

    ASSERT_EQ(completions["a.png"].size(), 2u);
    ASSERT_NE(completions["a.png"][0], nullptr);
    EXPECT_EQ(completions["a.png"][0], completions["a.png"][1]);
    EXPECT_EQ(completions["a.png"][0]->width(), 4);
    ASSERT_EQ(completions["b.png"].size(), 1u);
    EXPECT_EQ(completions["b.png"][0], cache.textureForName("b.png"));
    // One null entry means exactly one call: a failed load still answers its request.
    EXPECT_EQ(completions["bad.png"], std::vector<Texture*>{nullptr});
    EXPECT_EQ(completions["absent.png"], std::vector<Texture*>{nullptr});
    EXPECT_EQ(cache.textureForName("a.png"), completions["a.png"][0]);
}

// The worker makes the texture beside its decode; the main thread only hands it to the release
// pool. It must come out as a texture made there would, and one whose completion never runs
// must not be left behind (the sanitizer build's leak check sees it).
TEST_F(TextureCacheTest, AnAsyncTextureIsMadeAsASynchronousOneIs) {
    // Rows clear, partly clear and opaque, so that the texel rows differ from row to row.
    Image picture(5, 3);
    // Alpha by row, left to right: row 0 is 255, 255, 255, 255, 128; row 1 is 0, 255, 255, 255,
    // 128; row 2 is 0, 0, 255, 255, 128. The clear run at the left grows by one each row, while
    // the last column stays half clear.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            std::uint8_t* texel = &picture.rgba[static_cast<std::size_t>(y * 5 + x) * 4];
            texel[0] = 9;
            texel[3] = x < y ? 0 : x == 4 ? 128 : 255;
        }
    }
    const std::vector<std::uint8_t> png = encodePng(picture);
    folder.write("async.png", png);
    folder.write("sync.png", png);
    folder.write("dropped.png", png);
    auto& cache = TextureCache::instance();
    drainReleasePool();

    Texture* async = nullptr;
    cache.addImageAsync("async.png", [&async](Texture* t) { async = t; });
    cache.waitForPendingLoads();
    drainMainQueue();
    ASSERT_NE(async, nullptr);
    Texture* sync = cache.addImage("sync.png");
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(async->format(), sync->format());
    EXPECT_EQ(async->texels(), sync->texels());
    ASSERT_EQ(async->texelRows().size(), 3u);
    for (std::size_t y = 0; y < 3; ++y) {
        EXPECT_EQ(async->texelRows()[y].visibleBegin, sync->texelRows()[y].visibleBegin);
        EXPECT_EQ(async->texelRows()[y].opaqueBegin, sync->texelRows()[y].opaqueBegin);
        EXPECT_EQ(async->texelRows()[y].opaqueEnd, sync->texelRows()[y].opaqueEnd);
    }
    EXPECT_EQ(async->path(), folder.path() + "async.png");
    // The callback kept only a raw pointer, so the pool's reference matters to a caller who has
    // not yet retained the texture.
    EXPECT_TRUE(ReleasePool::current().contains(async));
    EXPECT_EQ(async->referenceCount(), sync->referenceCount());  // the cache's and the pool's

    cache.addImageAsync("dropped.png", [](Texture*) { ADD_FAILURE() << "dropped, never run"; });
    cache.waitForPendingLoads();
    // Waiting first makes sure the completion is already queued; clearing then discards it unrun.
    // The name stays unknown to the cache, because a finished load enters it only when the main
    // thread runs the completion.
    MainQueue::instance().clear();
    EXPECT_EQ(cache.textureForName("dropped.png"), nullptr);
}

TEST_F(TextureCacheTest, AWrittenFileDropsItsCachedPicture) {
    auto& files = FileSystem::instance();
    auto& cache = TextureCache::instance();
    ASSERT_TRUE(files.writeAtomically("face.jpg", testing::solidPng(2, 2, 0, 0, 0)));
    std::string path = files.writableDirectory() + "face.jpg";
    RefPtr<Texture> first = cache.addImage(path);
    ASSERT_TRUE(first);

    ASSERT_TRUE(files.writeAtomically("face.jpg", testing::solidPng(6, 6, 0, 0, 0)));
    // The entry goes at the write itself, before anyone asks for the picture again.
    EXPECT_EQ(cache.textureForName(path), nullptr);
    Texture* second = cache.addImage(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->width(), 6);

    // A load that started before a write does not put the old picture back.
    cache.addImageAsync("missing_until_now.png", [](Texture*) {});
    Texture* asyncResult = second;
    ASSERT_TRUE(files.writeAtomically("late.png", testing::solidPng(3, 3, 0, 0, 0)));
    std::string late = files.writableDirectory() + "late.png";
    cache.addImageAsync(late, [&](Texture* t) { asyncResult = t; });
    // The worker may have read either the 3 x 3 or the 9 x 9 file by now, so the callback's
    // texture is only checked for null. What must hold is that a later addImage gives the 9 x 9
    // picture.
    ASSERT_TRUE(files.writeAtomically("late.png", testing::solidPng(9, 9, 0, 0, 0)));
    cache.waitForPendingLoads();
    drainMainQueue();
    ASSERT_NE(asyncResult, nullptr);
    Texture* reloaded = cache.addImage(late);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->width(), 9);
}

}  // namespace
}  // namespace engine
