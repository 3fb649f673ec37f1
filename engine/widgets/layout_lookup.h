#pragma once
// Finding nodes of a layout tree by a name path, with a cast to the kind expected: the engine's
// one meaning of a path such as "bg/startButton", for the game and its tests alike.
//
// A path is a list of names, written either {"bg", "startButton"} or "bg/startButton". By
// default it is an exact chain: the first name is a direct child of the root, each further name
// a direct child of the node before. Scroll views are searched through their inner container, as
// their children are kept there. PathStart::anywhere loosens only the first name: the nearest
// node of that name anywhere under the root (breadth first), which suits a test that looks into
// a running scene without spelling out its layers.
//
// A lookup that finds nothing returns nullptr and logs one line, "missing asset: layout node
// bg/startButton", naming the whole path; a node of another kind than asked for also reads as
// nullptr, with its own line.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

enum class PathStart {
    child,     // the first name is a direct child of the root
    anywhere,  // the first name is the nearest node of that name under the root, breadth first
};

// "a/b/c" as {"a", "b", "c"}; empty names (doubled or outer slashes) are dropped.
std::vector<std::string> splitNodePath(std::string_view path);

// The direct child of that name (inside a scroll view's container), or nullptr; logs nothing.
Node* childNamed(const Node* parent, const std::string& name);
template <class T>
T* childNamed(const Node* parent, const std::string& name) {
    return dynamic_cast<T*>(childNamed(parent, name));
}

// The node at the end of the path from `root`, or nullptr with one missing-asset line. An empty
// path finds nothing.
Node* findNodeByPath(const Node* root, const std::vector<std::string>& path,
                     PathStart start = PathStart::child);
Node* findNodeByPath(const Node* root, std::initializer_list<std::string> path,
                     PathStart start = PathStart::child);
Node* findNodeByPath(const Node* root, std::string_view path, PathStart start = PathStart::child);

// findNodeByPath cast to T; a node of another kind is nullptr and logs that it is not a T.
template <class T>
T* findByPath(const Node* root, std::initializer_list<std::string> path,
              PathStart start = PathStart::child);
template <class T>
T* findByPath(const Node* root, std::string_view path, PathStart start = PathStart::child);

void logWrongNodeKind(const std::vector<std::string>& path);

template <class T>
T* castFoundNode(Node* node, const std::vector<std::string>& path) {
    if (!node) return nullptr;
    T* cast = dynamic_cast<T*>(node);
    if (!cast) logWrongNodeKind(path);
    return cast;
}

template <class T>
T* findByPath(const Node* root, std::initializer_list<std::string> path, PathStart start) {
    const std::vector<std::string> names(path);
    return castFoundNode<T>(findNodeByPath(root, names, start), names);
}

template <class T>
T* findByPath(const Node* root, std::string_view path, PathStart start) {
    const std::vector<std::string> names = splitNodePath(path);
    return castFoundNode<T>(findNodeByPath(root, names, start), names);
}

}  // namespace engine
