/*
 * Resolves a path of names to a node by walking down from a root, one name per step. The string
 * and list overloads turn their input into a vector of names and hand it to the vector overload,
 * which does the walk and logs a miss. Scroll views are unwrapped by a cast, so their inner
 * container takes up no step in a path.
 */
#include "engine/widgets/layout_lookup.h"

#include <deque>

#include "engine/base/log.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

std::string joined(const std::vector<std::string>& path) {
    std::string text;
    for (const auto& name : path) {
        if (!text.empty()) text += '/';
        text += name;
    }
    return text;
}

const std::vector<Node*>& childrenOf(const Node* parent) {
    if (const auto* scroll = dynamic_cast<const ScrollView*>(parent)) {
        return scroll->getInnerContainer()->getChildren();
    }
    return parent->getChildren();
}

// The nearest node of that name strictly under root, breadth first.
Node* nearestNamed(const Node* root, const std::string& name) {
    // The queue holds nodes whose children are still to be checked, so a shallower match wins over
    // a deeper one. The root's own name is not compared.
    std::deque<const Node*> queue{root};
    while (!queue.empty()) {
        const Node* parent = queue.front();
        queue.pop_front();
        for (Node* child : childrenOf(parent)) {
            if (child->getName() == name) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> splitNodePath(std::string_view path) {
    std::vector<std::string> names;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (!name.empty()) names.emplace_back(name);
        // npos + 1 would wrap to 0 and remove nothing, so the last name has to leave the loop
        // here.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

Node* childNamed(const Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (const auto* scroll = dynamic_cast<const ScrollView*>(parent)) {
        return scroll->getChildByName(name);
    }
    return parent->getChildByName(name);
}

Node* findNodeByPath(const Node* root, const std::vector<std::string>& path, PathStart start) {
    if (!root || path.empty()) return nullptr;
    const Node* node = nullptr;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool loose = i == 0 && start == PathStart::anywhere;
        // The first match is final: if the nearest "bg" has no child "startButton", a farther "bg"
        // is not tried.
        node = loose ? nearestNamed(root, path[i]) : childNamed(i == 0 ? root : node, path[i]);
        if (!node) {
            logMissingAsset("layout node", joined(path));
            return nullptr;
        }
    }
    return const_cast<Node*>(node);
}

Node* findNodeByPath(const Node* root, std::initializer_list<std::string> path, PathStart start) {
    return findNodeByPath(root, std::vector<std::string>(path), start);
}

Node* findNodeByPath(const Node* root, std::string_view path, PathStart start) {
    return findNodeByPath(root, splitNodePath(path), start);
}

void logWrongNodeKind(const std::vector<std::string>& path) {
    log("layout node %s is not of the kind asked for", joined(path).c_str());
}

}  // namespace engine
