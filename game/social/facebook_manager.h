#pragma once
// The game's one point of contact with the social network. It logs the player in and out
// through the engine's social agent (engine::SocialAgent::current()), pays the one-time reward
// of the first login and posts the share card, keeps the player's friends with their published
// level scores in `friendsLevels` (refreshed every 300 s once a login has succeeded), publishes
// the player's own best scores, and builds the leaderboard of a level.
//
// Use:
//
//     FacebookManager* social = FacebookManager::getInstance();   // created on first use
//
//     // Logging in. The hook runs after every successful login; screens that open a dialog on
//     // success set it, screens that must not empty it. login() does nothing while logged in.
//     social->loginSuccessCallback = [this] { showConnectedDialog(); };
//     social->login();
//     if (social->isLoggedIn()) ...;
//     social->logout();                                 // toast "Logout Success."
//
//     // Publishing, after a won level has stored its record and the highest passed level:
//     social->updateMyLevelsDetail();
//
//     // The leaderboard of a level: friends with a score there, the player's own row ("me",
//     // also with 0), best first; equal scores keep friends before the player. Empty while
//     // logged out. It reads what has arrived so far, so call it again when the state changes.
//     for (const personLevelDetail& row : social->getFriendsLevelScoreDetail(level)) ...;
//     // Each row's picture is cached as "image_" + userId (see deleteProfileImage).
//
// Whether the player is logged in is stored (Manager::setFacebookLoggedInLastTime) when a login
// succeeds or fails and on logout; the home screen's automatic login of the next run reads it.
//
// Replies arrive on the main thread, late and in any order; every handler only appends to or
// fills entries of `friendsLevels`. Ids taken from replies are used in paths and file names
// only when IsUsableSocialId accepts them (social_ids.h); other entries are skipped.
//
// The published scores live in one action of the player's per user: its id is stored under
// "__facebook__level__id__key__", and the user it was created for beside it, so that another
// account, or an action that no longer exists on the network, gets a new action instead of
// updating one it cannot own.
//
// Main thread only; no locks. The instance is never destroyed.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/services/social_agent.h"
#include "game/social/social_records.h"

class FacebookManager : public engine::Object {
public:
    static constexpr const char* kLoginPermissions = "publish_actions,public_profile,user_friends";
    static constexpr const char* kRefreshKey = "fb_schedule";
    static constexpr float kRefreshSeconds = 300;
    static constexpr int kFirstLoginDiamonds = 10;
    static constexpr const char* kFirstLoginMessage = "You get 10 diamonds.";
    static constexpr const char* kLogoutMessage = "Logout Success.";
    // The store keys of the player's score action and of the user it belongs to.
    static constexpr const char* kActionIdKey = "__facebook__level__id__key__";
    static constexpr const char* kActionOwnerKey = "__facebook__level__id__owner__key__";
    // The app's score action type, and the Graph paths that use it.
    static constexpr const char* kScoreAction = "fbzorbquill:submit";
    static constexpr const char* kFriendsPath = "/me/friends";

    static FacebookManager* getInstance();

    // Run after every successful login; may be empty.
    std::function<void()> loginSuccessCallback;
    // The friends of the last friends-list reply, in arrival order, each with the scores that
    // friend has published (empty until they arrive).
    std::vector<personLevelsDetail> friendsLevels;

    // --- Login, logout and the share card ------------------------------------------------------
    void login();
    void logout();
    bool isLoggedIn() const;
    void share();
    // Kept for the screens that call them; they do nothing.
    void startUpdate() {}
    void getUserImage() {}
    void getMyInformation() {}

    // --- Published scores and the leaderboard --------------------------------------------------
    // Publishes getMyLevelsScore(): updates the stored action when it belongs to the logged-in
    // user, creates a new one otherwise.
    void updateMyLevelsDetail();
    void createMyLevelZone();
    void updateMyLevelZone(std::string actionId);
    // The best scores of levels 1 to the highest passed level, joined by ","; "" when none.
    std::string getMyLevelsScore() const;
    // When logged in, asks for the friends; the reply fills friendsLevels and asks for every
    // friend's scores.
    void getFriendsScoreDetail();
    // Asks for one user's published scores; they go to the friends of that id.
    void getAFirendLevelsDetail(const std::string& userId);
    // The leaderboard of the 1-based level (see above).
    std::vector<personLevelDetail> getFriendsLevelScoreDetail(int level) const;
    // Removes the cached profile picture "image_<id>.jpg" from the writable directory.
    void deleteProfileImage(std::string userId);

    // Puts the manager back as it is at process start: no hook, no friends, no refresh
    // scheduled. What a restart of the process forgets; for tests.
    void resetRunState();

private:
    FacebookManager() = default;

    void loginReply(int code, const std::string& message);
    void friendsRefresh();
    void friendsReply(const std::string& reply);
    void friendScoresReply(const std::string& userId, const std::string& reply);
    void createReply(const std::string& owner, const std::string& reply);
    void updateReply(int code, const std::string& reply);
    // Publishing parameters: the score list and the game's score object.
    static engine::SocialParameters publishingParameters();
};
