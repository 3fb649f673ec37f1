/*
 * Loads one picture, by name or by reference, and draws it over the content rectangle. Both ways
 * of loading end in loadPicture, which also sets the size until setContentSize fixes it.
 */
#include "engine/widgets/image_view.h"

#include "engine/widgets/button.h"

namespace engine {

ImageView* ImageView::create() {
    return createObject<ImageView>();
}

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    ImageView* image = create();
    if (image) image->loadTexture(name, type);
    return image;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    loadPicture(pictureRef(name, type));
}

void ImageView::loadPicture(const PictureRef& picture) {
    picture_.load(picture);
    // An empty picture leaves the old size. The Widget version is called because the override
    // below would clear sizeFromPicture_.
    if (sizeFromPicture_ && !picture_.empty()) Widget::setContentSize(picture_.size());
}

void ImageView::setContentSize(Size size) {
    sizeFromPicture_ = false;
    Widget::setContentSize(size);
}

void ImageView::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                     Color3B color) {
    Size size = getContentSize();
    picture_.draw(canvas, world, Rect(0, 0, size.width, size.height),
                  {color.r, color.g, color.b, opacity});
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget& model) {
    const auto& other = static_cast<const ImageView&>(model);
    picture_ = other.picture_;
    // Copied too, so a clone with a fixed size does not resize when it loads another picture.
    sizeFromPicture_ = other.sizeFromPicture_;
}

}  // namespace engine
