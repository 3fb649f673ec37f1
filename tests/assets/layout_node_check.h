#pragma once
// The check behind the manifest's `node <layout> <path> <kind>` lines: the node that the game
// reaches from a layout's root by a chain of child names exists, once, and is of the kind it is
// cast to. Checked on the layout as read, so a fault names the file rather than failing a level.

#include <string>

#include "engine/resources/layout_reader.h"

namespace assets_test {

struct NodeLine {
    std::string layout;  // "winDialog.csb"
    std::string path;    // child names from the root joined by '/': "bg/star_1"
    std::string kind;    // the layout format's type name: "sprite"
};

// Empty when the layout holds the node; otherwise the fault, naming the layout, path and kind.
std::string nodeLineFault(const engine::LayoutDocument& document, const NodeLine& line);

}  // namespace assets_test
