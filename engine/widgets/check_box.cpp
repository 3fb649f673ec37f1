/*
 * Draws a box, or the disabled picture in its place, with the cross on top while selected. The box
 * picture alone decides the size, until setContentSize is called. releaseUpEvent flips the state,
 * tells the listener and then runs the Widget handling.
 */
#include "engine/widgets/check_box.h"

#include "engine/widgets/button.h"

namespace engine {

CheckBox* CheckBox::create() {
    return createObject<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& box, const std::string& cross, TextureResType type) {
    CheckBox* checkBox = create();
    if (checkBox) checkBox->loadPictures(pictureRef(box, type), pictureRef(cross, type), {});
    return checkBox;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void CheckBox::loadPictures(const PictureRef& box, const PictureRef& cross,
                            const PictureRef& disabled) {
    box_.load(box);
    cross_.load(cross);
    disabled_.load(disabled);
    // The Widget version leaves sizeFromPicture_ true, so the next box picture can resize again.
    if (sizeFromPicture_ && !box_.empty()) Widget::setContentSize(box_.size());
}

void CheckBox::setContentSize(Size size) {
    sizeFromPicture_ = false;
    Widget::setContentSize(size);
}

void CheckBox::releaseUpEvent() {
    // Flipped before the callback, so isSelected() already gives the new state there.
    selected_ = !selected_;
    // Keeps the box alive if the callback drops the last other reference; the Widget call below
    // still needs it.
    RefPtr<CheckBox> keep(this);
    if (eventCallback_) {
        // Runs a copy, because the callback may replace eventCallback_ while it is running.
        EventCallback callback = eventCallback_;
        callback(this, selected_ ? EventType::selected : EventType::unselected);
    }
    Widget::releaseUpEvent();
}

void CheckBox::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                    Color3B color) {
    Size size = getContentSize();
    Rect dest(0, 0, size.width, size.height);
    Color4B tint{color.r, color.g, color.b, opacity};
    const Picture& box = !isEnabled() && !disabled_.empty() ? disabled_ : box_;
    box.draw(canvas, world, dest, tint);
    if (selected_) cross_.draw(canvas, world, dest, tint);
}

Widget* CheckBox::createCloneInstance() const {
    return CheckBox::create();
}

void CheckBox::copySpecialProperties(const Widget& model) {
    const auto& other = static_cast<const CheckBox&>(model);
    box_ = other.box_;
    cross_ = other.cross_;
    disabled_ = other.disabled_;
    selected_ = other.selected_;
    sizeFromPicture_ = other.sizeFromPicture_;
    // A clone reports to the same listener, with itself as sender.
    eventCallback_ = other.eventCallback_;
}

}  // namespace engine
