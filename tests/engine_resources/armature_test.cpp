/*
 * Drives armatures from a JSON file on disk to drawn pictures. The fixture writes the files and
 * registers the one sprite frame they use; tests then load through the manager, directly or on the
 * loader thread, create an armature by name and advance it with step(). Poses are read back from
 * the parts, while drawing is checked through a canvas that keeps only positions. The manager,
 * frame cache and log are shared singletons, so the fixture empties the first two around each of
 * its tests.
 */
#include "engine/resources/armature.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/log.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/canvas.h"
#include "engine/scene/sprite.h"
#include "scene_fixture.h"

namespace engine {
namespace {

// Records the centre of every picture drawn, in world space.
class RecordingCanvas : public Canvas {
public:
    void drawTexture(const Texture&, const Rect&, bool, const Rect& dest,
                     const AffineTransform& world, Color4B) override {
        // The centre is taken in local space and then transformed, so the anchor and size of a
        // picture drop out: an 8 x 8 and a 4 x 4 picture centred on one point record the same
        // value.
        centres.push_back(world.apply({dest.midX(), dest.midY()}));
    }
    void fillRect(const Rect&, const AffineTransform&, Color4B) override {}
    void beginStencil(bool, float) override {}
    void beginClippedContent() override {}
    void endClip() override {}
    std::vector<Vec2> centres;
};

// The values are chosen to tell cases apart: "body" has z 1 and "eyes" none, one animation loops
// by its own setting and "absorbEffect" names no loop at all, and the "eyes" track of the first
// has a single key, late in the round.
const char* kMonster = R"({
  "version": 1,
  "armatures": {
    "redMonster": {
      "size": [154, 154],
      "parts": [
        {"name": "body", "picture": {"frame": "body.png"}, "position": [0, 0], "z": 1},
        {"name": "eyes", "picture": {"frame": "body.png"}, "position": [0, 20]}
      ],
      "animations": {
        "horSkillAnimation": {"duration": 1.0, "loop": true, "tracks": {
          "body": [{"time": 0, "scale": 1, "rotation": 0}, {"time": 0.5, "scale": [2, 1], "rotation": 90},
                   {"time": 1.0, "scale": 1, "rotation": 0}],
          "eyes": [{"time": 0.8, "opacity": 0}]
        }},
        "absorbEffect": {"duration": 0.5, "tracks": {"eyes": [{"time": 0, "position": [0, 0]},
                                                             {"time": 0.5, "position": [10, 40]}]}}
      }
    },
    "gameEffect": {"size": [10, 10], "animations": {"glow": {"duration": 2, "loop": false}}}
  }
})";

// Gives each test an empty manager, the frame "body.png" and two files reached through the search
// path "animate", so tests name them without a folder.
class ArmatureTest : public testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ArmatureDataManager::instance().removeAll();
        Texture* texture = Texture::createSolid(8, 8, 1, 1, 1, 255);
        SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(texture, {0, 0, 8, 8}),
                                                    "body.png");
        folder.write("animate/red.ExportJson", std::string(kMonster));
        // This is well-formed JSON with a number where the armatures object belongs, so it is
        // refused for its shape and not its syntax.
        folder.write("animate/broken.ExportJson", std::string("{\"armatures\": 3}"));
        FileSystem::instance().addSearchPath("animate");
    }
    void TearDown() override {
        // The loader must be idle before the registries are emptied, or a load still under way
        // could overlap the cleanup.
        LoaderThread::instance().waitUntilIdle();
        ArmatureDataManager::instance().removeAll();
        SpriteFrameCache::instance().removeAllSpriteFrames();
        SceneTest::TearDown();
    }
};

// A good, a malformed and an absent file must each call back once with progress 1, so a caller
// counting completions never hangs on a failed file. Success is told apart by isFileRegistered,
// not by the callback.
TEST_F(ArmatureTest, AsyncRegistrationCompletesExactlyOncePerRequest) {
    auto& manager = ArmatureDataManager::instance();
    std::map<std::string, int> completions;
    const char* files[] = {"red.ExportJson", "broken.ExportJson", "absent.ExportJson"};
    for (const char* file : files) {
        manager.addArmatureFileInfoAsync(file, [&completions, file](float progress) {
            EXPECT_EQ(progress, 1.0f);
            ++completions[file];
        });
    }
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(Armature::create("redMonster"), nullptr);  // not registered yet
    LoaderThread::instance().waitUntilIdle();
    EXPECT_TRUE(completions.empty());  // only the main thread completes
    // Completions are delivered while the main thread steps. The second step would show a callback
    // that fired twice.
    step();
    step();
    EXPECT_EQ(completions,
              (std::map<std::string, int>{
                  {"red.ExportJson", 1}, {"broken.ExportJson", 1}, {"absent.ExportJson", 1}}));
    EXPECT_TRUE(manager.isFileRegistered("red.ExportJson"));
    EXPECT_FALSE(manager.isFileRegistered("broken.ExportJson"));
    EXPECT_TRUE(Log::contains("missing asset: armature file absent.ExportJson"));
    EXPECT_TRUE(Log::contains("bad armature file broken.ExportJson"));

    // The absent file has already logged "missing asset", so the log is cleared for the count
    // below to cover only the creation.
    Log::clear();
    Armature* monster = Armature::create("redMonster");
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getContentSize(), Size(154, 154));
    EXPECT_EQ(Log::count("missing asset"), 0);

    // Registering again (the file is known) still completes once.
    int again = 0;
    manager.addArmatureFileInfoAsync("red.ExportJson", [&](float) { ++again; });
    step();
    step();
    EXPECT_EQ(again, 1);
}

// Follows one armature through three plays, so each also shows that a new play replaces the state
// left by the one before.
TEST_F(ArmatureTest, PlaysByNameOnceLoopingOrByItsOwnSetting) {
    ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("red.ExportJson"));
    Armature* monster = Armature::create("redMonster");
    ASSERT_NE(monster, nullptr);
    scene->addChild(monster);
    ArmatureAnimation* animation = monster->getAnimation();
    EXPECT_EQ(animation->getCurrentAnimationName(), "");
    std::vector<std::pair<std::string, bool>> ends;
    animation->setCompletionCallback([&](Armature* armature, const std::string& name, bool looped) {
        EXPECT_EQ(armature, monster);
        ends.emplace_back(name, looped);
    });

    animation->play("horSkillAnimation");  // its own setting: looping
    EXPECT_EQ(animation->getCurrentAnimationName(), "horSkillAnimation");
    EXPECT_TRUE(animation->isLooping());
    // Halfway between the keys at 0 and 0.5, scale x is 1 + (2 - 1) * 0.5 = 1.5 and rotation is 90
    // * 0.5 = 45.
    step(15);  // 0.25 s
    auto body = monster->partPose("body");
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->scale.x, 1.5f, 1e-3);
    EXPECT_NEAR(body->rotation, 45, 1e-2);
    EXPECT_NEAR(monster->partPose("eyes")->opacity, 0, 1e-3);  // held before its only key
    step(60);                                                  // past 1 s: a round ends, it goes on
    // 15 + 60 steps make 1.25 s, which passes the end of the 1 s round once, hence a single entry;
    // its flag is true because the animation goes on.
    EXPECT_EQ(ends, (std::vector<std::pair<std::string, bool>>{{"horSkillAnimation", true}}));
    EXPECT_TRUE(animation->isPlaying());

    ends.clear();
    animation->play("absorbEffect", -1, 0);  // once
    EXPECT_FALSE(animation->isLooping());
    // 45 steps are 0.75 s, beyond the 0.5 s duration, so the end is reported once with false and
    // the last key stays in force.
    step(45);
    EXPECT_TRUE(animation->isComplete());
    EXPECT_EQ(ends, (std::vector<std::pair<std::string, bool>>{{"absorbEffect", false}}));
    auto eyes = monster->partPose("eyes");
    EXPECT_NEAR(eyes->position.x, 10, 1e-3);  // holds the last pose
    EXPECT_NEAR(eyes->position.y, 40, 1e-3);

    animation->play("horSkillAnimation", -1, 0);  // a looping one, played once
    EXPECT_FALSE(animation->isLooping());
    // An unknown name is logged and leaves the current animation as it was.
    animation->play("nothing");
    EXPECT_EQ(animation->getCurrentAnimationName(), "horSkillAnimation");
    EXPECT_TRUE(Log::contains("missing asset: animation redMonster nothing"));
    EXPECT_EQ(Armature::create("blueMonster"), nullptr);
    EXPECT_TRUE(Log::contains("missing asset: armature blueMonster"));
}

// Parts and added children share an origin at the middle of the content size, not at its bottom
// left corner as for ordinary nodes.
TEST_F(ArmatureTest, ChildrenAreDrawnFromTheCentre) {
    ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("red.ExportJson"));
    Armature* monster = Armature::create("redMonster");
    ASSERT_NE(monster, nullptr);
    Sprite* glow = Sprite::createWithTexture(Texture::createSolid(4, 4, 1, 1, 1, 255));
    monster->addChild(glow, 0, 1);
    EXPECT_EQ(monster->getChildByTag(1), glow);
    monster->setPosition({300, 400});
    // The body part (8 x 8, anchor at its centre) and the glow (4 x 4) both centre on (300, 400).
    RecordingCanvas canvas;
    // The glow has z 0, below the body's 1, yet comes last: parts are drawn before children added
    // at z 0. The eyes sit 20 above the origin, hence 420.
    monster->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.centres.size(), 3u);  // eyes, body (by z), then the child
    EXPECT_EQ(canvas.centres[1], Vec2(300, 400));
    EXPECT_EQ(canvas.centres[2], Vec2(300, 400));
    EXPECT_EQ(canvas.centres[0], Vec2(300, 420));
    // Anchored at its bottom edge and lowered by half its height, it keeps its place.
    monster->setAnchorPoint({0.5f, 0});
    // 77 is half the height of 154: the bottom edge goes to 323, and 323 + 77 puts the centre back
    // at 400.
    monster->setPositionY(400 - 77);
    canvas.centres.clear();
    monster->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    EXPECT_EQ(canvas.centres[2], Vec2(300, 400));
}

// Covers wrong top-level shapes, a part name used twice, a zero duration, a track for an
// undeclared part, keys that go back in time (0.5, then 0.2), a key without a time and a sheet
// that is a number. Each must fail and also give a reason.
TEST(ArmatureFile, RefusesMalformedFiles) {
    const char* cases[] = {
        "",
        "[]",
        "{}",
        R"({"armatures": {"a": 1}})",
        R"({"armatures": {"a": {"parts": [{"name": "p"}, {"name": "p"}]}}})",
        R"({"armatures": {"a": {"animations": {"x": {"duration": 0}}}}})",
        R"({"armatures": {"a": {"animations": {"x": {"tracks": {"ghost": []}}}}}})",
        R"({"armatures": {"a": {"parts": [{"name": "p"}], "animations": {"x": {"duration": 1,
            "tracks": {"p": [{"time": 0.5}, {"time": 0.2}]}}}}}})",
        R"({"armatures": {"a": {"parts": [{"name": "p"}], "animations": {"x": {"duration": 1,
            "tracks": {"p": [{"scale": 1}]}}}}}})",
        R"({"sheets": [1], "armatures": {}})",
    };
    for (const char* json : cases) {
        // A fresh string per case keeps an earlier message from passing for this one.
        std::string error;
        EXPECT_FALSE(parseArmatureFile(json, &error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

}  // namespace
}  // namespace engine
