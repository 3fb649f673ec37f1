/*
 * Draws a picture cut off at a share of the bar's width. Loading a picture also sizes the bar to
 * it, until a caller sets a size; from then on pictures are stretched over that size. Drawing
 * reads the stored percent and direction afresh each time, so the setters need no further step.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/canvas.h"
#include "engine/widgets/button.h"

namespace engine {

LoadingBar* LoadingBar::create() {
    return createObject<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(name, type);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    loadPicture(pictureRef(name, type));
}

void LoadingBar::loadPicture(const PictureRef& picture) {
    picture_.load(picture);
    // The qualified call skips this class's override, which would clear sizeFromPicture_ and stop
    // later pictures from setting the size.
    if (sizeFromPicture_ && !picture_.empty()) Widget::setContentSize(picture_.size());
}

void LoadingBar::setPercent(float percent) {
    // A NaN would poison every later draw; it reads as empty.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::setContentSize(Size size) {
    sizeFromPicture_ = false;
    Widget::setContentSize(size);
}

void LoadingBar::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                      Color3B color) {
    if (percent_ <= 0 || picture_.empty()) return;
    Size size = getContentSize();
    Rect whole(0, 0, size.width, size.height);
    Color4B tint{color.r, color.g, color.b, opacity};
    if (percent_ >= 100) {
        picture_.draw(canvas, world, whole, tint);
        return;
    }
    // A width of 200 at 25 percent shows 50 units: x 0 to 50 from the left, 150 to 200 from the
    // right.
    float shown = size.width * percent_ / 100;
    Rect part(direction_ == Direction::left ? 0 : size.width - shown, 0, shown, size.height);
    canvas.beginStencil(false, 0);
    canvas.fillRect(part, world, {255, 255, 255, 255});
    canvas.beginClippedContent();
    // Drawn over the whole box and cut by the stencil, so the picture keeps its scale as the
    // percent changes.
    picture_.draw(canvas, world, whole, tint);
    canvas.endClip();
}

Widget* LoadingBar::createCloneInstance() const {
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget& model) {
    const auto& other = static_cast<const LoadingBar&>(model);
    picture_ = other.picture_;
    percent_ = other.percent_;
    direction_ = other.direction_;
    sizeFromPicture_ = other.sizeFromPicture_;
}

}  // namespace engine
