#pragma once
// The level entry dialog: the level's number and goals, a start button that spends one heart and
// starts the level, a close button, and a bar below the panel holding either the invitation to
// log in to the social network or the friends' leaderboard of the level.
//
//     EnterGameDialogLayer* entry = EnterGameDialogLayer::create(level);
//     entry->noHeartCallback = [this] { openHeartShop(); };   // start tapped without a heart
//     entry->setHeartPos(topBar->getHeartWorldPos());         // where the spent heart flies from
//     map->addChild(entry, 3);
//
// The panel "bg" pops in and out as every dialog does, while the bar "bottomBar" slides up from
// below the window on its own, to 100 above the bottom when the host reports a network (its
// advertisement bar lies there), else to the bottom.
//
// The bar follows the login state frame by frame: a login started from the dialog fills the
// leaderboard in the frame after it succeeds (no login hook runs for it). Every fill starts from
// the row template alone, so a second fill never repeats rows. Rows come only from accepted user
// ids (IsUsableSocialId), which also name the rows' cached pictures.
//
// Start with a heart spends it at once and disables both buttons; a heart flies from heartPos to
// the start button and the level scene replaces the map 1.2 s later.

#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "game/core/dialog_layer.h"
#include "game/social/social_records.h"

namespace engine {
class Button;
class ListView;
class Panel;
}  // namespace engine

class EnterGameDialogLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "enterGameDialog.csb";
    static constexpr const char* kBottomBarName = "bottomBar";
    static constexpr const char* kListViewName = "leaderboardListView";
    static constexpr const char* kRowTemplateName = "Panel";
    static constexpr const char* kDefaultImageFrame = "enter_game_dialog_default_image.png";
    static constexpr const char* kFlyingHeartFrame = "level_select_heart_shaped.png";
    static constexpr const char* kNoHeartMessage = "Not More Life!";
    static constexpr const char* kNameFont = "Arial";
    static constexpr engine::Color4B kOwnNameColour{0, 0, 255, 255};

    // The bar rests this high with a network (over the host's advertisement bar), 0 without; it
    // slides in from its height below that.
    static constexpr int kNetworkBarOffset = 100;
    static constexpr float kBarTravel = 270;
    static constexpr float kBarSlideSeconds = 0.4f;
    // The goal icons bounce after the start button, harder than the buttons.
    static constexpr float kGoalFirstDelay = 0.8f;
    static constexpr float kGoalDelayStep = 0.2f;
    static constexpr float kGoalPeakScale = 1.3f;
    static constexpr float kGoalDipScale = 0.85f;
    // A score goal's "get" and "points" stand this far outside its number.
    static constexpr float kScoreWordGap = 6;
    // The spent heart: to the start button while shrinking, then a burst, then the level.
    static constexpr int kHeartDepth = 111;
    static constexpr float kHeartFlightSeconds = 0.7f;
    static constexpr float kHeartFlightScale = 0.7f;
    static constexpr float kHeartBurstSeconds = 0.5f;
    static constexpr float kHeartBurstScale = 2.0f;

    static EnterGameDialogLayer* create(int level);
    using DialogLayer::init;
    virtual bool init(int level);
    virtual engine::Vec2 getHeartPos() const { return heartPos; }
    virtual void setHeartPos(engine::Vec2 position) { heartPos = position; }
    // Lays the bar out again when the login state has changed.
    void update(float dt) override;

    // Fills the goal display from the level's goals; the goal nodes, in goal order.
    std::vector<engine::Node*> showTask(engine::Node* layoutRoot);
    // Lays the bar out for the current login state: the invitation, or the leaderboard.
    void updateBottomBar();
    void buttonClick(engine::Object* sender, engine::Widget::TouchEventType type);

    // Run when start is tapped without a heart; may be empty.
    std::function<void()> noHeartCallback;

    int getLevel() const { return level; }
    int getBottomBarOffset() const { return bottomBarOffset; }
    engine::Button* getStartButton() const { return startButton; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::Button* getFacebookButton() const { return facebookButton; }
    engine::Node* getBottomBar() const { return bottomBar; }
    engine::ListView* getLeaderboard() const { return leaderboard; }

private:
    void startLevel();
    void close();
    // The leaderboard rows of the level whose user ids are accepted, best first.
    std::vector<personLevelDetail> leaderboardRows() const;
    // Removes what an earlier fill added: the items after the template and its picture.
    void clearRows();
    // The template item shows the first row, the champion's.
    void fillTemplateRow(engine::Panel* row, const personLevelDetail& person, int rank);
    // A new item for a later row, made of copies of the template's parts.
    void appendRow(engine::Panel* templateRow, const personLevelDetail& person, int rank);

    engine::Vec2 heartPos;
    int level = 0;
    engine::Button* closeButton = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* facebookButton = nullptr;
    engine::Node* bottomBar = nullptr;
    engine::ListView* leaderboard = nullptr;
    engine::Node* templatePicture = nullptr;  // the picture the last fill gave the template
    engine::Vec2 picturePos;
    // The name colour of the layout's template, for friends' rows after the player's has been
    // shown in it.
    engine::Color4B layoutNameColour;
    bool nameColourKept = false;
    bool lastLoggedIn = false;
    int bottomBarOffset = 0;
};
