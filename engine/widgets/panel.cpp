/*
 * Draws a colour fill and then a picture over the same content box, both tinted by the colour and
 * opacity handed to draw. The fill is skipped at background opacity 0, while the picture is drawn
 * regardless of that value.
 */
#include "engine/widgets/panel.h"

#include "engine/scene/canvas.h"
#include "engine/widgets/button.h"

namespace engine {

Panel* Panel::create() {
    return createObject<Panel>();
}

bool Panel::init() {
    return Widget::init();
}

void Panel::setBackGroundImage(const std::string& name, TextureResType type) {
    background_.load(pictureRef(name, type));
}

void Panel::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                 Color3B color) {
    Size size = getContentSize();
    Rect whole(0, 0, size.width, size.height);
    if (backgroundOpacity_ > 0) {
        // Each product is computed as int, so 255 * 255 does not overflow, and dividing by 255
        // brings it back into byte range: 200 tinted by 128 gives 100, and 255 leaves a channel
        // unchanged.
        canvas.fillRect(whole, world,
                        {static_cast<std::uint8_t>(backgroundColor_.r * color.r / 255),
                         static_cast<std::uint8_t>(backgroundColor_.g * color.g / 255),
                         static_cast<std::uint8_t>(backgroundColor_.b * color.b / 255),
                         static_cast<std::uint8_t>(backgroundOpacity_ * opacity / 255)});
    }
    background_.draw(canvas, world, whole, {color.r, color.g, color.b, opacity});
}

Widget* Panel::createCloneInstance() const {
    return Panel::create();
}

void Panel::copySpecialProperties(const Widget& model) {
    const auto& other = static_cast<const Panel&>(model);
    backgroundColor_ = other.backgroundColor_;
    backgroundOpacity_ = other.backgroundOpacity_;
    background_ = other.background_;
}

}  // namespace engine
