/*
 * Turns the board's reports of points, collected items and used moves into counters and shows them
 * on two loaded layouts. init finds the widgets and setNeedGoods then supplies the level's
 * numbers; scoring calls belong after both. Score and goal counts are redrawn when they change,
 * while moves, diamonds and skill stocks are redrawn by update. Completion is a latch,
 * isGoodsComplete, which addScore and addGoods set and runGoodsCompleteCallback reports to the
 * owner.
 */
#include "game/hud/function_layer.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/core/saturating_add.h"
#include "game/hud/hud_rules.h"

namespace {

constexpr const char* kTopLayoutFile = "topGameLayer.csb";
constexpr const char* kBottomLayoutFile = "bottomGameLayer.csb";
constexpr const char* kTopBarName = "topBarSp";
constexpr const char* kBottomBarName = "bottomBarSp";

// Slot i of the bottom layout holds the skill kSlotSkills[i - 1].
constexpr std::array<QXFunctionSkill, 3> kSlotSkills{
    QXFunctionSkill::hammer, QXFunctionSkill::lightning, QXFunctionSkill::bomb};
// Skill slots are hit-tested in this order.
constexpr std::array<QXFunctionSkill, 3> kSkillHitOrder{
    QXFunctionSkill::bomb, QXFunctionSkill::lightning, QXFunctionSkill::hammer};

// Goal panel x positions on the top bar for two goals; one goal takes the middle panel's x,
// three keep the layout's.
constexpr float kTwoGoalsFirstX = 97.0f;
constexpr float kTwoGoalsSecondX = 191.0f;

// Goal icons that are not block pictures, and the scale they show at.
constexpr const char* kIceCubeGoalFrame = "ice_cube_broken_put.png";
constexpr const char* kFrozenGoalFrame = "monster_frozen_put.png";
constexpr const char* kStoneGoalFrame = "stone_put.png";
constexpr float kPutIconScale = 0.67f;
// A block picture sits this far left and down of the icon's layout position.
const engine::Vec2 kBlockIconOffset{-5.0f, -5.0f};

// The warning moves label pulses all the time.
constexpr float kWarnPulseSeconds = 0.5f;
constexpr float kWarnPulseScale = 0.8f;

// A star mark lights: from scale 0 up to 2 while fading in, then down to 1, then its sound.
constexpr float kStarGrowSeconds = 1.0f;
constexpr float kStarGrowScale = 2.0f;
constexpr float kStarSettleSeconds = 0.5f;

// The pop of a goal icon's ghost and of the diamond icon. The goal icons show board pictures
// scaled down by the layout, so their ghost and their reveal pulse grow relative to the icon's
// own scale; the diamond icon stands at scale 1.
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 1.5f;
constexpr std::uint8_t kPopOpacity = 50;

// A goal icon revealed by the goals intro pulses once.
constexpr float kRevealSeconds = 0.3f;
constexpr float kRevealScale = 2.0f;
constexpr std::uint8_t kRevealOpacity = 100;

// The enumeration value doubles as the index into the per-skill widget arrays, so the three skills
// must have the values 0 to 2. QXFunctionSkill::none has no slot and must be sorted out before
// this call.
int slotIndex(QXFunctionSkill skill) {
    return static_cast<int>(skill);
}

// "<prefix><n>", the names of the numbered layout nodes ("needPanel_2", "slotBgSp_3").
std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// The idle squash every skill icon runs a copy of.
engine::Action* makeSkillIconAction() {
    // One round takes 4.7 s: 4 s of rest in two halves and 0.7 s of scaling. It ends at scale 1,
    // where the next round begins.
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.2f, 1.0f),
        engine::Delay::create(2.0f),
        engine::ScaleTo::create(0.25f, 1.3f, 0.8f),
        engine::ScaleTo::create(0.15f, 0.9f, 1.1f),
        engine::ScaleTo::create(0.05f, 1.05f, 0.95f),
        engine::ScaleTo::create(0.05f, 1.0f),
        engine::Delay::create(2.0f),
    }));
}

// A node's anchor in world space.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    // A missing node gives the zero vector, the same answer that stands for an item nothing wants.
    // A node's position is relative to its parent, so it is the parent that converts it.
    if (!node) return engine::Vec2();
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void showNumber(engine::TextAtlas* label, int n) {
    if (label) label->setString(std::to_string(n));
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

FunctionLayer* FunctionLayer::create() {
    return engine::createObject<FunctionLayer>();
}

bool FunctionLayer::init() {
    if (!engine::Layer::init()) return false;
    score = 0;
    isFewStepsWarned = false;
    isGoodsComplete = false;
    initObject();
    return true;
}

// Loads the bars, looks up their widgets and starts the idle animations. findWidgets has to run
// before the rest, which works on the member pointers it fills in.
void FunctionLayer::initObject() {
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    engine::Node* top = engine::loadLayout(kTopLayoutFile);
    engine::Node* bottom = engine::loadLayout(kBottomLayoutFile);
    if (top) {
        // The anchor is the middle of the upper edge, so placing it at the window's height keeps
        // the bar flush with the top for any window size. The bottom bar does the same with its
        // lower edge at y 0.
        top->setAnchorPoint({0.5f, 1.0f});
        top->setPosition(window.width / 2, window.height);
        addChild(top, kTopBarZOrder);
    }
    if (bottom) {
        bottom->setAnchorPoint({0.5f, 0.0f});
        bottom->setPosition(window.width / 2, 0);
        addChild(bottom, kBottomBarZOrder);
    }
    findWidgets(top, bottom);

    if (needScoreLoadingBar) needScoreLoadingBar->setPercent(0);
    if (progressBar) progressBar->setPercent(0);
    showNumber(diamondNumText, Manager::getDiamondNumber());
    showNumber(scoreLabel, 0);

    if (pauseButton) {
        pauseButton->addTouchEventListener(
            [this](engine::Object* sender, engine::Widget::TouchEventType type) {
                buttonClick(sender, type);
            });
    }
    if (warnStepNumLabel) {
        warnStepNumLabel->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::ScaleTo::create(kWarnPulseSeconds, kWarnPulseScale),
            engine::ScaleTo::create(kWarnPulseSeconds, 1.0f),
        })));
    }
    // The member only holds the pattern and is never run itself; each icon gets its own clone.
    skillIconAction = makeSkillIconAction();
    for (engine::Sprite* icon : skillSps)
        if (icon) icon->runAction(skillIconAction->clone());

    // With zero star scores a score of 0 already reaches each star, so addScore before
    // setNeedGoods would light all the marks.
    starScores = {0, 0, 0};
    // Asks for the per-frame update, without which the moves, diamonds and skill stocks on the
    // bars would not follow their values.
    scheduleUpdate();
}

void FunctionLayer::findWidgets(engine::Node* top, engine::Node* bottom) {
    using engine::findByPath;
    const std::string bar = kTopBarName;
    topBarSp = findByPath<engine::Node>(top, {bar});
    scoreLabel = findByPath<engine::TextAtlas>(top, {bar, "scoreLabel"});
    stepNumberLabel = findByPath<engine::TextAtlas>(top, {bar, "stepNumberLabel"});
    warnStepNumLabel = findByPath<engine::TextAtlas>(top, {bar, "warnStepNumLabel"});
    diamondNumText = findByPath<engine::TextAtlas>(top, {bar, "diamondNumText"});
    needScoreText = findByPath<engine::TextAtlas>(top, {bar, "needScoreText"});
    progressBar = findByPath<engine::LoadingBar>(top, {bar, "progressBar"});
    needScoreLoadingBar = findByPath<engine::LoadingBar>(top, {bar, "needScoreLoadingBar"});
    pauseButton = findByPath<engine::Button>(top, {bar, "pauseButton"});
    needScoreLoadingBarBgSp = findByPath<engine::Node>(top, {bar, "needScoreLoadingBarBgSp"});
    needScoreStarSp = findByPath<engine::Sprite>(top, {bar, "needScoreStarSp"});
    diamondSp = findByPath<engine::Sprite>(top, {bar, "diamondSp"});
    levelSp = findByPath<engine::Node>(top, {bar, "levelSp"});
    levelText = findByPath<engine::Node>(top, {bar, "levelText"});
    for (int i = 0; i < 3; ++i)
        starSlots[i] = findByPath<engine::Sprite>(top, {bar, numbered("starSlotSp_", i + 1)});

    const std::string bottomBar = kBottomBarName;
    bottomBarSp = findByPath<engine::Node>(bottom, {bottomBar});
    for (int slot = 1; slot <= 3; ++slot) {
        // Widgets are stored by skill and not by slot position: those of slot 1 go to the hammer's
        // index. The other methods can then reach them from the skill alone.
        const int i = slotIndex(kSlotSkills[slot - 1]);
        const std::string name = numbered("slotBgSp_", slot);
        skillSps[i] = findByPath<engine::Sprite>(bottom, {bottomBar, name, "skillSp"});
        tipSps[i] = findByPath<engine::Node>(bottom, {bottomBar, name, "tipSp"});
        skillNumLabels[i] = findByPath<engine::TextAtlas>(
            bottom, {bottomBar, name, "skillNumBgSp", "skillNumLabel"});
        plusIconSprites[i] =
            findByPath<engine::Sprite>(bottom, {bottomBar, name, "skillNumBgSp", "plusIconSprite"});
    }
}

// Copies all the level's numbers before any layout work, because initNeedGoods walks needGoods and
// initStar needs both the star scores and the full score.
void FunctionLayer::setNeedGoods(LevelDetail level) {
    needGoods = hud_rules::goalsOf(level);
    starScores = level.starScores;
    fullScore = level.fullScore;
    stepNumber = level.stepNumber;
    initNeedGoods();
    initStar();
}

// Binds goals to panels by their order and keeps the widget pointers inside each goal, where the
// counting and reveal methods find them later. Goals after the third get no panel here.
void FunctionLayer::initNeedGoods() {
    const int count = static_cast<int>(needGoods.size());
    const engine::Node* middlePanel =
        topBarSp ? engine::childNamed(topBarSp, numbered("needPanel_", 2)) : nullptr;
    for (int i = 0; i < count && i < 3; ++i) {
        NeedGoods& goal = needGoods[i];
        const std::string panelName = numbered("needPanel_", i + 1);
        engine::Node* panel = engine::findByPath<engine::Node>(topBarSp, {panelName});
        goal.needSp = engine::findByPath<engine::Sprite>(topBarSp, {panelName, "needSp"});
        goal.needLabel = engine::findByPath<engine::TextAtlas>(topBarSp, {panelName, "needLabel"});
        goal.finishSprite =
            engine::findByPath<engine::Sprite>(topBarSp, {panelName, "finishSprite"});
        setShown(panel, true);
        // Icon and count stay hidden until showNeedGoods reveals them, goal by goal, during the
        // intro.
        setShown(goal.needSp, false);
        setShown(goal.needLabel, false);
        showNumber(goal.needLabel, goal.needNumber);

        if (panel && count == 1 && middlePanel) panel->setPositionX(middlePanel->getPositionX());
        if (panel && count == 2) panel->setPositionX(i == 0 ? kTwoGoalsFirstX : kTwoGoalsSecondX);

        if (goal.isScore) {
            setShown(needScoreLoadingBarBgSp, true);
            setShown(needScoreText, true);
            showNumber(needScoreText, goal.needNumber);
            setShown(needScoreLoadingBar, true);
            // Kept apart from the goal so that addScore can fill the target bar without a search.
            // It stays 0 in a level without a score goal.
            scoreTarget = goal.needNumber;
        } else if (!goal.needSp) {
            continue;
        } else if (goal.isIceCube) {
            // Ice and frozen goals are known by their flags and not by blockType, so the flags are
            // tested before the type.
            engine::setSpriteFrameByName(goal.needSp, kIceCubeGoalFrame);
            goal.needSp->setScale(kPutIconScale);
        } else if (goal.isFrozen) {
            engine::setSpriteFrameByName(goal.needSp, kFrozenGoalFrame);
            goal.needSp->setScale(kPutIconScale);
        } else if (goal.blockType == QXBlockType::stone) {
            engine::setSpriteFrameByName(goal.needSp, kStoneGoalFrame);
            goal.needSp->setScale(kPutIconScale);
        } else {
            const int type = static_cast<int>(goal.blockType);
            // The picture table has entries 0 to 8. A type outside that range leaves the layout's
            // own picture in place instead of reading past the table.
            if (type >= 0 && type < static_cast<int>(blockImageNames.size()))
                engine::setSpriteFrameByName(goal.needSp, blockImageNames[type]);
            // The offset is added to the current position, so a second run would move the icon by
            // 10 units in all instead of 5. This is one reason why setNeedGoods is called only
            // once.
            goal.needSp->setPosition(goal.needSp->getPosition() + kBlockIconOffset);
        }
    }
}

// Marks are placed relative to the progress bar's x, from each star's score and the full score. If
// the bar is missing, x 0 serves as the start.
void FunctionLayer::initStar() {
    const float barX = progressBar ? progressBar->getPositionX() : 0.0f;
    for (int i = 0; i < 3; ++i)
        if (starSlots[i])
            starSlots[i]->setPositionX(hud_rules::starMarkX(barX, starScores[i], fullScore));
}

// Reaching a score goal only sets the latch here; the owner hears of it from the next update or
// addGoods. The target may be overshot: with a target of 1000, a score of 990 plus 20 points gives
// 1010 and completes it.
void FunctionLayer::addScore(int points) {
    score = SaturatingAdd(score, points);
    for (const NeedGoods& goal : needGoods)
        if (goal.isScore && score >= goal.needNumber) isGoodsComplete = true;

    showNumber(scoreLabel, score);
    if (progressBar) progressBar->setPercent(hud_rules::percentOf(score, fullScore));
    if (scoreTarget > 0 && needScoreLoadingBar)
        needScoreLoadingBar->setPercent(hud_rules::percentOf(score, scoreTarget));
    lightStars();
}

// One gain can pass several star scores, so all three are checked: with stars at 100, 200 and 300,
// a jump from 50 to 250 lights the first two. The tag marks a slot as lit and keeps later points
// from restarting its animation. It is set before the child lookup, so a slot without a "star"
// child is not tried again.
void FunctionLayer::lightStars() {
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* slot = starSlots[i];
        if (!slot || score < starScores[i] || slot->getTag() == kLitStarTag) continue;
        slot->setTag(kLitStarTag);
        engine::Node* star = engine::childNamed(slot, "star");
        if (!star) continue;
        star->setScale(0);
        star->runAction(engine::Sequence::create({
            engine::Spawn::create({engine::ScaleTo::create(kStarGrowSeconds, kStarGrowScale),
                                   engine::FadeIn::create(kStarGrowSeconds)}),
            engine::ScaleTo::create(kStarSettleSeconds, 1.0f),
            engine::CallFunc::create([] { Manager::playSoundEffect(QXSoundEffect::progressStar); }),
        }));
    }
}

// A diamond goes straight to the stored count and leaves the goals alone. Any other item, even an
// ignored one, goes on to the completion check, so a latch that is already set can also be
// reported from here.
void FunctionLayer::addGoods(QXBlockType type, bool isIceCube, bool isFrozen) {
    const hud_rules::ArrivalResult result =
        hud_rules::countArrival(needGoods, type, isIceCube, isFrozen);
    if (result.arrival == hud_rules::Arrival::diamond) {
        addDiamond();
        return;
    }
    if (result.arrival != hud_rules::Arrival::ignored) {
        // goalIndex is used only after an ignored arrival has been ruled out. The label shows what
        // is left: with 20 needed and 7 collected it reads 13.
        NeedGoods& goal = needGoods[result.goalIndex];
        if (result.arrival == hud_rules::Arrival::finished)
            finishGoal(goal);
        else
            showNumber(goal.needLabel, goal.needNumber - goal.collectNumber);
        popGoodsGhost(goal);
    }
    // Once met, the goals stay met: a late arrival cannot take the completion back.
    if (hud_rules::allGoalsMet(needGoods, score)) isGoodsComplete = true;
    runGoodsCompleteCallback();
}

void FunctionLayer::finishGoal(NeedGoods& goal) {
    setShown(goal.finishSprite, true);
    setShown(goal.needLabel, false);
    Manager::playSoundEffect(QXSoundEffect::collectGoods);
}

// The tag allows one ghost on the whole top bar, whichever goal it belongs to, so a burst of items
// within 0.15 s pops once. Skipping the ghost does not affect the count, which has been updated by
// then.
void FunctionLayer::popGoodsGhost(const NeedGoods& goal) {
    if (!topBarSp || !goal.needSp || topBarSp->getChildByTag(kGoodsGhostTag)) return;
    engine::Sprite* ghost = engine::Sprite::createWithSpriteFrame(goal.needSp->getSpriteFrame());
    if (!ghost) return;
    ghost->setTag(kGoodsGhostTag);
    // The ghost is a child of the top bar, so it takes the position of the icon's panel, which
    // lies in the bar's coordinates. The icon's own position is relative to its panel.
    ghost->setPosition(goal.needSp->getParent()->getPosition());
    // The pop multiplies the icon's own scale: an icon at 0.67 has a ghost that grows to about
    // 1.0.
    const float scaleX = goal.needSp->getScaleX();
    const float scaleY = goal.needSp->getScaleY();
    ghost->setScale(scaleX, scaleY);
    topBarSp->addChild(ghost);
    ghost->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::ScaleTo::create(kPopSeconds, scaleX * kPopScale, scaleY * kPopScale),
             engine::FadeTo::create(kPopSeconds, kPopOpacity)}),
        engine::RemoveSelf::create(),
    }));
}

// Runs from addGoods and from each update, so it must be cheap and harmless to repeat. If the
// goals are met before a callback is set, the latch waits and the callback runs once it is there.
void FunctionLayer::runGoodsCompleteCallback() {
    if (!isGoodsComplete || !goodsCompleteCallback) return;
    // Cleared before the call, so a callback that reaches the display again cannot run twice.
    auto callback = std::move(goodsCompleteCallback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly for
    // the test above to hold.
    goodsCompleteCallback = nullptr;
    callback(stepNumber, worldPositionOf(stepNumberLabel));
}

// Only answers where an item should fly; the count changes later, when addGoods reports its
// arrival. Diamonds are tested first, and isScore gives the star's position without looking at the
// goals. For an ordinary goal the target is the panel holding the icon.
engine::Vec2 FunctionLayer::isNeedGoods(QXBlockType type, bool isIceCube, bool isFrozen,
                                        bool isScore) const {
    if (hud_rules::isDiamondItem(type, isIceCube, isFrozen)) return getDiamondPos();
    if (isScore) return worldPositionOf(needScoreStarSp);
    const int index = hud_rules::goalWanting(needGoods, type, isIceCube, isFrozen);
    if (index < 0) return engine::Vec2();
    const engine::Sprite* icon = needGoods[index].needSp;
    return icon ? worldPositionOf(icon->getParent()) : engine::Vec2();
}

// A score goal reveals the star beside the target bar, the others their panel icon and count. An
// index outside the goals is ignored. The resting scale is read at the call, so the icon should
// not be in the middle of another pulse.
void FunctionLayer::showNeedGoods(int index) {
    if (index < 0 || index >= static_cast<int>(needGoods.size())) return;
    const NeedGoods& goal = needGoods[index];
    engine::Node* icon = goal.isScore ? needScoreStarSp : goal.needSp;
    if (!icon) return;
    icon->setVisible(true);
    if (!goal.isScore) setShown(goal.needLabel, true);
    const float scaleX = icon->getScaleX();
    const float scaleY = icon->getScaleY();
    icon->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::ScaleTo::create(kRevealSeconds, scaleX * kRevealScale, scaleY * kRevealScale),
             engine::FadeTo::create(kRevealSeconds, kRevealOpacity)}),
        engine::CallFunc::create([icon, scaleX, scaleY] {
            // The pulse ends at twice the size and at opacity 100, so the resting scale and full
            // opacity are put back here.
            icon->setScale(scaleX, scaleY);
            icon->setOpacity(255);
        }),
    }));
}

// Changes the counter only; the label and the few-moves warning follow in the next update.
void FunctionLayer::reduceStepNumber() {
    stepNumber -= 1;
}

// isFewStepsWarned is left as it is, so extra moves do not bring a second warning.
void FunctionLayer::addFiveStep() {
    stepNumber = SaturatingAdd(stepNumber, hud_rules::kExtraSteps);
}

bool FunctionLayer::isLostGame() const {
    return hud_rules::isOutOfSteps(stepNumber);
}

int FunctionLayer::getStarNumber() const {
    return hud_rules::starsReached(starScores, score);
}

std::vector<TaskDetail> FunctionLayer::getRetainTasks() const {
    return hud_rules::retainTasks(needGoods, score);
}

// The first slot hit settles the touch, whatever comes of it. touchSkillSlot works out the outcome
// from stock and diamonds, and this method stores it. A purchase also returns none, so the player
// needs another touch to pick up the skill just bought.
QXFunctionSkill FunctionLayer::FunctionSkillRectContains(engine::Vec2 worldPoint) {
    for (QXFunctionSkill skill : kSkillHitOrder) {
        const engine::Sprite* icon = skillSps[slotIndex(skill)];
        // convertToNodeSpace needs the inverse of the parent's world transform. A slot scaled to
        // zero has none and is passed over.
        if (!icon || !icon->getParent() || !icon->getParent()->isWorldTransformInvertible())
            continue;
        // The icon's bounding box is in its parent's coordinates, so the touch is converted to the
        // parent's space and not to the icon's.
        const engine::Vec2 local = icon->getParent()->convertToNodeSpace(worldPoint);
        if (!icon->getBoundingBox().containsPoint(local)) continue;

        const hud_rules::SkillTouchResult result = hud_rules::touchSkillSlot(
            skill, Manager::getFunctionSkillNumber(skill), Manager::getDiamondNumber());
        switch (result.touch) {
            case hud_rules::SkillTouch::pickUp:
                return skill;
            case hud_rules::SkillTouch::tooExpensive:
                if (buyDiamondCallback) buyDiamondCallback();
                break;
            case hud_rules::SkillTouch::bought:
                // The result carries the new totals, not differences, so both are stored as they
                // are.
                Manager::setDiamondNumber(result.diamonds);
                Manager::setFunctionSkillNumber(skill, result.stock);
                break;
        }
        return QXFunctionSkill::none;
    }
    return QXFunctionSkill::none;
}

// Stock goes down when the skill is fired and not when it is picked up, so a skill that is dropped
// and flies back costs nothing.
void FunctionLayer::ReleaseSkill(QXFunctionSkill skill) {
    if (skill == QXFunctionSkill::none) return;
    Manager::setFunctionSkillNumber(skill, Manager::getFunctionSkillNumber(skill) - 1);
}

engine::Vec2 FunctionLayer::cancelSkill(QXFunctionSkill skill) const {
    // Without this test none would be used as an index into skillSps.
    if (skill == QXFunctionSkill::none) return engine::Vec2();
    return worldPositionOf(skillSps[slotIndex(skill)]);
}

// Adds to the current height, so each call lifts the nodes by another 23 units; one call per
// display is meant.
void FunctionLayer::adjustLevelNum() {
    for (engine::Node* node : {levelSp, levelText})
        if (node) node->setPositionY(node->getPositionY() + kLevelNumLift);
}

engine::Vec2 FunctionLayer::getDiamondPos() const {
    return worldPositionOf(diamondSp);
}

// The icon is visible only during its pop. A diamond that arrives meanwhile stops the running pop,
// along with its closing step, and starts a new one from the size reached so far.
void FunctionLayer::addDiamond() {
    if (diamondSp) {
        engine::Sprite* icon = diamondSp;
        icon->stopAllActions();
        icon->setVisible(true);
        icon->runAction(engine::Sequence::create({
            engine::Spawn::create({engine::ScaleTo::create(kPopSeconds, kPopScale),
                                   engine::FadeTo::create(kPopSeconds, kPopOpacity)}),
            engine::CallFunc::create([icon] {
                // Resets opacity and scale while the icon is hidden, so the next pop starts from
                // full opacity and scale 1.
                icon->setVisible(false);
                icon->setOpacity(255);
                icon->setScale(1.0f);
            }),
        }));
    }
    // Outside the widget test, so the diamond is credited even when the layout has no icon for it.
    Manager::setDiamondNumber(SaturatingAdd(Manager::getDiamondNumber(), 1));
}

void FunctionLayer::buttonClick(engine::Object* sender, engine::Widget::TouchEventType type) {
    // A press is reported in several phases; acting on ended alone gives one pause per click.
    if (sender == pauseButton && type == engine::Widget::TouchEventType::ended) pauseButtonClick();
}

void FunctionLayer::pauseButtonClick() {
    Manager::playSoundEffect(QXSoundEffect::buttonClick);
    if (pauseCallback) pauseCallback();
}

// Stocks and diamonds are polled because other screens can change them. Completion is reported
// last, after the numbers on the bars have been brought up to date.
void FunctionLayer::update(float /*dt*/) {
    refreshSkillSlots();
    showNumber(diamondNumText, Manager::getDiamondNumber());
    refreshSteps();
    runGoodsCompleteCallback();
}

// Walks the skills by enumeration value, the same index findWidgets stored them under. A stock
// below 1 swaps the count for the plus icon and the tip.
void FunctionLayer::refreshSkillSlots() {
    for (int i = 0; i < 3; ++i) {
        const int stock = Manager::getFunctionSkillNumber(static_cast<QXFunctionSkill>(i));
        const bool empty = stock < 1;
        setShown(plusIconSprites[i], empty);
        setShown(tipSps[i], empty);
        setShown(skillNumLabels[i], !empty);
        if (!empty) showNumber(skillNumLabels[i], stock);
    }
}

// Two labels share the job, and exactly one is shown at a time. Extra moves can lift the count
// back to the threshold or above, so the upper branch has to undo the warning display as well.
void FunctionLayer::refreshSteps() {
    if (stepNumber < hud_rules::kFewStepsThreshold) {
        setShown(stepNumberLabel, false);
        setShown(warnStepNumLabel, true);
        showNumber(warnStepNumLabel, stepNumber);
        if (hud_rules::isFewStepsWarningDue(stepNumber, isFewStepsWarned, isGoodsComplete)) {
            // Set before the callback runs, so the warning already counts as given if the callback
            // leads back to the display.
            isFewStepsWarned = true;
            if (fewStepsCallback) fewStepsCallback();
        }
    } else {
        setShown(stepNumberLabel, true);
        showNumber(stepNumberLabel, stepNumber);
        setShown(warnStepNumLabel, false);
    }
}
