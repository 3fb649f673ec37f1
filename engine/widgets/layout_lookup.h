#pragma once
// Finding widgets in a layout tree by name, one level at a time, with a cast to the kind
// expected: a node of another kind reads as null. Scroll views are searched through their inner
// container, as their children are kept there.

#include <initializer_list>
#include <string>

#include "engine/scene/node.h"

namespace engine {

// The direct child of that name (inside a scroll view's container), or nullptr; logs nothing.
Node* childNamed(const Node* parent, const std::string& name);
template <class T>
T* childNamed(const Node* parent, const std::string& name) {
    return dynamic_cast<T*>(childNamed(parent, name));
}

// Walks the names from `root`, one level each; nullptr (and "missing asset: layout node a/b")
// when a level is absent or the last node is not a T.
Node* findNodeByPath(const Node* root, std::initializer_list<std::string> path);
template <class T>
T* findByPath(const Node* root, std::initializer_list<std::string> path);

void logWrongNodeKind(std::initializer_list<std::string> path);

template <class T>
T* findByPath(const Node* root, std::initializer_list<std::string> path) {
    Node* node = findNodeByPath(root, path);
    if (!node) return nullptr;
    T* cast = dynamic_cast<T*>(node);
    if (!cast) logWrongNodeKind(path);
    return cast;
}

}  // namespace engine
