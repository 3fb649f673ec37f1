#pragma once
// Builds node trees from layout files (JSON, see engine/resources/FORMATS.md): plain nodes,
// sprites and the widgets, named and placed as the file says. Layout-made nodes cascade opacity
// and colour to their children. A missing or malformed file gives null and one log line; a
// missing picture inside a good file is logged and leaves that picture empty.

#include <string>
#include <string_view>

#include "engine/resources/layout_reader.h"
#include "engine/scene/node.h"

namespace engine {

// The root node of the layout file found through the search paths.
Node* loadLayout(const std::string& fileName);
// The same from the file's text; `sourceName` names it in log lines.
Node* loadLayoutFromText(std::string_view json, const std::string& sourceName = "(text)");
// The nodes of an already read document.
Node* buildLayout(const LayoutDocument& document);

}  // namespace engine
