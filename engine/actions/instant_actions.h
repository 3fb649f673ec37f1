#pragma once
// Actions that do one thing on their first tick and take no time.

#include <functional>

#include "engine/actions/finite_action.h"
#include "engine/base/geometry.h"

namespace engine {

// Runs a closure; again on every round of a repeat. The target is kept alive while it runs.
class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> callback);
    // The closure gets the node the action runs on.
    static CallFunc* create(std::function<void(Node*)> callback);
    bool init(std::function<void()> callback);
    bool init(std::function<void(Node*)> callback);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    std::function<void()> callback_;
    std::function<void(Node*)> nodeCallback_;
};

class Show : public InstantAction {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override;

protected:
    void execute() override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;

protected:
    void execute() override;
};

class ToggleVisibility : public InstantAction {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    ToggleVisibility* clone() const override;

protected:
    void execute() override;
};

// Sets the position at once.
class Place : public InstantAction {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    Place* clone() const override;

protected:
    void execute() override;

private:
    Vec2 position_;
};

// Removes the target from its parent; with cleanup (the default) every action, schedule and
// listener of its subtree stops, this action's sequence included.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override;

protected:
    void execute() override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
