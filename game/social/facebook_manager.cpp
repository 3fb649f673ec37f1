// Login, logout, the first-login reward, the share card and the friends refresh.

#include "game/social/facebook_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/services/settings.h"
#include "game/core/manager.h"
#include "game/core/saturating_add.h"

namespace {

engine::SocialAgent& agent() {
    return engine::SocialAgent::current();
}

// Only paths: share puts the web bases from the settings in front of them.
constexpr const char* kShareLinkPath = "/games/fbzorbquill/?fbs=703";
constexpr const char* kShareImagePath =
    "/vantreloPromotion/vantreloiosgame/icons/icon_zorbquillfizz.png";
constexpr const char* kShareTitle = "Zorbquill Fizz";
constexpr const char* kShareDescription =
    "Come and eliminate the monster ! This sweet puzzle game connections eliminate have a lot of "
    "fun, a lot of challenges!";

}  // namespace

FacebookManager* FacebookManager::getInstance() {
    // Never destroyed: replies and the refresh may still reach it while the process ends.
    static FacebookManager* instance = new FacebookManager();
    return instance;
}

bool FacebookManager::isLoggedIn() const {
    return agent().isLoggedIn();
}

void FacebookManager::login() {
    if (agent().isLoggedIn()) return;
    // The reply can arrive long after this call; the captured pointer stays valid because the
    // instance is never destroyed.
    agent().login(kLoginPermissions,
                  [this](int code, const std::string& message) { loginReply(code, message); });
}

void FacebookManager::logout() {
    if (!agent().isLoggedIn()) return;
    agent().logout();
    Manager::setFacebookLoggedInLastTime(false);
    Manager::displayMessage(kLogoutMessage);
}

void FacebookManager::loginReply(int code, const std::string& message) {
    engine::log("%s", message.c_str());
    // Kept for the next run's automatic login, whichever screen is showing when this arrives.
    Manager::setFacebookLoggedInLastTime(code == engine::kSocialSuccess);
    // After a failed login no hook runs, nothing is paid, and a refresh scheduled earlier is left
    // as it is.
    if (code != engine::kSocialSuccess) return;
    // Runs before the reward is paid, so a diamond count read inside the hook does not include it
    // yet. The test is needed because calling an empty std::function throws.
    if (loginSuccessCallback) loginSuccessCallback();
    if (Manager::getIsFirstTimeLoginFacebook()) {
        Manager::setDiamondNumber(SaturatingAdd(Manager::getDiamondNumber(), kFirstLoginDiamonds));
        // Cleared together with the payment, so later logins pay nothing.
        Manager::setIsFirstTimeLoginFacebook(false);
        Manager::displayMessage(kFirstLoginMessage);
        share();
    }
    // However many logins succeed, one refresh stays scheduled, due 300 s after the last.
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    scheduler.unschedule(this, kRefreshKey);
    // friendsReply only appends, so the list is emptied before each new request; otherwise every
    // friend would be listed twice.
    friendsLevels.clear();
    getFriendsScoreDetail();
    // The first scheduled run comes only after the interval, hence the direct request above.
    scheduler.schedule(
        this, kRefreshKey, [this](float) { friendsRefresh(); }, kRefreshSeconds,
        engine::Scheduler::kRepeatForever, 0, false);
}

// Logging out does not stop this timer. While logged out, a run just empties the list, because
// getFriendsScoreDetail returns before asking.
void FacebookManager::friendsRefresh() {
    friendsLevels.clear();
    getFriendsScoreDetail();
}

void FacebookManager::share() {
    const engine::Settings& settings = engine::Settings::current();
    engine::SocialParameters card{
        {"link", settings.socialWebBase + kShareLinkPath},
        {"imageUrl", settings.promotionWebBase + kShareImagePath},
        {"contentTitle", kShareTitle},
        {"description", kShareDescription},
    };
    // The outcome is only logged; the first-login reward is already paid by then and does not
    // depend on it.
    agent().share(card,
                  [](int, const std::string& message) { engine::log("%s", message.c_str()); });
}

// Resets what is held in memory only: the stored login flags keep their values, and requests
// already sent are not cancelled here.
void FacebookManager::resetRunState() {
    engine::Scheduler::instance().unschedule(this, kRefreshKey);
    loginSuccessCallback = nullptr;
    friendsLevels.clear();
}
