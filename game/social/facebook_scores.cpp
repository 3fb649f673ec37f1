// Publishing the player's scores, the friends' scores and the leaderboard of a level.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/services/key_value_store.h"
#include "engine/services/settings.h"
#include "game/core/manager.h"
#include "game/social/facebook_json_parse.h"
#include "game/social/facebook_manager.h"
#include "game/social/social_ids.h"

namespace {

engine::SocialAgent& agent() {
    return engine::SocialAgent::current();
}

engine::KeyValueStore& store() {
    return engine::KeyValueStore::current();
}

constexpr const char* kCreatedLog = "创建成功";
constexpr const char* kCreateFailedLog = "创建失败";
constexpr const char* kUpdatedLog = "更新成功";
constexpr const char* kUpdateFailedLog = "更新失败";
constexpr int kNotFoundStatus = 404;

}  // namespace

engine::SocialParameters FacebookManager::publishingParameters() {
    return {{"property", getInstance()->getMyLevelsScore()},
            {"game_score", engine::Settings::current().gameScoreObjectAddress}};
}

std::string FacebookManager::getMyLevelsScore() const {
    std::string scores;
    for (int level = 1; level <= Manager::getPassMaxLevel(); ++level) {
        if (level > 1) scores += ",";
        scores += std::to_string(Manager::getLevelRecord(level).maxScore);
    }
    return scores;
}

void FacebookManager::updateMyLevelsDetail() {
    std::string actionId = store().getString(kActionIdKey);
    // An action made for another account (or before owners were kept) is not this player's to
    // update, and a stored id that could not be a Graph id names no action: publishing makes
    // the player's own.
    bool owned = store().getString(kActionOwnerKey) == agent().currentUserId();
    if (!IsUsableSocialId(actionId) || !owned) {
        createMyLevelZone();
    } else {
        updateMyLevelZone(actionId);
    }
}

void FacebookManager::createMyLevelZone() {
    std::string owner = agent().currentUserId();
    agent().request(std::string("me/") + kScoreAction, engine::kSocialPost, publishingParameters(),
                    [this, owner](int, const std::string& reply) { createReply(owner, reply); });
}

void FacebookManager::createReply(const std::string& owner, const std::string& reply) {
    std::string actionId = FacebookJsonParse::getPersonLevelId(reply);
    if (actionId.empty()) {
        engine::log("%s", kCreateFailedLog);
        return;
    }
    engine::log("%s", kCreatedLog);
    store().setString(kActionIdKey, actionId);
    store().setString(kActionOwnerKey, owner);
}

void FacebookManager::updateMyLevelZone(std::string actionId) {
    if (!IsUsableSocialId(actionId)) {
        engine::log("%s", kUpdateFailedLog);
        return;
    }
    agent().request(actionId, engine::kSocialPost, publishingParameters(),
                    [this](int code, const std::string& reply) { updateReply(code, reply); });
}

void FacebookManager::updateReply(int code, const std::string& reply) {
    if (FacebookJsonParse::isUpdateSuccess(reply)) {
        engine::log("%s", kUpdatedLog);
        return;
    }
    engine::log("%s", kUpdateFailedLog);
    // The action is gone on the network's side: forget it and publish into a new one.
    if (code == kNotFoundStatus || FacebookJsonParse::namesMissingObject(reply)) {
        store().setString(kActionIdKey, "");
        store().setString(kActionOwnerKey, "");
        createMyLevelZone();
    }
}

void FacebookManager::getFriendsScoreDetail() {
    if (!agent().isLoggedIn()) return;
    agent().request(kFriendsPath, engine::kSocialGet, {},
                    [this](int, const std::string& reply) { friendsReply(reply); });
}

void FacebookManager::friendsReply(const std::string& reply) {
    for (const PersonInfo& person : FacebookJsonParse::getFriendsInfo(reply)) {
        friendsLevels.push_back(personLevelsDetail{person.imageUrl, person.name, person.id, {}});
        // An entry without an id keeps its place in the list, but nothing is asked or removed
        // for it.
        if (person.id.empty()) continue;
        deleteProfileImage(person.id);
        getAFirendLevelsDetail(person.id);
    }
}

void FacebookManager::getAFirendLevelsDetail(const std::string& userId) {
    if (!IsUsableSocialId(userId)) return;
    agent().request(
        userId + "/" + kScoreAction, engine::kSocialGet, {},
        [this, userId](int, const std::string& reply) { friendScoresReply(userId, reply); });
}

void FacebookManager::friendScoresReply(const std::string& userId, const std::string& reply) {
    PersonalIdLevelsScore scores = FacebookJsonParse::getPersonLevelsScore(reply);
    // Scores go to the friend they were asked for, and only when the reply is about that friend.
    if (scores.id != userId) return;
    for (personLevelsDetail& friendEntry : friendsLevels) {
        if (friendEntry.userId == userId) friendEntry.levelsScore = scores.levelsScore;
    }
}

void FacebookManager::deleteProfileImage(std::string userId) {
    if (!IsUsableSocialId(userId)) return;
    engine::FileSystem& files = engine::FileSystem::instance();
    files.remove(files.writableDirectory() + ProfileImageName(userId) + kPictureCacheSuffix);
}

std::vector<personLevelDetail> FacebookManager::getFriendsLevelScoreDetail(int level) const {
    std::vector<personLevelDetail> rows;
    if (!agent().isLoggedIn() || level < 1) return rows;
    const std::size_t index = static_cast<std::size_t>(level) - 1;
    for (const personLevelsDetail& friendEntry : friendsLevels) {
        if (friendEntry.userId.empty() || friendEntry.levelsScore.size() <= index) continue;
        int score = friendEntry.levelsScore[index];
        if (score < 1) continue;
        bool seen = false;
        for (const personLevelDetail& row : rows) seen = seen || row.userId == friendEntry.userId;
        if (seen) continue;
        rows.push_back(personLevelDetail{score, friendEntry.userId, friendEntry.imageUrl,
                                         friendEntry.userName});
    }
    std::string me = agent().currentUserId();
    if (IsUsableSocialId(me)) {
        rows.push_back(personLevelDetail{Manager::getLevelRecord(level).maxScore, me,
                                         ProfilePictureAddress(me), kOwnRowName});
    }
    // Best first; equal scores keep their order, so the player follows friends with the same
    // score.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const personLevelDetail& a, const personLevelDetail& b) { return a.score > b.score; });
    return rows;
}
