/*
 * Parses layout text into a tree of LayoutNodeDesc, refusing the whole document on the first
 * fault. parseLayout parses the JSON, then a Reader walks it depth first: readNode settles the
 * type, name and path, readOwnFields fills the rest of the node, and readChildren calls readNode
 * one level down. The Reader and the Fields it creates share one fault string, and the first
 * message written there is the one reported. The type must be known before the other members are
 * read, because several defaults depend on it.
 */
#include "engine/resources/layout_reader.h"

#include <rapidjson/document.h>

#include <utility>

#include "engine/resources/json_fields.h"

namespace engine {

namespace {

// Serves both lookups below, so a type added to the enum needs a row here to be readable and to
// have a name.
constexpr std::pair<std::string_view, LayoutNodeType> kTypeNames[] = {
    {"node", LayoutNodeType::Node},
    {"sprite", LayoutNodeType::Sprite},
    {"button", LayoutNodeType::Button},
    {"checkBox", LayoutNodeType::CheckBox},
    {"text", LayoutNodeType::Text},
    {"textAtlas", LayoutNodeType::TextAtlas},
    {"loadingBar", LayoutNodeType::LoadingBar},
    {"image", LayoutNodeType::Image},
    {"panel", LayoutNodeType::Panel},
    {"scrollView", LayoutNodeType::ScrollView},
    {"listView", LayoutNodeType::ListView},
};

}  // namespace

std::optional<LayoutNodeType> layoutNodeTypeNamed(std::string_view name) {
    for (const auto& [text, type] : kTypeNames) {
        if (text == name) return type;
    }
    return std::nullopt;
}

// The view points at a literal in the table, so it stays valid; a type without a row gives an
// empty view.
std::string_view layoutNodeTypeName(LayoutNodeType type) {
    for (const auto& [text, named] : kTypeNames) {
        if (named == type) return text;
    }
    return {};
}

namespace {

// A type not listed here is centred, including one added later.
bool centredByDefault(LayoutNodeType type) {
    switch (type) {
        case LayoutNodeType::Node:
        case LayoutNodeType::Panel:
        case LayoutNodeType::ScrollView:
        case LayoutNodeType::ListView:
            return false;
        default:
            return true;
    }
}

bool touchableByDefault(LayoutNodeType type) {
    return type == LayoutNodeType::Button || type == LayoutNodeType::CheckBox ||
           type == LayoutNodeType::ScrollView || type == LayoutNodeType::ListView;
}

// Carries the state shared across the recursion. Use one Reader per document, as the node count is
// not reset.
class Reader {
public:
    explicit Reader(std::string* error) : error_(error) {}

    // Reads one node and its subtree; false on the first fault. `path_` holds the path of the
    // node's parent on entry and on return: each node adds its own name and takes it off again,
    // so no node copies its parent's path.
    bool readNode(const rapidjson::Value& value, LayoutNodeDesc& node, int depth) {
        // The root is at depth 0, so a chain of 65 nodes is read and a 66th is refused. The check
        // also bounds the recursion, since descending into children uses the native stack.
        if (depth > kMaxLayoutDepth) return fault(path_ + ": nested too deep");
        if (!value.IsObject()) return fault(path_ + ": a node is not an object");
        ++nodeCount_;
        // `f` views path_ without copying it, so it must not report anything once path_ is
        // extended below; readOwnFields makes its own Fields over the longer path.
        json::Fields f(value, error_, path_);
        std::string typeName = "node";
        f.string("type", typeName);
        if (!f.ok()) return false;
        auto type = layoutNodeTypeNamed(typeName);
        if (!type) return fault(path_ + ": unknown type " + typeName);
        node.type = *type;
        // A name of the wrong type is not tested here: the fault is already in the shared string,
        // so the ok() that ends readOwnFields returns false.
        f.string("name", node.name);
        const std::size_t parentLength = path_.size();
        path_ += '/';
        // An unnamed sprite directly under a root named "menu" gets the path "/menu/sprite".
        path_ += node.name.empty() ? typeName : node.name;
        bool read = readOwnFields(value, node) && readChildren(value, node, depth);
        path_.resize(parentLength);
        return read;
    }

    bool fault(const std::string& what) {
        if (error_->empty()) *error_ = what;
        return false;
    }

    int nodeCount() const { return nodeCount_; }

private:
    // Everything of a node but its type, name and children; `path_` is the node's own path.
    bool readOwnFields(const rapidjson::Value& value, LayoutNodeDesc& node) {
        json::Fields g(value, error_, path_);

        // Defaults go in before the reads, which overwrite them only when the member is present; a
        // list view with "clip": false thus ends up unclipped.
        node.anchor = centredByDefault(node.type) ? Vec2{0.5f, 0.5f} : Vec2{0, 0};
        node.touchEnabled = touchableByDefault(node.type);
        if (node.type == LayoutNodeType::ScrollView || node.type == LayoutNodeType::ListView) {
            node.clip = true;
        }
        g.vec2("position", node.position);
        g.vec2("anchor", node.anchor);
        node.hasSize = g.has("size");
        g.size("size", node.size);
        g.scale("scale", node.scale);
        g.number("rotation", node.rotation);
        g.boolean("visible", node.visible);
        g.byte("opacity", node.opacity);
        g.color3("color", node.color);
        g.integer("z", node.z);
        node.hasTag = g.has("tag");
        g.integer("tag", node.tag);
        g.boolean("enabled", node.enabled);
        g.boolean("touchEnabled", node.touchEnabled);

        g.picture("picture", node.picture);
        g.picture("normal", node.normal);
        g.picture("pressed", node.pressed);
        g.picture("disabled", node.disabled);
        g.picture("cross", node.cross);
        g.boolean("selected", node.selected);

        g.string("text", node.text);
        g.string("font", node.font);
        g.number("fontSize", node.fontSize);
        g.color4("textColor", node.textColor);
        std::string align;
        g.string("hAlign", align);
        if (align == "center") {
            node.hAlign = LayoutTextAlign::Center;
        } else if (align == "right") {
            node.hAlign = LayoutTextAlign::Right;
        } else if (!align.empty() && align != "left") {
            g.fail("unknown hAlign " + align);
        }
        g.number("wrapWidth", node.wrapWidth);
        g.string("atlas", node.atlas);
        g.integer("itemWidth", node.itemWidth);
        g.integer("itemHeight", node.itemHeight);
        if (node.itemWidth < 0 || node.itemHeight < 0) g.fail("negative atlas cell size");
        std::string start;
        g.string("startChar", start);
        if (g.has("startChar")) {
            // Counts bytes, so a character that takes several in UTF-8 is refused. So is an empty
            // string, while an absent member keeps '0'.
            if (start.size() != 1)
                g.fail("startChar is not one character");
            else
                node.startChar = start[0];
        }

        g.number("percent", node.percent);
        std::string direction;
        g.string("direction", direction);
        // One key has two vocabularies: left or right for a loading bar; vertical, horizontal or
        // both for the other types. A sprite with "direction": "left" is therefore refused.
        if (node.type == LayoutNodeType::LoadingBar) {
            if (direction == "right")
                node.fillsFromRight = true;
            else if (!direction.empty() && direction != "left")
                g.fail("unknown direction " + direction);
        } else if (direction == "horizontal") {
            node.direction = LayoutDirection::Horizontal;
        } else if (direction == "both") {
            node.direction = LayoutDirection::Both;
        } else if (!direction.empty() && direction != "vertical") {
            g.fail("unknown direction " + direction);
        }

        g.color3("backgroundColor", node.backgroundColor);
        g.byte("backgroundOpacity", node.backgroundOpacity);
        g.boolean("clip", node.clip);
        node.hasInnerSize = g.has("innerSize");
        g.size("innerSize", node.innerSize);
        g.boolean("bounce", node.bounce);
        g.number("itemMargin", node.itemMargin);
        return g.ok();
    }

    bool readChildren(const rapidjson::Value& value, LayoutNodeDesc& node, int depth) {
        auto children = value.FindMember("children");
        if (children == value.MemberEnd()) return true;
        if (!children->value.IsArray()) return fault(path_ + ": children is not an array");
        // Sized once before the recursion, so the references passed to readNode are not
        // invalidated by growth.
        node.children.resize(children->value.Size());
        for (rapidjson::SizeType i = 0; i < children->value.Size(); ++i) {
            if (!readNode(children->value[i], node.children[i], depth + 1)) return false;
        }
        return true;
    }

    std::string* error_;
    std::string path_;
    int nodeCount_ = 0;
};

}  // namespace

std::optional<LayoutDocument> parseLayout(std::string_view text, std::string* error) {
    // A local string lets `error` be null and leaves the caller's string alone on success.
    std::string fault;
    rapidjson::Document document;
    if (!json::parseDocument(text, document, &fault)) {
        if (error) *error = fault;
        return std::nullopt;
    }
    if (!document.IsObject() || !document.HasMember("size")) {
        if (error) *error = "the document has no size";
        return std::nullopt;
    }
    LayoutDocument layout;
    Reader reader(&fault);
    if (reader.readNode(document, layout.root, 0)) {
        // readNode has already read "size" from this same object, so this repeats a read that
        // passed.
        json::Fields f(document, &fault, "");
        f.size("size", layout.size);
        // Whatever known type the file gives the root, it ends as a plain node; an unknown type
        // name has been refused by then.
        layout.root.type = LayoutNodeType::Node;
        layout.root.size = layout.size;
        layout.root.hasSize = true;
    }
    if (!fault.empty()) {
        if (error) *error = fault;
        return std::nullopt;
    }
    layout.nodeCount = reader.nodeCount();
    return layout;
}

}  // namespace engine
