// Publishing the player's scores: the score list, creating versus updating the action, the
// owner of the stored action, and the replies to both requests.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/services/key_value_store.h"
#include "game/core/manager.h"
#include "social_fixture.h"

namespace game_social_test {
namespace {

// Publishes the player's scores through the scripted agent and checks the request sent, the log
// and the two stored values. The manager creates an action when it has none it may use, and
// otherwise posts to the stored action's own path. An action may be used only if its stored owner
// is the current account and its id is usable as a path. Tests set the login and the stored state
// first, queue a reply, publish, and then deliver.
constexpr const char* kCreatePath = "me/fbzorbquill:submit";

class PublishedScoresTest : public SocialTest {
protected:
    std::string storedAction() { return platform.store().getString(kActionKey); }
    std::string storedOwner() { return platform.store().getString(kOwnerKey); }
    // The request the last publication sent.
    const engine::ScriptedSocialAgent::Request& lastRequest() const {
        // Needs at least one request, because back() on an empty list is undefined.
        return agent.requests().back();
    }
    // Publishes, answering a creating request with `actionId`.
    void publishCreating(const std::string& actionId) {
        // The reply is queued under the creating path alone. If the manager updated an old action
        // instead, this id would never reach the store, and the callers' checks would fail.
        agent.queueReply(kCreatePath, engine::kSocialSuccess, R"({"id":")" + actionId + R"("})");
        social->updateMyLevelsDetail();
        deliver();
    }

    // Spelled out here and not taken from the manager: if its key changed, actions already stored
    // would no longer be found, and these tests would show it.
    static constexpr const char* kActionKey = "__facebook__level__id__key__";
    static constexpr const char* kOwnerKey = FacebookManager::kActionOwnerKey;
};

TEST_F(PublishedScoresTest, TheListHoldsTheBestScoreOfEveryPassedLevel) {
    EXPECT_EQ(social->getMyLevelsScore(), "");
    winLevel(1, 1200);
    winLevel(3, 3400);
    // A score's place in the list is its level, so level 2, not passed, is filled with 0. Leaving
    // it out would move 3400 to level 2.
    EXPECT_EQ(social->getMyLevelsScore(), "1200,0,3400");
}

TEST_F(PublishedScoresTest, TheFirstPublicationCreatesAndLaterOnesUpdate) {
    agent.setLoggedIn(true, kMe);
    publishCreating("act9");
    ASSERT_EQ(agent.requests().size(), 1u);
    EXPECT_EQ(lastRequest().path, kCreatePath);
    EXPECT_EQ(lastRequest().method, engine::kSocialPost);
    // With no level passed the property is sent as an empty text, and the action is created all
    // the same.
    EXPECT_EQ(lastRequest().parameters,
              (engine::SocialParameters{{"property", ""},
                                        {"game_score", "https://social.test/score-object"}}));
    EXPECT_TRUE(engine::Log::contains("创建成功"));
    EXPECT_EQ(storedAction(), "act9");
    EXPECT_EQ(storedOwner(), kMe);

    winLevel(1, 1200);
    agent.queueReply("act9", engine::kSocialSuccess, R"({"success":true})");
    social->updateMyLevelsDetail();
    deliver();
    EXPECT_EQ(lastRequest().path, "act9");
    EXPECT_EQ(lastRequest().method, engine::kSocialPost);
    EXPECT_EQ(lastRequest().parameters.at("property"), "1200");
    EXPECT_TRUE(engine::Log::contains("更新成功"));
    // Still 1 after two publications: the second went to "act9", the id stored by the first.
    EXPECT_EQ(agent.requestCount(kCreatePath), 1);
}

TEST_F(PublishedScoresTest, AFailedCreationStoresNothingAndTheNextWinCreatesAgain) {
    agent.setLoggedIn(true, kMe);
    // None of these replies yields a usable id: an error object, an id that is a number, an id
    // that is a path, and text that is not JSON.
    for (const char* reply : {R"({"error":{"message":"Invalid OAuth access token.","code":190}})",
                              R"({"id":12})", R"({"id":"../../me/feed"})", "not json"}) {
        SCOPED_TRACE(reply);
        // Cleared on each pass, so that the failure line found below belongs to this reply and not
        // to an earlier one.
        engine::Log::clear();
        agent.queueReply(kCreatePath, 400, reply);
        social->updateMyLevelsDetail();
        deliver();
        EXPECT_TRUE(engine::Log::contains("创建失败"));
        EXPECT_EQ(storedAction(), "");
    }
    // One creation for each of the four passes: with nothing stored, the next publication has no
    // action to update and starts over.
    EXPECT_EQ(agent.requestCount(kCreatePath), 4);
}

TEST_F(PublishedScoresTest, AnotherAccountGetsAnActionOfItsOwn) {
    agent.setLoggedIn(true, "1001");
    publishCreating("actA");
    // Switches account without touching the store, so "actA" with owner "1001" is still there when
    // "2002" publishes.
    agent.setLoggedIn(true, "2002");
    publishCreating("actB");
    EXPECT_EQ(agent.requestCount("actA"), 0);  // never updates the first account's action
    EXPECT_EQ(storedAction(), "actB");
    EXPECT_EQ(storedOwner(), "2002");

    // An action stored without its owner (as before owners were kept) is not updated either.
    platform.store().setString(kOwnerKey, "");
    publishCreating("actC");
    EXPECT_EQ(agent.requestCount("actB"), 0);
    EXPECT_EQ(storedAction(), "actC");
    EXPECT_EQ(storedOwner(), "2002");

    // A stored id that is no Graph id is never sent as a path.
    platform.store().setString(kActionKey, "../../me/feed");
    publishCreating("actD");
    EXPECT_EQ(agent.requestCount("../../me/feed"), 0);
    EXPECT_EQ(storedAction(), "actD");
}

TEST_F(PublishedScoresTest, OnlyATopLevelBooleanTrueIsASuccessfulUpdate) {
    struct Case {
        const char* label;
        int code;
        std::string reply;
        bool succeeded;
        bool createsAnew;  // the action no longer exists
    };
    // Status 404, or error code 100 under another status, means that the action is gone and a new
    // one is made. Other failures, such as 403 with code 200, keep the stored action. Success
    // needs "success" at the top level with the boolean true, so 1, "true" and a nested true all
    // fail.
    const Case cases[] = {
        {"success true", engine::kSocialSuccess, R"({"success":true})", true, false},
        {"success false", engine::kSocialSuccess, R"({"success":false})", false, false},
        {"success but no true", engine::kSocialSuccess, R"({"success":1})", false, false},
        {"the text true", engine::kSocialSuccess, R"({"success":"true"})", false, false},
        {"nested success", engine::kSocialSuccess, R"({"data":{"success":true}})", false, false},
        {"both words in an error", 400,
         R"({"error":{"message":"success is not true for this action","code":2}})", false, false},
        {"both words in plain text", 500, "success: true", false, false},
        {"missing object", 404,
         R"({"error":{"message":"Object with ID 'act9' does not exist","code":100}})", false, true},
        {"missing object, other status", 400, R"({"error":{"message":"gone","code":100}})", false,
         true},
        {"not found without an object", 404, R"({"error":{"message":"not found"}})", false, true},
        {"permissions", 403, R"({"error":{"message":"(#200) not allowed","code":200}})", false,
         false},
    };
    agent.setLoggedIn(true, kMe);
    // A standing reply for all cases; it is used only when the manager decides to create.
    agent.setReply(kCreatePath, engine::kSocialSuccess, R"({"id":"act10"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts again from "act9", because a case that creates anew leaves "act10" in
        // the store.
        platform.store().setString(kActionKey, "act9");
        platform.store().setString(kOwnerKey, kMe);
        engine::Log::clear();
        // Requests add up over the loop, so the check below takes the difference from this count.
        const int creations = agent.requestCount(kCreatePath);
        agent.queueReply("act9", c.code, c.reply);
        social->updateMyLevelsDetail();
        deliver();
        // The first delivery brings the update's reply, which may send a creating request; the
        // second brings that request's reply, so the new id is stored before the checks.
        deliver();
        EXPECT_EQ(engine::Log::contains("更新成功"), c.succeeded);
        // A vanished action is logged as a failed update too, even though a new one is then
        // created.
        EXPECT_EQ(engine::Log::contains("更新失败"), !c.succeeded);
        EXPECT_EQ(agent.requestCount(kCreatePath) - creations, c.createsAnew ? 1 : 0);
        EXPECT_EQ(storedAction(), c.createsAnew ? "act10" : "act9");
    }
}

}  // namespace
}  // namespace game_social_test
