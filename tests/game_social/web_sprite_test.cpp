// The web picture sprite against the loopback Graph server: a cached picture (no request), a
// missing one (requested, written, shown), a broken cache file, replies that are not pictures,
// names that must not become files, and a sprite removed before its reply while another one on
// the stage shows its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/base/log.h"
#include "engine/render/png_writer.h"
#include "engine/resources/file_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/services/http_client.h"
#include "engine/testing/graph/loopback_graph_server.h"
#include "engine/testing/main_queue_pump.h"
#include "game/social/social_ids.h"
#include "game/social/web_sprite.h"
#include "social_fixture.h"

namespace game_social_test {
namespace {

using Graph = engine::LoopbackGraphServer;
using engine::testing::pumpUntil;

constexpr const char* kDefaultFrame = "enter_game_dialog_default_image.png";
constexpr const char* kSheet = "enter_game_dialog_material.plist";

class WebSpriteTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        ASSERT_FALSE(base.empty());
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet));
    }
    void TearDown() override {
        engine::HttpClient::shared().shutdown();
        SocialTest::TearDown();
    }

    std::string pictureUrl(const std::string& userId) const {
        return base + "/" + userId + "/picture";
    }
    // A profile picture sprite for the user, on the stage unless asked otherwise.
    WebSprite* make(const std::string& userId, bool onStage = true) {
        WebSprite* sprite =
            WebSprite::createWithUrl(pictureUrl(userId), ProfileImageName(userId), kDefaultFrame);
        if (sprite && onStage) engine.runningScene()->addChild(sprite);
        return sprite;
    }
    static std::string cacheFile(const std::string& userId) {
        return engine::FileSystem::instance().writableDirectory() + "image_" + userId + ".jpg";
    }
    static bool cached(const std::string& userId) {
        return std::filesystem::exists(cacheFile(userId));
    }
    // Drains replies until every picture request has been handled.
    static bool repliesHandled() {
        return pumpUntil([] { return engine::HttpClient::shared().pendingCount() == 0; });
    }
    static bool showsDefaultFrame(const WebSprite* sprite) {
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().findSpriteFrame(kDefaultFrame);
        return !sprite->showsPicture() && sprite->isFrameDisplayed(frame) &&
               sprite->getScale() == 1.0f;
    }
    static bool showsCachedPicture(const WebSprite* sprite) {
        const engine::Texture* texture =
            engine::TextureCache::instance().textureForName(sprite->getCachePath());
        return sprite->showsPicture() && texture && sprite->getTexture() == texture &&
               sprite->getSpriteFrame() == nullptr &&
               sprite->getScale() == WebSprite::kPictureScale;
    }
    static void writeCache(const std::string& userId, const std::string& bytes) {
        ASSERT_TRUE(engine::FileSystem::instance().writeAtomically(cacheFile(userId), bytes));
    }

    Graph graph;
    std::string base = graph.start();
};

TEST_F(WebSpriteTest, ACachedPictureShowsAtOnceWithoutARequest) {
    engine::Image picture(6, 6);
    std::fill(picture.rgba.begin(), picture.rgba.end(), 0xcc);
    const std::vector<std::uint8_t> png = engine::encodePng(picture);
    writeCache("7", std::string(png.begin(), png.end()));

    WebSprite* sprite = make("7");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(showsCachedPicture(sprite));
    EXPECT_EQ(sprite->getTexture()->width(), 6);
    EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0u);
    EXPECT_TRUE(graph.requests().empty());
    EXPECT_TRUE(engine::Log::contains("path1111 :" + cacheFile("7")));
}

TEST_F(WebSpriteTest, AMissingPictureIsFetchedWrittenAndShown) {
    WebSprite* sprite = make("7");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(showsDefaultFrame(sprite));
    EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 1u);

    ASSERT_TRUE(repliesHandled());
    EXPECT_EQ(graph.count("GET /7/picture"), 1);
    ASSERT_TRUE(cached("7"));
    EXPECT_TRUE(showsCachedPicture(sprite));
    EXPECT_EQ(sprite->getTexture()->width(), 4);
    EXPECT_TRUE(engine::Log::contains("path: " + cacheFile("7")));

    // The next sprite of that name reads the cache and sends nothing.
    WebSprite* again = make("7");
    EXPECT_TRUE(showsCachedPicture(again));
    EXPECT_EQ(graph.count("GET /7/picture"), 1);
}

TEST_F(WebSpriteTest, ABrokenCacheFileIsRemovedAndFetchedAgain) {
    writeCache("7", "half a picture");
    WebSprite* sprite = make("7");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(showsDefaultFrame(sprite));
    EXPECT_FALSE(cached("7"));

    ASSERT_TRUE(repliesHandled());
    EXPECT_EQ(graph.count("GET /7/picture"), 1);
    EXPECT_TRUE(cached("7"));
    EXPECT_TRUE(showsCachedPicture(sprite));
}

struct FailedReply {
    const char* name;
    Graph::Variant variant;
    const char* logged;

    friend void PrintTo(const FailedReply& c, std::ostream* out) { *out << c.name; }
};

class WebSpriteFailedReply : public WebSpriteTest,
                             public ::testing::WithParamInterface<FailedReply> {};

// Nothing that is not a picture reaches the cache or the screen, and the next sprite asks again.
TEST_P(WebSpriteFailedReply, KeepsTheDefaultFrameAndWritesNothing) {
    graph.setVariant(Graph::Route::picture, GetParam().variant);
    WebSprite* sprite = make("7");
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(repliesHandled());
    EXPECT_TRUE(engine::Log::contains(GetParam().logged));
    EXPECT_FALSE(cached("7"));
    EXPECT_TRUE(showsDefaultFrame(sprite));

    make("7");
    ASSERT_TRUE(repliesHandled());
    EXPECT_EQ(graph.count("GET /7/picture"), 2);
}

INSTANTIATE_TEST_SUITE_P(Replies, WebSpriteFailedReply,
                         ::testing::Values(FailedReply{"NotFound", Graph::Variant::notFound,
                                                       "Receive Error! HTTP status 404"},
                                           FailedReply{"NotAPicture", Graph::Variant::notAPicture,
                                                       "web sprite: image_7.jpg is not a picture"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WebSpriteTest, ANameThatCouldLeaveTheCacheMakesNoFileAndNoRequest) {
    for (const std::string name : {"", "../x", "a/b", "image_7.jpg/..", "/tmp/x"}) {
        WebSprite* sprite = WebSprite::createWithUrl(pictureUrl("7"), name, kDefaultFrame);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(showsDefaultFrame(sprite)) << name;
        EXPECT_EQ(sprite->getFileName(), "") << name;
    }
    EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0u);
    for (const char* id : {"../x", "a/b", "me", ""}) EXPECT_EQ(ProfileImageName(id), "") << id;
    EXPECT_EQ(ProfileImageName("7"), "image_7");
}

TEST_F(WebSpriteTest, AnEmptyDefaultFrameGivesAnEmptySpriteAndAMissingOneNoSprite) {
    WebSprite* empty = WebSprite::createWithUrl(pictureUrl("7"), "image_7", "");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    ASSERT_TRUE(repliesHandled());
    EXPECT_EQ(empty->getTexture(), nullptr);  // never on the stage
    EXPECT_TRUE(cached("7"));

    EXPECT_EQ(WebSprite::createWithUrl(pictureUrl("8"), "image_8", "no_such_frame.png"), nullptr);
    EXPECT_TRUE(engine::Log::contains("missing asset: frame no_such_frame.png"));
    engine::Log::clear();  // the missing frame was asked for on purpose
}

// Each sprite answers for itself: one that has left the stage is not changed by its reply, and
// that departure does not stop a sprite still on the stage from showing its own.
TEST_F(WebSpriteTest, ASpriteRemovedBeforeItsReplyShowsNothingWhileOneOnStageShowsItsPicture) {
    Graph::Gate gate = graph.hold("GET /7/picture");
    engine::RefPtr<WebSprite> removed = make("7");
    WebSprite* staying = make("8");
    engine.stepFrames(1);
    ASSERT_TRUE(graph.waitUntilHeld(gate));

    removed->removeFromParent(true);
    EXPECT_FALSE(removed->isRunning());
    ASSERT_TRUE(pumpUntil([&] { return staying->showsPicture(); }));
    EXPECT_TRUE(showsCachedPicture(staying));

    graph.release(gate);
    ASSERT_TRUE(repliesHandled());
    EXPECT_TRUE(cached("7"));  // kept for the next sprite of that name
    EXPECT_TRUE(showsDefaultFrame(removed.get()));

    // The reply was the last thing holding the sprite besides this test.
    engine::WeakRef<WebSprite> watch(removed.get());
    removed.reset();
    EXPECT_FALSE(watch);
}

}  // namespace
}  // namespace game_social_test
