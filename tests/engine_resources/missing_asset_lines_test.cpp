// Every lookup of an absent asset gives the empty value and exactly one "missing asset" line,
// whichever helper or widget made the lookup.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/resources/armature.h"
#include "engine/resources/particle_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/sprite_loader.h"
#include "engine/resources/texture_cache.h"
#include "engine/resources/tile_map.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/menu_item.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "fixtures.h"

namespace engine {
namespace {

// One row of the table: a lookup that must fail quietly and the log line it must leave. The count
// comes last and has a default, so rows that expect a single line leave it out.
struct MissingCase {
    // Printed when a check fails. Several rows expect the same line about none.png, so the line
    // alone would not tell which lookup broke.
    const char* label;
    // Makes the lookup; true when it gave the empty value.
    std::function<bool()> lookUp;
    std::string line;  // the line expected
    int times = 1;     // once for each name looked up
};

// No test file is written here, so the asset names in the table have nothing to resolve to.
class MissingAssetLines : public testing::ResourceTest {};

// What counts as the empty value depends on the call. Loaders and finders give null or false, so
// their rows negate the result. Widgets, labels and menu items are still created, just without a
// picture, so their rows are true when the pointer is not null.
TEST_F(MissingAssetLines, EachMissingLookupGivesNothingAndOneLine) {
    const MissingCase cases[] = {
        {"picture file", [] { return !TextureCache::instance().addImage("none.png"); },
         "missing asset: texture none.png"},
        {"sprite from a file", [] { return !createSpriteFromFile("none.png"); },
         "missing asset: texture none.png"},
        {"sprite from a frame", [] { return !createSpriteFromFrameName("none_frame"); },
         "missing asset: frame none_frame"},
        {"sheet",
         [] { return !SpriteFrameCache::instance().addSpriteFramesWithFile("none.plist"); },
         "missing asset: plist none.plist"},
        {"layout", [] { return !loadLayout("none.csb"); }, "missing asset: layout none.csb"},
        {"layout node",
         [] {
             // The layout itself must load, so that the path search is the one thing that can log.
             // A null root makes the row fail rather than pass as an empty result. The search
             // already stops at "a", yet the line gives the whole path, once.
             Node* root =
                 loadLayoutFromText(R"({"size":[10,10],"root":{"type":"node","name":"r"}})");
             return root && !findNodeByPath(root, {"a", "b"});
         },
         "missing asset: layout node a/b"},
        {"tile map", [] { return !TileMap::create("none.tmx"); },
         "missing asset: tilemap none.tmx"},
        {"armature", [] { return !Armature::create("none_armature"); },
         "missing asset: armature none_armature"},
        {"particle", [] { return !ParticleSystem::create("none_particle.plist"); },
         "missing asset: particle none_particle.plist"},
        {"image view", [] { return ImageView::create("none.png") != nullptr; },
         "missing asset: texture none.png"},
        {"button frame",
         [] { return Button::create("none_frame", "", "", Widget::TextureResType::frame); },
         "missing asset: frame none_frame"},
        {"loading bar", [] { return LoadingBar::create("none.png") != nullptr; },
         "missing asset: texture none.png"},
        {"number label", [] { return LabelAtlas::create("12", "none.png", 10, 10, '0'); },
         "missing asset: texture none.png"},
        {"text atlas", [] { return TextAtlas::create("12", "none.png", 10, 10, '0'); },
         "missing asset: texture none.png"},
        {"menu item picture",
         [] {
             // The item is given two picture names, and each failed lookup logs its own line even
             // though the name is the same, hence a count of 2.
             return MenuItemImage::create("none.png", "none.png", MenuItem::Callback()) != nullptr;
         },
         "missing asset: texture none.png", 2},
    };
    for (const auto& c : cases) {
        // Lines left by the row before would be counted again without this.
        Log::clear();
        EXPECT_TRUE(c.lookUp()) << c.label;
        // This counts missing asset lines of any kind and the next check counts the expected text.
        // Both must equal the same number, so an extra line about some other name fails the row.
        EXPECT_EQ(Log::count("missing asset:"), c.times) << c.label;
        EXPECT_EQ(Log::count(c.line), c.times) << c.label;
        // Releases what the row created, so that widgets from one lookup do not pile up behind the
        // next.
        drainReleasePool();
    }
}

}  // namespace
}  // namespace engine
