// The end of a level: the out-of-steps dialog and its three answers when the steps run out, and
// when the goals are met the bonus sequence (banner, specials fired, the steps left turned into
// shots that make special monsters, those fired in pairs) that ends in the level-won dialog.

#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/scene_runner.h"
#include "game/board/base_game.h"
#include "game/board/board_effects.h"
#include "game/board/board_grid.h"
#include "game/core/geometry_helpers.h"
#include "game/core/manager.h"
#include "game/hud/failure_tip_dialog_layer.h"
#include "game/hud/function_layer.h"
#include "game/hud/game_over_layer.h"
#include "game/hud/win_game_layer.h"

namespace {

// The bonus banner: its text grows in over a yellow beam, stays, and fades under a second beam.
constexpr const char* kBonusBannerFrame = "effect_text_bonustime.png";
constexpr float kBonusBannerHeight = 0.55f;
constexpr float kBonusBannerScale = 0.9f;
constexpr float kBonusBannerInSeconds = 0.5f;
constexpr float kBonusBannerStaySeconds = 1.5f;
constexpr float kBonusBeamScale = 2.0f;

}  // namespace

void BaseGame::lostGame() {
    FailureTipDialogLayer* dialog = FailureTipDialogLayer::create(functionLayer->getRetainTasks());
    if (!dialog) return;
    addChild(dialog, kLevelDialogZOrder);
    // Paid for: play goes on, and the next shortage opens a new dialog.
    dialog->buyStepCallback = [this] {
        isLost = false;
        functionLayer->addFiveStep();
    };
    // Short of diamonds: the shop opens above the dialog, which stays.
    dialog->buyDiamondCallback = [this] { openDiamondShop(); };
    dialog->quitCallback = [this] {
        unscheduleUpdate();
        GameOverLayer* over = GameOverLayer::create();
        if (over) addChild(over, kLevelDialogZOrder);
    };
}

// --- The goals are met: the bonus sequence -------------------------------------------------------

void BaseGame::winGameSkillShoot() {
    const std::vector<RowCol> specials = removableSpecialCells();
    const engine::Action* banner = boardNode->getActionByTag(kBonusBannerActionTag);
    BonusSequence sequence;
    sequence.isBonusPhase = isBonusPhase;
    sequence.bannerRunning = banner && !banner->isDone();
    sequence.bonusSteps = bonusSteps;
    sequence.removableSpecials = static_cast<int>(specials.size());
    sequence.pendingCollects = pendingCollects;
    switch (nextBonusStep(sequence)) {
        case BonusStep::skipBanner:
            isBonusPhase = true;
            break;
        case BonusStep::waitForBanner:
            break;
        case BonusStep::showBanner:
            showBonusBanner();
            break;
        case BonusStep::fireSpecials:
            for (RowCol cell : specials) fireBonusSpecial(cell);
            state = BoardState::eliminating;
            break;
        case BonusStep::shoot:
            launchBonusShots();
            break;
        case BonusStep::firePair:
            for (std::size_t i = 0; i < specials.size() && i < kBonusSpecialsPerCall; ++i) {
                fireBonusSpecial(specials[i]);
                state = BoardState::eliminating;
            }
            break;
        case BonusStep::win:
            winGame();
            break;
    }
}

void BaseGame::showBonusBanner() {
    Manager::playSoundEffect(QXSoundEffect::bonusTime);
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    const engine::Vec2 centre{window.width / 2, kBonusBannerHeight * window.height};
    auto addBeam = [this, centre] {
        engine::Sprite* beam = BoardEffects::createEffectHorVer(centre, true, QXBlockType::yellow);
        if (!beam) return;
        beam->setScale(kBonusBeamScale);
        boardNode->addChild(beam, kBoardEffectZOrder);
    };
    if (engine::Sprite* text = engine::createSpriteFromFrameName(kBonusBannerFrame)) {
        text->setPosition(centre);
        text->setScale(0);
        text->setOpacity(0);
        boardNode->addChild(text, kBoardEffectZOrder);
        addBeam();
        text->runAction(engine::Sequence::create({
            engine::Spawn::create({
                engine::ScaleTo::create(kBonusBannerInSeconds, kBonusBannerScale),
                engine::FadeIn::create(kBonusBannerInSeconds),
            }),
            engine::Delay::create(kBonusBannerStaySeconds),
            engine::CallFunc::create(addBeam),
            engine::FadeOut::create(kBonusBannerInSeconds),
            engine::RemoveSelf::create(),
        }));
    }
    engine::Action* bannerTimer = engine::Sequence::create({
        engine::Delay::create(kBonusBannerSeconds),
        engine::CallFunc::create([this] { isBonusPhase = true; }),
    });
    bannerTimer->setTag(kBonusBannerActionTag);
    boardNode->runAction(bannerTimer);
}

void BaseGame::fireBonusSpecial(RowCol cell) {
    // The preview only sets the temp skills of the specials its lines reach; its markers go at
    // once. previewHitMonsters stays filled for the whole sequence, so each special is expanded
    // once.
    createUnitFunctionSkillBg(cell);
    deleteBlock(cell, 0, true);
    removeSKillBg();
}

void BaseGame::launchBonusShots() {
    const std::vector<RowCol> targets = drawBonusShotTargets(bonusSteps);
    bonusSteps = 0;
    // With no monster to link on the board the shots are skipped, and the board, with nothing
    // to settle, stays ready for the next step of the sequence.
    if (targets.empty()) return;
    state = BoardState::eliminating;
    isShooting = true;
    bonusShotsInFlight = static_cast<int>(targets.size());
    const engine::Vec2 origin = convertToNodeSpace(bonusShotOrigin);
    for (std::size_t k = 0; k < targets.size(); ++k) {
        engine::RefPtr<Monster> target(getBlock(targets[k]));
        const engine::Vec2 position = getDefaultPos(targets[k]);
        engine::Sprite* arrow =
            BoardEffects::createWinGameShootArrowEffect(origin, GetAngleOffset(position - origin));
        if (!arrow) {
            winGameShootCallFunc(target.get());
            continue;
        }
        arrow->setVisible(false);
        addChild(arrow, kLayerEffectZOrder);
        arrow->runAction(engine::Sequence::create({
            engine::Delay::create(static_cast<float>(k) * kBonusShotIntervalSeconds),
            engine::CallFunc::create([arrow] {
                arrow->setVisible(true);
                Manager::playSoundEffect(QXSoundEffect::winGameShoot);
            }),
            engine::MoveTo::create(kBonusShotFlightSeconds, position),
            engine::CallFunc::create([this, target] { winGameShootCallFunc(target.get()); }),
            engine::RemoveSelf::create(),
        }));
    }
}

void BaseGame::winGameShootCallFunc(Monster* monster) {
    const bool ver = engine::Random::intInRange(0, 1) == 1;
    functionLayer->reduceStepNumber();
    monster->setSkill(ver ? QXBlockSkillType::ver : QXBlockSkillType::hor);
    monster->setLocalZOrder(kSkillMonsterZOrder);
    // The sequence goes on once the last shot has landed.
    if (--bonusShotsInFlight <= 0) {
        bonusShotsInFlight = 0;
        isShooting = false;
    }
}

void BaseGame::winGame() {
    unscheduleUpdate();
    if (WinGameLayer* won =
            WinGameLayer::create(functionLayer->getScore(), functionLayer->getStarNumber())) {
        addChild(won, kLevelDialogZOrder);
    }
}

void BaseGame::winGameReleaseSkill() {
    const std::vector<RowCol> specials = removableSpecialCells();
    if (!specials.empty()) fireBonusSpecial(specials.front());
    state = BoardState::falling;
}
