#pragma once
// A bar that shows a share of its picture: `percent` (clamped to 0..100) of its width, from the
// left edge or from the right edge.

#include <string>

#include "engine/resources/picture.h"
#include "engine/widgets/widget.h"

namespace engine {

class LoadingBar : public Widget {
public:
    enum class Direction { left, right };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::file,
                              float percent = 0);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::file);
    void loadPicture(const PictureRef& picture);
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setContentSize(Size size) override;

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    Picture picture_;
    float percent_ = 100;
    Direction direction_ = Direction::left;
    bool sizeFromPicture_ = true;
};

}  // namespace engine
