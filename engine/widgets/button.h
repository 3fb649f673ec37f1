#pragma once
// A button with normal, pressed and disabled pictures. Its content size follows the normal
// picture unless one was set; the picture drawn is stretched over it.

#include <string>

#include "engine/resources/picture.h"
#include "engine/widgets/widget.h"

namespace engine {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::file);
    bool init() override;

    // An empty name keeps that picture unset (the normal picture stands in for it).
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::file);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::file);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::file);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::file);
    // Layout files give pictures as references.
    void loadPictures(const PictureRef& normal, const PictureRef& pressed,
                      const PictureRef& disabled);

    // Sizes set by hand stick; otherwise the normal picture's size is used.
    void setContentSize(Size size) override;
    void ignoreContentAdaptWithSize(bool ignore);

    // Which picture is shown now.
    enum class State { normal, pressed, disabled };
    State getState() const;
    const Picture& pictureFor(State state) const;

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    void adaptSize();
    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    bool sizeFromPicture_ = true;
};

PictureRef pictureRef(const std::string& name, Widget::TextureResType type);

}  // namespace engine
