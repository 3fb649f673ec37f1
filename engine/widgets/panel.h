#pragma once
// A container widget: an optional background colour and picture, optional clipping of its
// children to its content box.

#include <string>

#include "engine/resources/picture.h"
#include "engine/widgets/widget.h"

namespace engine {

class Panel : public Widget {
public:
    static Panel* create();
    bool init() override;

    void setBackGroundColor(Color3B color) { backgroundColor_ = color; }
    Color3B getBackGroundColor() const { return backgroundColor_; }
    // 0 draws no fill.
    void setBackGroundColorOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::file);
    void setBackGroundPicture(const PictureRef& picture) { background_.load(picture); }

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    Color3B backgroundColor_ = Color3B::black();
    std::uint8_t backgroundOpacity_ = 0;
    Picture background_;
};

}  // namespace engine
