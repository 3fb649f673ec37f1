#pragma once
// The level scene's heads-up display: the top bar (score, progress bar with its three star
// marks, moves left, the level's goals with their counts, the stored diamonds, the pause button)
// and the bottom bar with the three skill slots (bomb, lightning, hammer).
//
// It keeps the running score, the moves left and the goal counts of the level being played,
// decides when the goals are complete, warns once when few moves are left, sells a skill for
// diamonds when a slot is empty and tells the board where a collected piece must fly. The board
// builds it like this:
//
//     FunctionLayer* display = FunctionLayer::create();
//     display->setNeedGoods(level);                     // once, right after create
//     display->goodsCompleteCallback = [](int stepsLeft, engine::Vec2 stepsLabel) { ... };
//     display->pauseCallback = ...;  display->buyDiamondCallback = ...;
//     display->fewStepsCallback = ...;
//     layer->addChild(display);
//
// Every position handed out is a world position; the zero vector means nothing wants the item.
// Hearts are not shown here; the stored diamonds and the skill stocks are read from the
// persisted state on every frame, so a grant made anywhere shows within a frame. The rules
// behind it are plain functions in hud_rules.h.

#include <array>
#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget.h"
#include "game/core/level_detail.h"
#include "game/core/qx_types.h"
#include "game/core/task_detail.h"
#include "game/hud/need_goods.h"

namespace engine {
class Action;
class Button;
class LoadingBar;
class Node;
class Sprite;
class TextAtlas;
}  // namespace engine

class FunctionLayer : public engine::Layer {
public:
    // Node tags: a star mark that has lit, and the ghost of a goal icon popping on the top bar
    // (one at a time).
    static constexpr int kLitStarTag = 1001;
    static constexpr int kGoodsGhostTag = 1002;
    // z-orders of the two bars on the display.
    static constexpr int kTopBarZOrder = 3;
    static constexpr int kBottomBarZOrder = 1;
    // How far the level display moves up for a board of more than 9 rows.
    static constexpr float kLevelNumLift = 23.0f;

    static FunctionLayer* create();
    bool init() override;
    void update(float dt) override;

    // Takes the goals, star scores, full score and moves of the level; lays out the goal panels
    // and the star marks. Called once, right after create.
    void setNeedGoods(LevelDetail level);

    void addScore(int points);
    // Counts one item that has reached the display.
    void addGoods(QXBlockType type, bool isIceCube, bool isFrozen);
    // World position to which such an item flies; the zero vector when nothing wants it.
    engine::Vec2 isNeedGoods(QXBlockType type, bool isIceCube, bool isFrozen, bool isScore) const;
    // Reveals and pulses goal i's icon (0-based) when its goals-intro icon lands.
    void showNeedGoods(int index);

    void reduceStepNumber();
    void addFiveStep();
    bool isLostGame() const;
    int getScore() const { return score; }
    int getStepNumber() const { return stepNumber; }
    int getStarNumber() const;
    // What is still missing of each goal, in order (0 for a met goal).
    std::vector<TaskDetail> getRetainTasks() const;

    // The skill whose slot holds the world point, when its stock is above 0; otherwise
    // QXFunctionSkill::none, buying one when the touched slot is empty (or asking for diamonds).
    QXFunctionSkill FunctionSkillRectContains(engine::Vec2 worldPoint);
    // One skill fired by the board: its stock - 1.
    void ReleaseSkill(QXFunctionSkill skill);
    // World position of the skill's icon, where a dropped skill flies back; (0, 0) for none.
    engine::Vec2 cancelSkill(QXFunctionSkill skill) const;

    // Moves "levelSp" and "levelText" up, for a board of more than 9 rows.
    void adjustLevelNum();
    engine::Vec2 getDiamondPos() const;
    // One diamond monster collected on the board.
    void addDiamond();

    bool getIsGoodsComplete() const { return isGoodsComplete; }
    const std::vector<NeedGoods>& getNeedGoods() const { return needGoods; }

    // Run once when every goal is met, with the moves left and the world position of the moves
    // label; cleared after the call.
    std::function<void(int, engine::Vec2)> goodsCompleteCallback;
    std::function<void()> pauseCallback;
    // Run when a skill purchase lacks diamonds.
    std::function<void()> buyDiamondCallback;
    // Run once when the moves left fall to 5 or fewer while the goals are open.
    std::function<void()> fewStepsCallback;

private:
    void initObject();
    void findWidgets(engine::Node* topLayout, engine::Node* bottomLayout);
    void initNeedGoods();
    void initStar();
    void lightStars();
    void finishGoal(NeedGoods& goal);
    void popGoodsGhost(const NeedGoods& goal);
    void runGoodsCompleteCallback();
    void buttonClick(engine::Object* sender, engine::Widget::TouchEventType type);
    void pauseButtonClick();
    void refreshSkillSlots();
    void refreshSteps();

    std::vector<NeedGoods> needGoods;
    engine::Node* topBarSp = nullptr;
    engine::Node* bottomBarSp = nullptr;
    engine::TextAtlas* scoreLabel = nullptr;
    engine::TextAtlas* stepNumberLabel = nullptr;
    engine::TextAtlas* warnStepNumLabel = nullptr;
    engine::LoadingBar* progressBar = nullptr;
    engine::Button* pauseButton = nullptr;
    std::array<engine::Sprite*, 3> starSlots{};
    std::array<engine::Sprite*, 3> skillSps{};
    std::array<engine::TextAtlas*, 3> skillNumLabels{};
    engine::TextAtlas* diamondNumText = nullptr;
    std::array<engine::Sprite*, 3> plusIconSprites{};
    std::array<engine::Node*, 3> tipSps{};
    engine::LoadingBar* needScoreLoadingBar = nullptr;
    engine::RefPtr<engine::Action> skillIconAction;
    int score = 0;
    int fullScore = 0;
    std::array<int, 3> starScores{};
    int stepNumber = 0;
    int scoreTarget = 0;
    bool isFewStepsWarned = false;
    bool isGoodsComplete = false;

    // Further widgets the display finds once and works on.
    engine::TextAtlas* needScoreText = nullptr;
    engine::Node* needScoreLoadingBarBgSp = nullptr;
    engine::Sprite* needScoreStarSp = nullptr;
    engine::Sprite* diamondSp = nullptr;
    engine::Node* levelSp = nullptr;
    engine::Node* levelText = nullptr;
};
