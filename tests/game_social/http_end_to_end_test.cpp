// The manager on the HTTP social agent against the loopback Graph server: login with the first
// reward and the share card, the friends and their scores, publishing by creating and then
// updating, a vanished action, hostile friend ids, and no token in any log line.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/services/http_client.h"
#include "engine/services/http_social_agent.h"
#include "engine/services/key_value_store.h"
#include "engine/testing/graph/loopback_graph_server.h"
#include "engine/testing/main_queue_pump.h"
#include "game/core/manager.h"
#include "social_fixture.h"

namespace game_social_test {
namespace {

using Graph = engine::LoopbackGraphServer;
using engine::testing::pumpUntil;

// Puts an agent that speaks HTTP in place of the scripted one and runs the manager against a Graph
// server on loopback. Replies come in asynchronously, so a test starts an action, pumps the main
// queue until a condition holds, and only then compares. The server's records show what was sent,
// while friendsLevels, the store and the log show what the manager made of the answers. The same
// token is given to server and agent, then searched for in the log when each test ends.
constexpr const char* kToken = "e2e-S3cret-token";

class HttpEndToEndTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The server was started while the fixture was constructed; an empty base address means it
        // did not start, and the test stops here.
        ASSERT_FALSE(base.empty());
        settings.graphApiBase = base;
        engine::Settings::setCurrent(settings);
        engine::SocialAgent::setCurrent(&agentOverHttp);
    }
    void TearDown() override {
        // The HTTP agent is a member of this class and is destroyed before the base fixture, so
        // the scripted agent is made current again first.
        engine::SocialAgent::setCurrent(&agent);
        // Shut down before the scan, so that the lines logged by the requests are already there to
        // be searched.
        client.shutdown();
        for (const std::string& line : engine::Log::lines()) {
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        }
        SocialTest::TearDown();
    }
    // Each non-empty score list adds 1. The match is exact, so more filled entries than expected
    // also keep a wait from ending.
    bool friendsHaveScores(std::size_t count) const {
        std::size_t filled = 0;
        for (const auto& entry : social->friendsLevels) filled += !entry.levelsScore.empty();
        return filled == count;
    }
    std::string storedAction() { return platform.store().getString(FacebookManager::kActionIdKey); }

    // The order of these members matters: base needs the started server, and the agent needs both
    // the client and base. Destruction runs the other way round, so the agent goes before the
    // client it uses.
    Graph graph{kToken, FacebookManager::kScoreAction};
    std::string base = graph.start();
    engine::HttpClient client;
    engine::HttpSocialAgent agentOverHttp{client, base, kToken};
};

TEST_F(HttpEndToEndTest, LoginFriendsPublishingAndTheLeaderboard) {
    graph.setFriends({{"7", "Ann"}, {"8", "Bob"}});
    graph.publishScores("7", "100,900");
    graph.publishScores("8", "50");

    social->login();
    // The share and the friends' scores travel in separate requests, so the wait covers both and
    // assumes no order between them.
    ASSERT_TRUE(pumpUntil([&] { return friendsHaveScores(2) && !graph.feedPosts().empty(); }));
    EXPECT_EQ(agentOverHttp.currentUserId(), "1001");
    EXPECT_EQ(Manager::getDiamondNumber(), 20);
    EXPECT_EQ(graph.feedPosts()[0].at("name"), "Zorbquill Fizz");
    EXPECT_EQ(social->friendsLevels[0].imageUrl, base + "/7/picture");

    winLevel(1, 300);
    winLevel(2, 1000);
    social->updateMyLevelsDetail();
    // The store holds no action id before the first publication, so any value means that the
    // creating reply has been handled.
    ASSERT_TRUE(pumpUntil([&] { return !storedAction().empty(); }));
    EXPECT_EQ(storedAction(), graph.actionOf("1001"));
    EXPECT_EQ(graph.publishedScores("1001"), "300,1000");
    EXPECT_EQ(graph.requests().back().params.at("game_score"), "https://social.test/score-object");

    winLevel(3, 5);
    social->updateMyLevelsDetail();
    // An update leaves the stored id as it was, so the end of this publication is seen by its log
    // line.
    ASSERT_TRUE(pumpUntil([&] { return engine::Log::contains("更新成功"); }));
    EXPECT_EQ(graph.publishedScores("1001"), "300,1000,5");
    EXPECT_EQ(graph.count("POST /me/fbzorbquill:submit"), 1);

    // Levels count from 1: level 2 picks 900 out of Ann's "100,900", while Bob's "50" has no
    // second score and gives no row.
    EXPECT_EQ(social->getFriendsLevelScoreDetail(2),
              (std::vector<personLevelDetail>{{1000, "1001", base + "/1001/picture", "me"},
                                              {900, "7", base + "/7/picture", "Ann"}}));

    // The action vanishes on the network's side: the next publication makes a new one.
    const std::string first = storedAction();
    graph.removeAction(first);
    social->updateMyLevelsDetail();
    ASSERT_TRUE(pumpUntil([&] { return !graph.actionOf("1001").empty(); }));
    // The server knows the new action before the client has handled the reply, so the stored id
    // needs a wait of its own.
    ASSERT_TRUE(pumpUntil([&] { return storedAction() == graph.actionOf("1001"); }));
    EXPECT_NE(storedAction(), first);
    EXPECT_EQ(graph.publishedScores("1001"), "300,1000,5");
}

TEST_F(HttpEndToEndTest, HostileFriendIdsAreNeverAskedFor) {
    graph.setFriends({{"7", "Ann"}});
    graph.setVariant(Graph::Route::friends, Graph::Variant::hostileIds);
    social->login();
    ASSERT_TRUE(pumpUntil([&] { return graph.count("GET /7/fbzorbquill:submit") == 1; }));
    // Lets everything in flight finish first; a request for a hostile id that came after 7's would
    // otherwise be missed by the loop below.
    ASSERT_TRUE(pumpUntil([&] { return client.pendingCount() == 0; }));
    ASSERT_EQ(social->friendsLevels.size(), 1u);
    for (const Graph::Seen& seen : graph.requests()) {
        EXPECT_TRUE(seen.line() == "GET /me" || seen.line() == "GET /me/friends" ||
                    seen.line() == "POST /me/feed" || seen.line() == "GET /7/fbzorbquill:submit")
            << seen.line();
    }
}

TEST_F(HttpEndToEndTest, ARejectedTokenFailsTheLoginQuietly) {
    graph.setVariant(Graph::Route::me, Graph::Variant::unauthorised);
    social->login();
    ASSERT_TRUE(pumpUntil([&] { return engine::Log::contains("OAuthException"); }));
    EXPECT_FALSE(social->isLoggedIn());
    // Still the starting 10, and the first-login flag stays set, so the reward is paid at a later
    // login that succeeds.
    EXPECT_EQ(Manager::getDiamondNumber(), 10);
    EXPECT_TRUE(Manager::getIsFirstTimeLoginFacebook());
}

}  // namespace
}  // namespace game_social_test
