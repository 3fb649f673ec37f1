// The entry dialog's bottom bar: the invitation to log in, or the level's leaderboard, one item
// per row of the social manager's leaderboard, the champion's in the layout's row template and
// every later one built from copies of the template's parts.

#include <string>

#include "engine/base/log.h"
#include "engine/resources/sprite_loader.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "game/menus/enter_game_dialog_layer.h"
#include "game/social/facebook_manager.h"
#include "game/social/social_ids.h"
#include "game/social/web_sprite.h"

namespace {

// The default image frame is passed along with the person's image address and the file name made
// from the user id.
engine::Sprite* pictureOf(const personLevelDetail& person) {
    return WebSprite::createWithUrl(person.imageUrl, ProfileImageName(person.userId),
                                    EnterGameDialogLayer::kDefaultImageFrame);
}

// The player's own row is told by its display name, not by its user id.
bool isOwnRow(const personLevelDetail& person) {
    return person.userName == kOwnRowName;
}

// A sprite of the same frame as `model`, where `model` stands; nullptr without a model.
engine::Sprite* spriteLike(const engine::Node* model) {
    // The cast gives nullptr both for a missing model and for a node that is not a sprite, so
    // callers can pass a lookup's result unchecked.
    auto* sprite = dynamic_cast<const engine::Sprite*>(model);
    if (!sprite) return nullptr;
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (!copy) return nullptr;
    copy->setPosition(sprite->getPosition());
    copy->setName(sprite->getName());
    return copy;
}

// Copies a template widget as a T. The result is nullptr when the model is missing, is no widget
// or is of another type.
template <class T>
T* cloneOf(const engine::Node* model) {
    auto* widget = dynamic_cast<const engine::Widget*>(model);
    return widget ? dynamic_cast<T*>(widget->clone()) : nullptr;
}

}  // namespace

// Drops the rows without a usable id and keeps the order of the rest; updateBottomBar numbers the
// ranks by that order.
std::vector<personLevelDetail> EnterGameDialogLayer::leaderboardRows() const {
    std::vector<personLevelDetail> rows;
    for (personLevelDetail& row : FacebookManager::getInstance()->getFriendsLevelScoreDetail(level))
        if (IsUsableSocialId(row.userId)) rows.push_back(std::move(row));
    return rows;
}

// Brings the list back to the bare template. Item 0 is the template row itself and stays, since
// later rows are copied from it; the others go from the end. The champion's picture was added to
// the template by fillTemplateRow, so it is removed separately, or each refresh would add another
// one.
void EnterGameDialogLayer::clearRows() {
    if (!leaderboard) return;
    while (leaderboard->getItemCount() > 1)
        leaderboard->removeItem(leaderboard->getItemCount() - 1);
    if (templatePicture) {
        templatePicture->removeFromParent(true);
        templatePicture = nullptr;
    }
}

// Can be called again after a login or logout: the list is looked up anew, and its rows are
// cleared before they are rebuilt.
void EnterGameDialogLayer::updateBottomBar() {
    if (!bottomBar) return;
    leaderboard = engine::findByPath<engine::ListView>(bottomBar, {kListViewName});
    FacebookManager* social = FacebookManager::getInstance();
    social->loginSuccessCallback = nullptr;
    engine::Node* prompt = engine::findByPath<engine::Node>(bottomBar, {"textSp"});

    const bool loggedIn = social->isLoggedIn();
    if (prompt) prompt->setVisible(!loggedIn);
    if (facebookButton) facebookButton->setVisible(!loggedIn);
    if (leaderboard) leaderboard->setVisible(loggedIn);
    // Logged out, the list is only hidden; its old rows stay until the next logged-in refresh
    // clears them.
    if (!loggedIn || !leaderboard) return;

    clearRows();
    const std::vector<personLevelDetail> rows = leaderboardRows();
    // With no rows the loop below does nothing, and hiding the list keeps the unfilled template
    // from being seen.
    if (rows.empty()) leaderboard->setVisible(false);
    auto* templateRow = engine::findByPath<engine::Panel>(leaderboard, {kRowTemplateName});
    int rank = 0;
    for (const personLevelDetail& person : rows) {
        if (!templateRow) break;
        engine::log("9");
        ++rank;
        // The champion has to come first: fillTemplateRow records the picture position and the
        // layout's name colour that appendRow uses for ranks 2 and up.
        if (rank == 1) {
            fillTemplateRow(templateRow, person, rank);
        } else {
            appendRow(templateRow, person, rank);
        }
    }
    leaderboard->refreshView();
    engine::log("end");
}

// Fills the layout's own row in place. Each part is optional, and one that is missing is skipped.
void EnterGameDialogLayer::fillTemplateRow(engine::Panel* row, const personLevelDetail& person,
                                           int rank) {
    if (auto* champion = engine::findByPath<engine::Node>(row, {"championSp"}))
        champion->setVisible(true);
    if (auto* head = engine::findByPath<engine::Node>(row, {"headImageSp"}))
        picturePos = head->getPosition();
    auto* frame = engine::findByPath<engine::Node>(row, {"imageFrameSp"});
    if (engine::Sprite* picture = pictureOf(person)) {
        picture->setPosition(picturePos);
        // One step below the frame, so that the frame is drawn over the picture's edges: a frame
        // at depth 0 puts the picture at -1.
        row->addChild(picture, frame ? frame->getLocalZOrder() - 1 : 0);
        templatePicture = picture;
    }
    if (auto* name = engine::findByPath<engine::Text>(row, {"nameText"})) {
        // The colour is read only once. On a later refresh the name may already have been painted
        // in kOwnNameColour, which would then be taken for the layout's colour.
        if (!nameColourKept) {
            layoutNameColour = name->getTextColor();
            nameColourKept = true;
        }
        name->setString(person.userName);
        name->setTextColor(isOwnRow(person) ? kOwnNameColour : layoutNameColour);
    }
    if (auto* score = engine::findByPath<engine::Text>(row, {"scoreText"}))
        score->setString(std::to_string(person.score));
    if (auto* number = engine::findByPath<engine::TextAtlas>(row, {"slotSp", "numText"}))
        number->setString(std::to_string(rank));
}

// Builds one row of the template's size. The parts share the default depth, so the order of adding
// is the order of drawing: picture first, then the frame over it, then the slot and the texts.
void EnterGameDialogLayer::appendRow(engine::Panel* templateRow, const personLevelDetail& person,
                                     int rank) {
    engine::Panel* item = engine::Panel::create();
    if (!item) return;
    item->setContentSize(templateRow->getContentSize());
    leaderboard->pushBackCustomItem(item);
    engine::log("10");

    if (engine::Sprite* picture = pictureOf(person)) {
        engine::log("11");
        // The position was stored while the template row was filled.
        picture->setPosition(picturePos);
        item->addChild(picture);
    }
    if (engine::Sprite* frame = spriteLike(engine::childNamed(templateRow, "imageFrameSp")))
        item->addChild(frame);
    engine::Node* slotModel = engine::childNamed(templateRow, "slotSp");
    if (engine::Sprite* slot = spriteLike(slotModel)) {
        item->addChild(slot);
        // The number is a child of the slot in the template too, so the copy goes into the new
        // slot, where its copied position is still right.
        if (auto* number = cloneOf<engine::TextAtlas>(engine::childNamed(slotModel, "numText"))) {
            number->setString(std::to_string(rank));
            slot->addChild(number);
        }
    }
    if (auto* name = cloneOf<engine::Text>(engine::childNamed(templateRow, "nameText"))) {
        name->setFontName(kNameFont);
        // The template may show the player's own row in blue; a friend's copy takes the layout's.
        name->setTextColor(isOwnRow(person) ? kOwnNameColour : layoutNameColour);
        name->setString(person.userName);
        item->addChild(name);
    }
    if (auto* score = cloneOf<engine::Text>(engine::childNamed(templateRow, "scoreText"))) {
        score->setString(std::to_string(person.score));
        item->addChild(score);
    }
}
