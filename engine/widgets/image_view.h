/*
 * Declares the picture widget; loadTexture takes a name and a type, loadPicture a ready reference
 * such as a layout holds.
 */
#pragma once
// A widget showing one picture, stretched over its content size (the picture's size unless set).

#include <string>

#include "engine/resources/picture.h"
#include "engine/widgets/widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::file);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::file);
    void loadPicture(const PictureRef& picture);
    const Picture& picture() const { return picture_; }
    void setContentSize(Size size) override;

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    Picture picture_;
    // True until setContentSize is called. No setter turns it back on; only copying from a model
    // whose flag is true does.
    bool sizeFromPicture_ = true;
};

}  // namespace engine
