#include "engine/widgets/layout_lookup.h"

#include "engine/base/log.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

std::string joined(std::initializer_list<std::string> path) {
    std::string text;
    for (const auto& name : path) {
        if (!text.empty()) text += '/';
        text += name;
    }
    return text;
}

}  // namespace

Node* childNamed(const Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (const auto* scroll = dynamic_cast<const ScrollView*>(parent)) {
        return scroll->getChildByName(name);
    }
    return parent->getChildByName(name);
}

Node* findNodeByPath(const Node* root, std::initializer_list<std::string> path) {
    const Node* node = root;
    for (const auto& name : path) {
        node = childNamed(node, name);
        if (!node) {
            logMissingAsset("layout node", joined(path));
            return nullptr;
        }
    }
    return const_cast<Node*>(node);
}

void logWrongNodeKind(std::initializer_list<std::string> path) {
    log("layout node %s is not of the kind asked for", joined(path).c_str());
}

}  // namespace engine
