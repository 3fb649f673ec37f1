/*
 * Keeps three pictures and picks one at each draw from the enabled and highlighted flags of the
 * widget. All loading goes through pictureRef, which turns a name and a type into a reference.
 * Loading the normal picture may also resize the button through adaptSize, as long as
 * sizeFromPicture_ is true. Cloning makes an empty button and then copies the pictures and that
 * flag.
 */
#include "engine/widgets/button.h"

namespace engine {

PictureRef pictureRef(const std::string& name, Widget::TextureResType type) {
    if (name.empty()) return {};
    return type == Widget::TextureResType::frame ? PictureRef::frame(name) : PictureRef::file(name);
}

Button* Button::create() {
    return createObject<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

// A layout or caller can still change the touch flag and the centre anchor afterwards.
bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadPictures(pictureRef(normal, type), pictureRef(pressed, type), pictureRef(disabled, type));
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_.load(pictureRef(name, type));
    adaptSize();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_.load(pictureRef(name, type));
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_.load(pictureRef(name, type));
}

void Button::loadPictures(const PictureRef& normal, const PictureRef& pressed,
                          const PictureRef& disabled) {
    normal_.load(normal);
    pressed_.load(pressed);
    disabled_.load(disabled);
    adaptSize();
}

void Button::setContentSize(Size size) {
    // From here on, loading another normal picture leaves the size alone.
    sizeFromPicture_ = false;
    Widget::setContentSize(size);
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    // With true, the button returns at once to the normal picture's size; with false, it keeps its
    // present size.
    sizeFromPicture_ = ignore;
    adaptSize();
}

void Button::adaptSize() {
    // Calls the Widget version on purpose: the override in this class would clear
    // sizeFromPicture_, and later pictures would no longer set the size.
    if (sizeFromPicture_ && !normal_.empty()) Widget::setContentSize(normal_.size());
}

Button::State Button::getState() const {
    // Disabled wins over highlighted, so a disabled button never reports pressed.
    if (!isEnabled()) return State::disabled;
    return isHighlighted() ? State::pressed : State::normal;
}

const Picture& Button::pictureFor(State state) const {
    if (state == State::disabled && !disabled_.empty()) return disabled_;
    if (state == State::pressed && !pressed_.empty()) return pressed_;
    return normal_;
}

void Button::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                  Color3B color) {
    Size size = getContentSize();
    pictureFor(getState())
        .draw(canvas, world, Rect(0, 0, size.width, size.height),
              {color.r, color.g, color.b, opacity});
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

void Button::copySpecialProperties(const Widget& model) {
    // The cast is unchecked, so the model must be a Button.
    const auto& other = static_cast<const Button&>(model);
    normal_ = other.normal_;
    pressed_ = other.pressed_;
    disabled_ = other.disabled_;
    sizeFromPicture_ = other.sizeFromPicture_;
}

}  // namespace engine
