#pragma once
// Small helpers for the core tests: an action that runs a call-back when its time is up, a node
// that writes what happens to it into a trace, and a canvas that records what is drawn.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/texture.h"
#include "engine/scene/action.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"

namespace engine::test {

// Lasts `duration` seconds, then calls `onDone(target)` inside the action step and finishes.
// A duration of 0 finishes on the first tick.
class CallbackAfter : public Action {
public:
    static CallbackAfter* create(double duration, std::function<void(Node*)> onDone) {
        auto* action = new CallbackAfter();
        action->duration_ = duration;
        action->onDone_ = std::move(onDone);
        action->autorelease();
        return action;
    }
    Action* clone() const override { return create(duration_, onDone_); }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
        done_ = false;
    }
    bool step(double& dt) override {
        ++ticks;
        elapsed_ += dt;
        if (elapsed_ + 1e-9 < duration_) {
            dt = 0;
            return false;
        }
        dt = elapsed_ - duration_;
        done_ = true;
        if (onDone_) onDone_(getTarget());
        return true;
    }
    bool isDone() const override { return done_; }
    double getDuration() const override { return duration_; }

    int ticks = 0;

private:
    double duration_ = 0;
    double elapsed_ = 0;
    bool done_ = false;
    std::function<void(Node*)> onDone_;
};

// Never finishes.
inline CallbackAfter* endless() {
    return CallbackAfter::create(1e12, nullptr);
}

// Writes "<name> enter", "<name> exit", "<name> update" into a shared trace.
class TracingNode : public Node {
public:
    static TracingNode* create(std::vector<std::string>* trace, const std::string& name) {
        auto* node = new TracingNode();
        node->trace_ = trace;
        node->setName(name);
        node->autorelease();
        return node;
    }
    void onEnter() override {
        trace_->push_back(getName() + " enter");
        Node::onEnter();
    }
    void onExit() override {
        trace_->push_back(getName() + " exit");
        Node::onExit();
    }
    void cleanup() override {
        trace_->push_back(getName() + " cleanup");
        Node::cleanup();
    }
    void update(float) override {
        trace_->push_back(getName() + " update");
        if (onUpdate) onUpdate(this);
    }
    std::function<void(TracingNode*)> onUpdate;

private:
    std::vector<std::string>* trace_ = nullptr;
};

class RecordingCanvas : public Canvas {
public:
    struct Call {
        std::string kind;  // "texture", "fill", "stencil", "content", "end"
        Rect source;
        Rect dest;
        AffineTransform world;
        Color4B color;
        bool inverted = false;
        float threshold = 0;
        const Texture* texture = nullptr;
    };
    void drawTexture(const Texture& texture, const Rect& source, bool, const Rect& dest,
                     const AffineTransform& world, Color4B tint) override {
        calls.push_back({"texture", source, dest, world, tint, false, 0, &texture});
    }
    void fillRect(const Rect& dest, const AffineTransform& world, Color4B color) override {
        calls.push_back({"fill", {}, dest, world, color, false, 0, nullptr});
    }
    void beginStencil(bool inverted, float threshold) override {
        calls.push_back({"stencil", {}, {}, {}, {}, inverted, threshold, nullptr});
    }
    void beginClippedContent() override { calls.push_back({"content", {}, {}, {}, {}}); }
    void endClip() override { calls.push_back({"end", {}, {}, {}, {}}); }

    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.kind);
        return out;
    }
    std::vector<Call> calls;
};

}  // namespace engine::test
