/*
 * Settles the won level while the dialog is being built, then presents the result through actions
 * and a per-frame count-up. init() fills the labels, starts the star and record animations and
 * schedules update(), which raises the shown score until it reaches the final one. The looping
 * sound is tracked by scoreSoundId: startScoreSound() sets it, and update(), onExit() and
 * buttonClick() all end it through stopScoreSound(), which may be called any number of times.
 */
#include "game/hud/win_game_layer.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/object.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/manager.h"
#include "game/hud/restart_heart.h"

namespace {

constexpr QXSoundEffect kStarSounds[] = {QXSoundEffect::winPopupStar1, QXSoundEffect::winPopupStar2,
                                         QXSoundEffect::winPopupStar3};

void setNumber(engine::TextAtlas* label, int n) {
    if (label) label->setString(std::to_string(n));
}

// Shows the node transparent at kStarStartScale times its scale, and returns the shrink and
// fade back to its own scale, for the caller to run after its wait.
engine::FiniteTimeAction* dropIn(engine::Node* node) {
    // The node changes when the action is built, not when it runs, so it waits out its delay
    // visible but fully transparent. Its own scale must be read first: a node at scale 1 is set to
    // 3 and shrinks back to 1.
    const float s = node->getScale();
    node->setScale(WinGameLayer::kStarStartScale * s);
    node->setVisible(true);
    node->setOpacity(0);
    return engine::Spawn::create({engine::ScaleTo::create(WinGameLayer::kStarShrinkSeconds, s),
                                  engine::FadeIn::create(WinGameLayer::kStarShrinkSeconds)});
}

}  // namespace

WinGameLayer* WinGameLayer::create(int score, int stars) {
    return engine::createObject<WinGameLayer>(score, stars);
}

bool WinGameLayer::init(int finalScore, int stars) {
    if (!initDialog(kLayoutFile)) return false;
    shownScore = 0;
    score = finalScore;
    scoreSoundId = kNoSound;
    // showStars() uses the star index to read kStarSounds, which has three entries, so 5 becomes 3
    // and a negative count shows no star.
    stars = std::clamp(stars, 0, 3);
    const int level = Manager::getCurrentRunLevel();

    restartButton = findWidget<engine::Button>("restartButton");
    continueButton = findWidget<engine::Button>("continueButton");
    scoreText = findWidget<engine::TextAtlas>("scoreText");
    setNumber(engine::findByPath<engine::TextAtlas>(rootNode, {"levelText"}), level);
    for (engine::Button* button : {restartButton, continueButton})
        onReleased(button, [this, button] { buttonClick(button); });

    if (auto* light = engine::findByPath<engine::Node>(rootNode, {"bgLightSp"})) {
        // Turns in steps: 15 degrees every 0.2 s make a full turn in 24 steps, or 4.8 s.
        light->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::Delay::create(kLightTurnSeconds),
            engine::CallFunc::create(
                [light] { light->setRotation(light->getRotation() + kLightTurnDegrees); }),
        })));
    }
    showStars(stars);

    settlement = settleWonLevel(level, score, stars);
    // Shows the best score from the settlement's bestScoreBefore, so a new record does not appear
    // here as the old best.
    setNumber(findWidget<engine::TextAtlas>("bestScoreText"), settlement.bestScoreBefore);
    if (settlement.isRecordBroken) showRecordBroken(stars);

    // The count starts with the next updates, while its sound waits for the end of the pop-in.
    scheduleUpdate();
    runPopIn();
    runAction(engine::Sequence::create({
        engine::Delay::create(kPopInSeconds),
        engine::CallFunc::create([this] { startScoreSound(); }),
    }));
    runButtonPulses({continueButton, restartButton});
    Manager::setBackgroundMusicVolume(kLoweredMusicVolume);
    return true;
}

void WinGameLayer::showStars(int stars) {
    for (int i = 0; i < stars; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* star = findWidget<engine::Node>("star_" + n);
        auto* effect = findWidget<engine::Node>("starEffect_" + n);
        if (!star) continue;
        // Must be read before dropIn(), which enlarges the star as soon as it is called. The
        // effect below grows relative to this value, not to its own scale.
        const float s = star->getScale();
        const float wait = kStarDelaySeconds + kStarStaggerSeconds * static_cast<float>(i);
        const QXSoundEffect sound = kStarSounds[i];
        star->runAction(engine::Sequence::create({
            engine::Delay::create(wait),
            dropIn(star),
            engine::CallFunc::create([sound] { Manager::playSoundEffect(sound); }),
        }));
        if (!effect) continue;
        effect->setVisible(false);
        // The effect appears as its star lands: for the second star, the wait of 1.0 s and the
        // shrink of 0.5 s end at 1.5 s, and the effect's delay is 1.0 + 0.5 = 1.5 s.
        effect->runAction(engine::Sequence::create({
            engine::Delay::create(kStarEffectDelaySeconds +
                                  kStarStaggerSeconds * static_cast<float>(i)),
            engine::Show::create(),
            engine::ScaleTo::create(kStarEffectGrowSeconds, s + kStarEffectGrowBy),
            engine::FadeOut::create(kStarEffectFadeSeconds),
            engine::RemoveSelf::create(),
        }));
    }
}

void WinGameLayer::showRecordBroken(int stars) {
    auto* record = findWidget<engine::Node>("breakRecordSp");
    if (!record) return;
    // The mark takes the turn after the last star. With three stars it starts at 0.5 + 0.5 * 3 =
    // 2.0 s, just when the third has landed.
    record->runAction(engine::Sequence::create({
        engine::Delay::create(kStarDelaySeconds + kStarStaggerSeconds * static_cast<float>(stars)),
        dropIn(record),
    }));
}

void WinGameLayer::update(float dt) {
    // Adds the share of the count that belongs to this frame: for a score of 6000, a frame of 0.05
    // s adds 6000 * 0.05 / 3 = 100. The sum is a double because cutting it to an integer each
    // frame would lose the fractions and slow the count.
    shownScore += static_cast<double>(score) * dt / kCountUpSeconds;
    if (shownScore < score) {
        setNumber(scoreText, static_cast<int>(shownScore));
        return;
    }
    // Writes the exact score, since the sum can overshoot it on the last step. A score of 0 comes
    // here on the first update.
    setNumber(scoreText, score);
    // Also on every later frame: a loop started after the count has finished stops at once.
    stopScoreSound();
}

void WinGameLayer::onExit() {
    // A scene change takes the dialog away without a button: the loop must not outlive it.
    stopScoreSound();
    DialogLayer::onExit();
}

void WinGameLayer::startScoreSound() {
    // A pressed button has already stopped the count-up's sound for good.
    if (isClosing() || !isRunning() || scoreSoundId != kNoSound) return;
    // The sound loops, so its id has to be kept: it is the only handle for stopping it.
    scoreSoundId = Manager::playSoundEffect(QXSoundEffect::scoreAppear, true);
}

void WinGameLayer::stopScoreSound() {
    if (scoreSoundId == kNoSound) return;
    Manager::stopSoundEffect(scoreSoundId);
    // Forgetting the id turns further calls into no-ops, which update() relies on once the count
    // is over.
    scoreSoundId = kNoSound;
}

void WinGameLayer::buttonClick(engine::Button* sender) {
    Manager::playSoundEffect(QXSoundEffect::buttonClick);
    stopScoreSound();
    Manager::setBackgroundMusicVolume(1.0f);
    if (sender == restartButton) {
        // The refund has left at least one heart unless the stored count was damaged.
        if (!spendHeartForRestart()) return;
        // Latched only after the heart has been spent, so a refused restart does not mark the
        // dialog as closing.
        latchClose();
        Manager::goScene(Manager::getCurrentRunLevel());
    } else if (sender == continueButton) {
        latchClose();
        Manager::goScene(QXSceneManage::levelSelect);
    }
}
