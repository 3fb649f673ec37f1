#pragma once
// The view: the window (or headless frame) the scene runner shows its scenes in. The platform
// makes one before the application launches; a program started without one makes its own and
// hands it to the scene runner. Its frame size is in pixels; the scene runner stretches its
// design resolution onto it.

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace engine {

// How a design resolution is fitted to the frame. Only exact fit exists: the design area is
// stretched over the whole frame in both directions, and the aspect ratio is not kept.
enum class ResolutionPolicy { exactFit = 0 };

// The bits of the drawing surface the program asks for, before the view is made.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    constexpr bool operator==(const ContextAttributes&) const = default;
};

class View : public Object {
public:
    static constexpr float kDefaultWidth = 720;
    static constexpr float kDefaultHeight = 1280;

    static View* create(const std::string& title);
    static View* create(const std::string& title, Size frameSize);
    bool init(const std::string& title, Size frameSize);

    const std::string& getTitle() const { return title_; }
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }

    // What the program asked for; the platform reads it when it makes its surface.
    static void setContextAttributes(const ContextAttributes& attributes);
    static ContextAttributes getContextAttributes();

private:
    std::string title_;
    Size frameSize_{kDefaultWidth, kDefaultHeight};
};

}  // namespace engine
