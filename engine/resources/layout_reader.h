#pragma once
// Reads the layout format (JSON, see FORMATS.md) into a plain description of the node tree, which
// the layout loader then turns into nodes and widgets. Reading takes text, not a file, so that
// malformed input can be tried without touching the disk.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/resources/picture_ref.h"

namespace engine {

enum class LayoutNodeType {
    Node,
    Sprite,
    Button,
    CheckBox,
    Text,
    TextAtlas,
    LoadingBar,
    Image,
    Panel,
    ScrollView,
    ListView,
};

enum class LayoutDirection { Vertical, Horizontal, Both };
enum class LayoutTextAlign { Left, Center, Right };

struct LayoutNodeDesc {
    LayoutNodeType type = LayoutNodeType::Node;
    std::string name;
    Vec2 position;
    Vec2 anchor;  // the kind's default unless given
    bool hasSize = false;
    Size size;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    Color3B color;
    int z = 0;
    bool hasTag = false;
    int tag = 0;

    // Widgets.
    bool enabled = true;
    bool touchEnabled = false;  // the kind's default unless given

    // Pictures: sprite, image, loadingBar, panel background (`picture`); button and check box.
    PictureRef picture;
    PictureRef normal;
    PictureRef pressed;
    PictureRef disabled;
    PictureRef cross;
    bool selected = false;

    // Text and text atlas.
    std::string text;
    std::string font;
    float fontSize = 20;
    Color4B textColor;
    LayoutTextAlign hAlign = LayoutTextAlign::Left;
    float wrapWidth = 0;
    std::string atlas;
    int itemWidth = 0;
    int itemHeight = 0;
    char startChar = '0';

    // Loading bar: percent and whether it fills from the right edge.
    float percent = 100;
    bool fillsFromRight = false;

    // Panels, scroll views, list views.
    Color3B backgroundColor = Color3B::black();
    std::uint8_t backgroundOpacity = 0;
    bool clip = false;
    bool hasInnerSize = false;
    Size innerSize;
    LayoutDirection direction = LayoutDirection::Vertical;
    bool bounce = true;
    float itemMargin = 0;

    std::vector<LayoutNodeDesc> children;
};

struct LayoutDocument {
    Size size;
    LayoutNodeDesc root;  // a plain node of that size
    int nodeCount = 0;    // the root included
};

// Deeper trees than this are refused as malformed.
constexpr int kMaxLayoutDepth = 64;

// The type's name in the file ("checkBox", ...); nothing for an unknown name.
std::optional<LayoutNodeType> layoutNodeTypeNamed(std::string_view name);
// The name the file gives the type.
std::string_view layoutNodeTypeName(LayoutNodeType type);

// The document described by the text, or nothing with the fault in `error`.
std::optional<LayoutDocument> parseLayout(std::string_view json, std::string* error = nullptr);

}  // namespace engine
