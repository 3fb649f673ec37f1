/*
 * Builds a toast as a small tree, with the layer holding the picture and the picture holding the
 * text, and starts its animation during set-up. Picture and text each run their own timed sequence
 * with equal durations. The picture's sequence ends by removing the whole layer, so whoever shows
 * the toast need not take it down.
 */
#include "game/core/message_dialog_layer.h"

#include "engine/actions/actions.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/label.h"
#include "engine/scene/scene_runner.h"

MessageDialogLayer* MessageDialogLayer::create(const std::string& text) {
    return engine::createObject<MessageDialogLayer>(text);
}

bool MessageDialogLayer::init(const std::string& text) {
    if (!engine::Layer::init()) return false;

    engine::Label* label = engine::Label::createWithTTF(text, kFontFile, kFontSize);
    if (!label) return false;
    label->setWidth(kTextWidth);
    label->setHorizontalAlignment(engine::TextHAlignment::center);
    label->setName(kTextName);

    // Without its picture (missing from the package, already logged) the toast still shows its
    // text rather than hiding the message.
    engine::Sprite* background = engine::createSpriteFromFile(kBackgroundFile);
    if (!background) background = engine::Sprite::create();
    if (!background) return false;
    background->setName(kBackgroundName);
    background->setAnchorPoint({0.5f, 0.5f});

    // The text is a child of the picture, so half the picture's size is its centre in the
    // picture's own coordinates.
    const engine::Size backgroundSize = background->getContentSize();
    label->setPosition(backgroundSize.width / 2, backgroundSize.height / 2);
    label->setOpacity(0);
    background->addChild(label);

    background->setOpacity(0);
    // The picture grows from half size to 1.0 while it fades in.
    background->setScale(kStartScale);
    addChild(background);
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    background->setPosition(window.width / 2, window.height / 2);

    // The spawn runs fade and scale together, so they count once: 0.3 + 0.8 + 0.3 = 1.4 seconds.
    // The removal must stay last, or the fade out would be cut off.
    background->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::FadeIn::create(kPopSeconds), engine::ScaleTo::create(kPopSeconds, 1.0f)}),
        engine::Delay::create(kStaySeconds),
        engine::FadeOut::create(kPopSeconds),
        engine::CallFunc::create([this] { removeFromParent(true); }),
    }));
    // Must keep the picture's durations to stay in step with it. It needs no scaling, which comes
    // from the parent, and no removal.
    label->runAction(engine::Sequence::create({
        engine::FadeIn::create(kPopSeconds),
        engine::Delay::create(kStaySeconds),
        engine::FadeOut::create(kPopSeconds),
    }));
    return true;
}
