// Each layout of the pack drawn alone, centred in the window over a grey backdrop as a dialog
// places it, written to <build>/screenshots/: once as loaded and once with every hidden node
// shown, so that the places of the nodes the game reveals can be looked at too. The pictures must
// load, the layout must not be empty, and every node the game looks up must lie in the window.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/layout_lookup.h"
#include "pack_fixture.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;

constexpr engine::Size kWindow{720, 1280};
const engine::Color4B kBackdrop{70, 70, 80, 255};

void showEverything(engine::Node* node) {
    node->setVisible(true);
    for (engine::Node* child : node->getChildren()) showEverything(child);
}

// The node at a manifest path ("bg/star_1") under the root.
engine::Node* nodeAt(const engine::Node* root, const std::string& path) {
    const engine::Node* node = root;
    std::istringstream names(path);
    for (std::string name; node && std::getline(names, name, '/');)
        node = engine::childNamed(node, name);
    return const_cast<engine::Node*>(node);
}

// The share of pixels that differ from the backdrop.
double coveredShare(const engine::Image& image) {
    std::size_t covered = 0;
    const std::size_t pixels = image.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        if (p[0] != kBackdrop.r || p[1] != kBackdrop.g || p[2] != kBackdrop.b) ++covered;
    }
    return pixels ? static_cast<double>(covered) / static_cast<double>(pixels) : 0;
}

class LayoutScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        usePack();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        manifest_ = readWordLines(readSourceFile("manifest.txt"));
        for (const auto& words : manifest_) {
            if (words[0] != "sheet") continue;
            ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(words.at(1) +
                                                                                     ".plist"));
        }
        fs::create_directories(kFolder);
        engine::Log::clear();
    }

    void TearDown() override {
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        drainReleasePool();
    }

    const std::string kFolder = std::string(SCREENSHOT_DIR);
    std::vector<std::vector<std::string>> manifest_;
};

// Whether the node lies in the content of a scroll view, which is taller than the window.
bool insideScrollView(const engine::Node* node) {
    for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
        if (dynamic_cast<const engine::ScrollView*>(up)) return true;
    }
    return false;
}

TEST_F(LayoutScreenshots, EachLayoutDrawsInTheWindowWithItsLookedUpNodesInside) {
    int drawn = 0;
    for (const auto& words : manifest_) {
        if (words[0] != "layout") continue;
        const std::string& layout = words.at(1);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create(kBackdrop, kWindow.width, kWindow.height));
        engine::Node* root = engine::loadLayout(layout);
        ASSERT_NE(root, nullptr) << layout;
        root->setAnchorPoint({0.5f, 0.5f});
        root->setPosition(kWindow.width / 2, kWindow.height / 2);
        scene->addChild(root);

        engine::Renderer renderer(kWindow);
        const std::string stem = kFolder + "/" + fs::path(layout).stem().string();
        EXPECT_GT(coveredShare(renderer.render(*scene)), 0.05)
            << layout << " draws next to nothing";
        EXPECT_TRUE(engine::writePng(renderer.image(), stem + ".png")) << layout;
        showEverything(root);
        renderer.render(*scene);
        EXPECT_TRUE(engine::writePng(renderer.image(), stem + ".shown.png")) << layout;

        const engine::Rect window(0, 0, kWindow.width, kWindow.height);
        for (const auto& line : manifest_) {
            if (line[0] != "node" || line.size() != 4 || line[1] != layout) continue;
            engine::Node* node = nodeAt(root, line[2]);
            if (!node) continue;  // the node-line test names it
            if (insideScrollView(node)) continue;  // scrolls into the window
            const engine::Rect box = node->getBoundingBox();
            const engine::Node* parent = node->getParent();
            const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
            const engine::Vec2 high = parent->convertToWorldSpace({box.maxX(), box.maxY()});
            EXPECT_TRUE(window.containsPoint(low) && window.containsPoint(high))
                << layout << ": " << line[2] << " lies outside the window";
        }
        ++drawn;
    }
    EXPECT_GE(drawn, 6);
    EXPECT_EQ(missingAssetLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace assets_test
