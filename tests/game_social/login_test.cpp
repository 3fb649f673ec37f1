// Login, logout, the first-login reward with its share card, and the friends refresh.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "game/core/manager.h"
#include "social_fixture.h"

namespace game_social_test {
namespace {

using Trace = std::vector<std::string>;

// The scripted agent, writing every share and request into a trace with the player's state at
// that moment, so that the order of the login's steps shows.
class TracingAgent : public engine::ScriptedSocialAgent {
public:
    // Keeps a reference to the trace, which must outlive the agent. The state function is called
    // at each share and not here, so the trace shows the player's state at that step.
    explicit TracingAgent(Trace& trace, std::function<std::string()> state)
        : trace_(trace), state_(std::move(state)) {}
    void request(const std::string& path, int method, const engine::SocialParameters& parameters,
                 engine::SocialCallback onReply) override {
        // Written before the call is passed on, so whatever the base class sets off comes later in
        // the trace.
        trace_.push_back("request " + path);
        ScriptedSocialAgent::request(path, method, parameters, std::move(onReply));
    }
    void share(const engine::SocialParameters& parameters,
               engine::SocialCallback onResult) override {
        trace_.push_back("share (" + state_() + ")");
        ScriptedSocialAgent::share(parameters, std::move(onResult));
    }

private:
    Trace& trace_;
    std::function<std::string()> state_;
};

class LoginTest : public SocialTest {
protected:
    bool refreshScheduled() const {
        // Looks the timer up by its target and key together, so other timers do not count.
        return engine::Scheduler::instance().isScheduled(social, FacebookManager::kRefreshKey);
    }
    int friendsRequests() const { return agent.requestCount(FacebookManager::kFriendsPath); }
};

TEST_F(LoginTest, LoginWhileLoggedInDoesNothing) {
    agent.setLoggedIn(true, kMe);
    int hooks = 0;
    social->loginSuccessCallback = [&] { ++hooks; };
    social->login();
    deliver();
    EXPECT_TRUE(agent.loginPermissions().empty());
    // Being logged in already does not count as a login success: the hook stays silent, no refresh
    // is scheduled and no friends are asked for.
    EXPECT_EQ(hooks, 0);
    EXPECT_FALSE(refreshScheduled());
    EXPECT_TRUE(agent.requests().empty());
}

TEST_F(LoginTest, TheFirstLoginRunsHookRewardToastShareAndFriendsRequestInOrder) {
    Trace trace;
    auto state = [&] {
        return "diamonds " + std::to_string(Manager::getDiamondNumber()) + ", toasts " +
               std::to_string(toastTexts().size()) + ", logged " +
               (engine::Log::contains("welcome") ? "yes" : "no");
    };
    TracingAgent tracing(trace, state);
    // The tracing agent is local to this test, so the fixture's agent is made current again at the
    // end, before this one is destroyed.
    engine::SocialAgent::setCurrent(&tracing);
    social->loginSuccessCallback = [&] { trace.push_back("hook (" + state() + ")"); };

    tracing.scriptLogin(engine::kSocialSuccess, "welcome", kMe);
    social->login();
    EXPECT_TRUE(trace.empty());  // nothing before the reply arrives
    deliver();
    EXPECT_EQ(tracing.loginPermissions(),
              std::vector<std::string>{"publish_actions,public_profile,user_friends"});
    // Read as a sequence: the hook still sees 10 diamonds and no toast, so it runs before the
    // reward; the share sees 20 diamonds and one toast, so it runs after both. The friends request
    // comes last.
    EXPECT_EQ(trace, (Trace{"hook (diamonds 10, toasts 0, logged yes)",
                            "share (diamonds 20, toasts 1, logged yes)", "request /me/friends"}));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"You get 10 diamonds."});
    EXPECT_FALSE(Manager::getIsFirstTimeLoginFacebook());
    EXPECT_TRUE(refreshScheduled());

    ASSERT_EQ(tracing.shares().size(), 1u);
    EXPECT_EQ(tracing.shares()[0],
              (engine::SocialParameters{
                  {"link", "https://social.test/games/fbzorbquill/?fbs=703"},
                  {"imageUrl",
                   "http://promotion.test/vantreloPromotion/vantreloiosgame/icons/"
                   "icon_zorbquillfizz.png"},
                  {"contentTitle", "Zorbquill Fizz"},
                  {"description",
                   "Come and eliminate the monster ! This sweet puzzle game connections eliminate "
                   "have a lot of fun, a lot of challenges!"}}));
    // The share was sent while the login reply was being handled, so its own result needs another
    // delivery.
    deliver();
    EXPECT_TRUE(engine::Log::contains("shared"));  // the share's result is only logged

    // A later login: the hook and the friends again, no second reward.
    engine.stepSeconds(2);  // the toast has gone
    // Logs out on the agent and not through the manager, whose logout shows a toast; that would
    // spoil the "toasts 0" expected below.
    tracing.logout();
    trace.clear();
    tracing.scriptLogin(engine::kSocialSuccess, "welcome back", kMe);
    social->login();
    deliver();
    // No share stands between the two lines, since the reward and its share card belong to the
    // first login. The hook sees 20 diamonds, and they stay at 20.
    EXPECT_EQ(trace, (Trace{"hook (diamonds 20, toasts 0, logged yes)", "request /me/friends"}));
    EXPECT_EQ(Manager::getDiamondNumber(), 20);
    EXPECT_EQ(tracing.shares().size(), 1u);
    EXPECT_TRUE(toastTexts().empty());
    engine::SocialAgent::setCurrent(&agent);
}

TEST_F(LoginTest, AFailedLoginLeavesTheRewardDue) {
    int hooks = 0;
    social->loginSuccessCallback = [&] { ++hooks; };
    agent.scriptLogin(4, "cancelled by the player");
    // A failed login gets as far as the log and no further: no hook, reward, toast, share, refresh
    // or friends request.
    social->login();
    deliver();
    EXPECT_TRUE(engine::Log::contains("cancelled by the player"));
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(Manager::getDiamondNumber(), 10);
    EXPECT_TRUE(Manager::getIsFirstTimeLoginFacebook());
    EXPECT_TRUE(toastTexts().empty());
    EXPECT_TRUE(agent.shares().empty());
    EXPECT_FALSE(refreshScheduled());
    EXPECT_EQ(friendsRequests(), 0);

    // The same player then logs in successfully, and the reward still due is paid: 10 becomes 20
    // and the hook runs for the first time.
    logIn();
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(Manager::getDiamondNumber(), 20);
    EXPECT_FALSE(Manager::getIsFirstTimeLoginFacebook());
}

TEST_F(LoginTest, TwoLoginsLeaveOneRefreshDue300SecondsAfterTheSecond) {
    agent.setReply(FacebookManager::kFriendsPath, engine::kSocialSuccess, R"({"data":[]})");
    logIn();
    engine.stepSeconds(100);
    social->logout();
    logIn();
    // One request for each login; the refresh has not fired yet, as only 100 seconds have passed.
    EXPECT_EQ(friendsRequests(), 2);
    EXPECT_EQ(engine::Scheduler::instance().timerCount(), 1u);

    // The clock stands at about 399.5 s. A timer left from the first login would have fired at 300
    // s and made the count 3.
    engine.stepSeconds(299.5);
    EXPECT_EQ(friendsRequests(), 2);  // the first login's refresh, due at 300 s, is gone
    // Passes 400 s, which is 300 s after the second login, so the refresh fires once.
    engine.stepSeconds(1);
    EXPECT_EQ(friendsRequests(), 3);
    // The timer repeats: another 300 s brings another request without a new login.
    engine.stepSeconds(300);
    EXPECT_EQ(friendsRequests(), 4);
}

TEST_F(LoginTest, TheRefreshEmptiesTheFriendsAndAsksAgainOnlyWhileLoggedIn) {
    agent.setReply(FacebookManager::kFriendsPath, engine::kSocialSuccess,
                   R"({"data":[{"id":"7","name":"Ann"}]})");
    logIn();
    deliver();
    ASSERT_EQ(social->friendsLevels.size(), 1u);
    engine.stepSeconds(300);
    deliver();
    // A refresh that did not empty the list first would leave Ann in it twice, since a friends
    // reply appends.
    EXPECT_EQ(social->friendsLevels.size(), 1u);  // emptied, then filled again
    EXPECT_EQ(friendsRequests(), 2);

    social->logout();
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"Logout Success."});
    EXPECT_EQ(agent.logoutCount(), 1);
    // The timer outlives the logout. When it fires it still empties the list but sends nothing, so
    // the count stays at 2.
    engine.stepSeconds(300);
    EXPECT_TRUE(social->friendsLevels.empty());
    EXPECT_EQ(friendsRequests(), 2);
}

TEST_F(LoginTest, LogoutWhileLoggedOutDoesNothing) {
    social->logout();
    deliver();
    EXPECT_EQ(agent.logoutCount(), 0);
    EXPECT_TRUE(toastTexts().empty());
}

}  // namespace
}  // namespace game_social_test
