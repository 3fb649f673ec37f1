#pragma once
// A check box: a box picture with a cross drawn over it while selected. A touch that ends on it
// toggles it and reports selected or unselected; setting the state by hand reports nothing.

#include <functional>
#include <string>

#include "engine/resources/picture.h"
#include "engine/widgets/widget.h"

namespace engine {

class CheckBox : public Widget {
public:
    enum class EventType { selected, unselected };
    using EventCallback = std::function<void(Object* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& box, const std::string& cross,
                            TextureResType type = TextureResType::file);
    bool init() override;

    void loadPictures(const PictureRef& box, const PictureRef& cross, const PictureRef& disabled);
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void setContentSize(Size size) override;

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void releaseUpEvent() override;

private:
    Picture box_;
    Picture cross_;
    Picture disabled_;
    bool selected_ = false;
    bool sizeFromPicture_ = true;
    EventCallback eventCallback_;
};

}  // namespace engine
