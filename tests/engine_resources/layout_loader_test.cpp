/*
 * Writes a JSON layout and its pictures into the test folder, has the loader turn them into a node
 * tree, and checks the result from several sides. The fixture puts the files on the search path
 * and registers one sprite frame before each test, then empties the shared frame cache afterwards.
 * One test walks the tree by child name and by path, one adds it to a running scene and taps a
 * button, and the last feeds in broken text and absent names and reads the log. A refused layout
 * gives null, while a missing picture inside a good one does not.
 */
#include "engine/widgets/layout_loader.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "scene_fixture.h"

namespace engine {
namespace {

// The values cover several edge cases: a bar percent of 140, which is past the end of its range,
// an image whose size differs from its picture's, and the sprite needSp with no picture at all,
// which has to load without a "missing asset" line.
const char* kDialog = R"({
  "version": 1,
  "size": [600, 800],
  "children": [
    {"type": "sprite", "name": "bg", "position": [300, 400], "picture": {"file": "panel.png"},
     "children": [
       {"type": "button", "name": "closeButton", "position": [180, 130], "tag": 7,
        "normal": {"frame": "close.png"}, "pressed": {"frame": "close.png"}},
       {"type": "checkBox", "name": "musicCheckBox", "position": [50, 50],
        "normal": {"frame": "close.png"}, "cross": {"frame": "close.png"}, "selected": true},
       {"type": "text", "name": "contentText", "text": "Hello", "fontSize": 30},
       {"type": "textAtlas", "name": "levelText", "text": "12", "atlas": "digits.png",
        "itemWidth": 10, "itemHeight": 16, "startChar": "0"},
       {"type": "loadingBar", "name": "progressBar", "picture": {"file": "panel.png"},
        "percent": 140, "direction": "right"},
       {"type": "image", "name": "icon", "picture": {"file": "panel.png"}, "size": [20, 10],
        "visible": false, "opacity": 100, "z": 3},
       {"type": "node", "name": "needNode1", "position": [10, 20], "scale": [2, 0.5],
        "rotation": 45, "children": [{"type": "sprite", "name": "needSp"}]}
     ]},
    {"type": "panel", "name": "bottomBar", "size": [600, 200], "backgroundOpacity": 128,
     "children": [
       {"type": "listView", "name": "leaderboardListView", "size": [500, 150], "itemMargin": 4,
        "children": [
          {"type": "panel", "name": "Panel", "size": [500, 60],
           "children": [{"type": "text", "name": "nameText", "text": "me"}]}
        ]},
       {"type": "scrollView", "name": "map", "size": [100, 100], "innerSize": [100, 400],
        "children": [{"type": "button", "name": "levelButton1", "position": [50, 350],
                      "size": [40, 40]}]}
     ]}
  ]
})";

class LayoutLoaderTest : public testing::SceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it starts the scene that a test adds its nodes to.
        SceneTest::SetUp();
        // The files lie in subfolders but are asked for by bare name, so they resolve through the
        // two search paths added below.
        folder.write("csb/dialog.csb", std::string(kDialog));
        folder.write("res/panel.png", testing::solidPng(400, 300, 1, 2, 3));
        folder.write("res/digits.png", testing::solidPng(100, 16, 1, 2, 3));
        FileSystem::instance().addSearchPath("csb");
        FileSystem::instance().addSearchPath("res");
        // The frame covers 32 x 24 of a 64 x 64 texture, so a button sized from the whole texture
        // would fail the size check.
        Texture* texture = Texture::createSolid(64, 64, 9, 9, 9, 255);
        SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(texture, {0, 0, 32, 24}),
                                                    "close.png");
    }
    void TearDown() override {
        // The cache is one shared instance, so without this close.png would still be registered
        // when the next test starts.
        SpriteFrameCache::instance().removeAllSpriteFrames();
        SceneTest::TearDown();
    }
};

TEST_F(LayoutLoaderTest, BuildsTheTreeWithNamesKindsAndProperties) {
    Node* root = loadLayout("dialog.csb");
    ASSERT_NE(root, nullptr);
    // Checked before any lookup, because a path that finds nothing logs the same kind of line
    // further down.
    EXPECT_EQ(Log::count("missing asset"), 0);
    EXPECT_EQ(root->getContentSize(), Size(600, 800));

    // Level by level, each cast to the kind asked for.
    auto* bg = root->getChildByName<Sprite>("bg");
    ASSERT_NE(bg, nullptr);
    // The layout gives bg no size, so this is the size of panel.png as written in SetUp.
    EXPECT_EQ(bg->getContentSize(), Size(400, 300));
    EXPECT_EQ(bg->getPosition(), Vec2(300, 400));
    // The layout does not mention cascading, so the loaded sprite must have it on without being
    // told.
    EXPECT_TRUE(bg->isCascadeOpacityEnabled());
    auto* close = bg->getChildByName<Button>("closeButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 7);
    EXPECT_EQ(close->getContentSize(), Size(32, 24));
    EXPECT_EQ(close->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(close->isTouchEnabled());
    EXPECT_TRUE(bg->getChildByName<CheckBox>("musicCheckBox")->isSelected());
    EXPECT_EQ(bg->getChildByName<Text>("contentText")->getString(), "Hello");
    auto* level = bg->getChildByName<TextAtlas>("levelText");
    ASSERT_NE(level, nullptr);
    // Two characters at an itemWidth of 10 make 20, and itemHeight gives the 16.
    EXPECT_EQ(level->getContentSize(), Size(20, 16));
    auto* bar = bg->getChildByName<LoadingBar>("progressBar");
    ASSERT_NE(bar, nullptr);
    // The 140 in the layout is clamped to the full bar.
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::right);
    auto* icon = bg->getChildByName<ImageView>("icon");
    ASSERT_NE(icon, nullptr);
    // An explicit size wins over the picture's 400 x 300.
    EXPECT_EQ(icon->getContentSize(), Size(20, 10));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->getOpacity(), 100);
    EXPECT_EQ(icon->getLocalZOrder(), 3);
    Node* need = bg->getChildByName("needNode1");
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(need->getScaleX(), 2);
    EXPECT_EQ(need->getScaleY(), 0.5f);
    EXPECT_EQ(need->getRotation(), 45);
    EXPECT_NE(need->getChildByName<Sprite>("needSp"), nullptr);

    // A wrong kind gives null, and so does a name one level too deep.
    EXPECT_EQ(bg->getChildByName<CheckBox>("closeButton"), nullptr);
    EXPECT_EQ(bg->getChildByName<Button>("contentText"), nullptr);
    EXPECT_EQ(root->getChildByName("closeButton"), nullptr);

    // The lookup by path goes down one named child per step, starting below root, and casts the
    // last node to the kind asked for.
    auto* list = findByPath<ListView>(root, {"bottomBar", "leaderboardListView"});
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 1u);
    EXPECT_EQ(list->getItem(0)->getName(), "Panel");
    // A path can start at any node, and a list's items are reached by name just like ordinary
    // children.
    EXPECT_NE(findByPath<Text>(list, {"Panel", "nameText"}), nullptr);
    EXPECT_NE(findByPath<Button>(root, {"bottomBar", "map", "levelButton1"}), nullptr);
    // One string with slashes means the same as a list of names, so both forms must give the same
    // node.
    EXPECT_EQ(findByPath<Button>(root, "bottomBar/map/levelButton1"),
              findByPath<Button>(root, {"bottomBar", "map", "levelButton1"}));
    EXPECT_NE(findByPath<Button>(root, "levelButton1", PathStart::anywhere), nullptr)
        << "the loose search also looks inside a scroll view";
    // A failed path is logged with its names joined by slashes, which is the text the next check
    // looks for.
    EXPECT_EQ(findByPath<Button>(root, {"bottomBar", "nothing"}), nullptr);
    EXPECT_TRUE(Log::contains("missing asset: layout node bottomBar/nothing"));
    EXPECT_EQ(findByPath<Button>(root, {"bottomBar", "map"}), nullptr);  // a scroll view

    auto* map = findByPath<ScrollView>(root, {"bottomBar", "map"});
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getInnerContainerSize(), Size(100, 400));
    // An inner area 400 tall in a view 100 tall starts at 100 - 400 = -300, because y grows
    // upwards and the two top edges must meet.
    EXPECT_FLOAT_EQ(map->getInnerContainerPosition().y, -300);  // the top shows
}

TEST_F(LayoutLoaderTest, ALoadedButtonTakesTouchesWhereItIsDrawn) {
    Node* root = loadLayout("dialog.csb");
    ASSERT_NE(root, nullptr);
    // With the anchor in the middle, the 600 x 800 root reaches 300 left of and 400 below its
    // position, so 360 - 300 and 640 - 400 give its origin.
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition({360, 640});
    scene->addChild(root);
    auto* close = findByPath<Button>(root, {"bg", "closeButton"});
    ASSERT_NE(close, nullptr);
    int ended = 0;
    close->addTouchEventListener([&](Object*, Widget::TouchEventType type) {
        // The listener receives the event type with each call, so counting ended alone keeps other
        // touch events out of the total.
        if (type == Widget::TouchEventType::ended) ++ended;
    });
    // root's origin at (60, 240); bg's at (160, 490); the button's centre at (340, 620).
    Vec2 centre = close->convertToWorldSpace({16, 12});
    EXPECT_NEAR(centre.x, 340, 1e-3);
    EXPECT_NEAR(centre.y, 620, 1e-3);
    tap(centre);
    EXPECT_EQ(ended, 1);
}

TEST_F(LayoutLoaderTest, MissingOrMalformedFilesGiveNullAndOneLine) {
    // Pairs a bad layout with a piece of text that its log line must contain.
    struct Case {
        const char* json;
        const char* fault;
    };
    // The rows run from text that does not parse, through a wrong root, to faults inside a child.
    // In the last row a node without a name appears in the path by its type, so the root reads
    // "node" and the inner child "panel". The subtree of "a" has been read and left by then, so
    // neither "a" nor "b" may remain in the path.
    const Case cases[] = {
        {"", "bad JSON"},
        {"{\"size\": [1, 1]", "bad JSON"},
        {"[]", "no size"},
        {"{\"children\": []}", "no size"},
        {"{\"size\": [1]}", "size"},
        {"{\"size\": [-1, 1]}", "negative"},
        {"{\"size\": [1, 1], \"children\": {}}", "children"},
        {"{\"size\": [1, 1], \"children\": [3]}", "not an object"},
        {"{\"size\": [1, 1], \"children\": [{\"type\": \"widgetX\"}]}", "unknown type"},
        {"{\"size\": [1, 1], \"children\": [{\"name\": 5}]}", "name"},
        {"{\"size\": [1, 1], \"children\": [{\"position\": [1, \"a\"]}]}", "position"},
        {"{\"size\": [1, 1], \"children\": [{\"visible\": 1}]}", "visible"},
        {"{\"size\": [1, 1], \"children\": [{\"type\": \"sprite\", \"picture\": \"x.png\"}]}",
         "picture"},
        {"{\"size\": [1, 1], \"children\": [{\"type\": \"sprite\", \"picture\": {\"url\": "
         "\"x\"}}]}",
         "picture"},
        {"{\"size\": [1, 1], \"children\": [{\"position\": [1e300, 0]}]}", "position"},
        {"{\"size\": [1, 1], \"children\": [{\"type\": \"textAtlas\", \"startChar\": \"ab\"}]}",
         "startChar"},
        // The fault names the node by its path, its parent's subtree read before it.
        {"{\"size\": [1, 1], \"children\": [{\"name\": \"a\", \"children\": [{\"name\": "
         "\"b\"}]}, {\"name\": \"c\", \"children\": [{\"type\": \"panel\", \"visible\": 1}]}]}",
         "/node/c/panel: visible"},
    };
    for (const auto& c : cases) {
        // Clearing per case makes the count of one line below belong to this case alone.
        Log::clear();
        EXPECT_EQ(loadLayoutFromText(c.json, "case.csb"), nullptr) << c.json;
        // This has to stop the test on failure, since the next checks index the first line.
        ASSERT_EQ(Log::lines().size(), 1u) << c.json;
        EXPECT_NE(Log::lines()[0].find("bad layout case.csb"), std::string::npos) << c.json;
        EXPECT_NE(Log::lines()[0].find(c.fault), std::string::npos) << Log::lines()[0];
    }
    // Builds well-formed JSON in which every bracket is closed, so the nesting, two levels past
    // the limit, is what gets it refused. With a limit of 3 it would hold 5 nodes inside one
    // another.
    std::string deep = "{\"size\": [1, 1], \"children\": [";
    for (int i = 0; i < kMaxLayoutDepth + 2; ++i) deep += "{\"children\": [";
    for (int i = 0; i < kMaxLayoutDepth + 2; ++i) deep += "]}";
    deep += "]}";
    EXPECT_EQ(loadLayoutFromText(deep), nullptr);

    // Drops what the deep layout logged, because the whole log is compared below.
    Log::clear();
    EXPECT_EQ(loadLayout("absent.csb"), nullptr);
    EXPECT_EQ(Log::lines(), std::vector<std::string>{"missing asset: layout absent.csb"});

    // A missing picture inside a good file is logged; the tree still loads.
    Log::clear();
    Node* root = loadLayoutFromText(
        R"({"size": [1, 1], "children": [{"type": "button", "name": "b", "normal": {"frame": "gone.png"}}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getChildByName<Button>("b"), nullptr);
    EXPECT_TRUE(Log::contains("missing asset: frame gone.png"));
}

}  // namespace
}  // namespace engine
