/*
 * Resolves a slash-separated path of child names against a parsed layout, one level per name, and
 * returns the first fault found as text. The kind's name is checked before the walk and the node's
 * type after it, so a line with two faults reports only the earlier one.
 */
#include "layout_node_check.h"

#include <sstream>
#include <vector>

namespace assets_test {
namespace {

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> names;
    std::istringstream in(path);
    for (std::string name; std::getline(in, name, '/');) names.push_back(name);
    // getline gives no piece after a final '/', so "bg/" would pass as "bg"; the added empty name
    // makes the walk refuse it.
    if (!path.empty() && path.back() == '/') names.emplace_back();
    return names;
}

}  // namespace

std::string nodeLineFault(const engine::LayoutDocument& document, const NodeLine& line) {
    const std::string where = line.layout + ": " + line.path + " (" + line.kind + ")";
    const auto kind = engine::layoutNodeTypeNamed(line.kind);
    if (!kind) return where + ": no layout node kind is called " + line.kind;

    const engine::LayoutNodeDesc* node = &document.root;
    std::string walked;
    for (const std::string& name : splitPath(line.path)) {
        if (name.empty()) return where + ": the path has an empty name";
        walked += walked.empty() ? name : "/" + name;
        const engine::LayoutNodeDesc* found = nullptr;
        // The search goes on after a match so that a second sibling of the same name is noticed.
        for (const auto& child : node->children) {
            if (child.name != name) continue;
            if (found) return where + ": more than one node is called " + walked;
            found = &child;
        }
        if (!found) return where + ": no node " + walked;
        node = found;
    }
    if (node == &document.root) return where + ": the path is empty";
    if (node->type != *kind)
        return where + ": the node is a " + std::string(engine::layoutNodeTypeName(node->type));
    return {};
}

}  // namespace assets_test
