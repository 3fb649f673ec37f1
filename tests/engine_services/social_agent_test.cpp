/*
 * Checks two SocialAgent implementations: one answers from a script, the other sends HTTP requests
 * to a loopback graph server started by the fixture. Answers arrive through the MainQueue, so a
 * test makes its call, drains or pumps the queue, and then reads the AnswerSlot it passed. Queue
 * and log belong to the whole process, so the fixtures clear what they use around each test. After
 * each HTTP test the fixture also searches the log for the access token.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/http_social_agent.h"
#include "engine/services/scripted_social_agent.h"
#include "engine/testing/graph/loopback_graph_server.h"
#include "engine/testing/main_queue_pump.h"

namespace engine {
namespace {

using engine::testing::pumpUntil;

struct Answer {
    int code = 0;
    std::string text;
};

// Collects one callback's answer and checks it came on the main thread.
class AnswerSlot {
public:
    // The returned callback points at this slot, so the slot must stay in place until the answer
    // has run or the queue has been cleared.
    SocialCallback callback() {
        return [this](int code, const std::string& text) {
            onMainThread_ = std::this_thread::get_id() == mainThread_;
            // A later answer overwrites an earlier one; a callback that runs twice shows only in
            // calls_.
            answer_ = Answer{code, text};
            ++calls_;
        };
    }
    const std::optional<Answer>& answer() const { return answer_; }
    bool onMainThread() const { return onMainThread_; }
    int calls() const { return calls_; }

private:
    // Taken when the slot is built, so a slot must be created on the thread that runs the
    // MainQueue, here the test's own.
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::optional<Answer> answer_;
    bool onMainThread_ = false;
    int calls_ = 0;
};

class ScriptedSocialAgentTest : public ::testing::Test {
protected:
    // A job left over from another test could call back into a slot that no longer exists, so the
    // queue is emptied before and after.
    void SetUp() override { MainQueue::instance().clear(); }
    void TearDown() override { MainQueue::instance().clear(); }
    ScriptedSocialAgent agent;
};

TEST_F(ScriptedSocialAgentTest, LoginTakesEffectWhenItsAnswerArrives) {
    AnswerSlot failed, succeeded, unscripted;
    // Scripted logins are used up in order: the first login fails with 2, the second succeeds as
    // user 42, and the third finds nothing left and must fail.
    agent.scriptLogin(2, "cancelled");
    agent.scriptLogin(kSocialSuccess, "ok", "42");
    agent.login("a,b", failed.callback());
    EXPECT_EQ(failed.calls(), 0);  // never from inside the call
    MainQueue::instance().drain();
    EXPECT_EQ(failed.answer()->code, 2);
    EXPECT_FALSE(agent.isLoggedIn());

    agent.login("a,b", succeeded.callback());
    // The script already says success, but the state may change only when the answer is delivered
    // by drain().
    EXPECT_FALSE(agent.isLoggedIn());
    MainQueue::instance().drain();
    EXPECT_TRUE(succeeded.onMainThread());
    EXPECT_TRUE(agent.isLoggedIn());
    EXPECT_EQ(agent.currentUserId(), "42");

    agent.logout();
    EXPECT_FALSE(agent.isLoggedIn());
    EXPECT_EQ(agent.currentUserId(), "");
    agent.login("c", unscripted.callback());
    MainQueue::instance().drain();
    EXPECT_NE(unscripted.answer()->code, kSocialSuccess);
    // The permission text is recorded whole, not split at its comma, and for failed logins as
    // well.
    EXPECT_EQ(agent.loginPermissions(), (std::vector<std::string>{"a,b", "a,b", "c"}));
    EXPECT_EQ(agent.logoutCount(), 1);
}

TEST_F(ScriptedSocialAgentTest, RequestsAreRecordedAndAnsweredFromTheScript) {
    // setReply gives the standing answer and queueReply one that is used once before it, so the
    // first request gets 500 and the second the friends. The leading slash makes no difference:
    // both spellings name the same path, here and in requestCount.
    agent.setReply("/me/friends", kSocialSuccess, R"({"data":[]})");
    agent.queueReply("me/friends", 500, R"({"error":{"message":"once"}})");
    AnswerSlot first, second, unscripted;
    agent.request("/me/friends", kSocialGet, {}, first.callback());
    agent.request("me/friends", kSocialGet, {}, second.callback());
    agent.request("me/app:submit", kSocialPost, {{"property", "1,2"}}, unscripted.callback());
    MainQueue::instance().drain();
    EXPECT_EQ(first.answer()->code, 500);
    EXPECT_EQ(second.answer()->text, R"({"data":[]})");
    EXPECT_NE(unscripted.answer()->code, kSocialSuccess);
    // No script covers this path, yet the answer still has to look like a graph error object, so
    // callers can parse it like a real failure.
    EXPECT_EQ(unscripted.answer()->text.rfind("{\"error\"", 0), 0u);
    EXPECT_EQ(agent.requestCount("me/friends"), 2);
    ASSERT_EQ(agent.requests().size(), 3u);
    EXPECT_EQ(agent.requests()[2].method, kSocialPost);
    EXPECT_EQ(agent.requests()[2].parameters.at("property"), "1,2");
}

TEST_F(ScriptedSocialAgentTest, ShareAndDestroyedAgentAnswersNothing) {
    AnswerSlot shared;
    agent.share({{"link", "x"}}, shared.callback());
    MainQueue::instance().drain();
    EXPECT_EQ(shared.answer()->code, kSocialSuccess);
    ASSERT_EQ(agent.shares().size(), 1u);

    // Declared outside the block so that it outlives both the agent and the drain. The answer is
    // already pending when the agent dies, and must then be dropped.
    AnswerSlot late;
    {
        ScriptedSocialAgent shortLived;
        shortLived.share({}, late.callback());
    }
    MainQueue::instance().drain();
    EXPECT_EQ(late.calls(), 0);
}

TEST_F(ScriptedSocialAgentTest, HeldRepliesArriveWhenReleasedInAnyOrder) {
    agent.setReply("me/friends", kSocialSuccess, "friends");
    agent.setReply("7/app:submit", kSocialSuccess, "scores of 7");
    agent.scriptLogin(kSocialSuccess, "ok", "42");
    std::vector<std::string> arrived;
    // The name is copied into the callback, because the parameter is gone by the time the answer
    // comes. The list is captured by reference and lives to the end of the test.
    auto record = [&](const std::string& name) {
        return [&arrived, name](int, const std::string& text) {
            arrived.push_back(name + ": " + text);
        };
    };
    agent.holdReplies();
    agent.login("p", record("login"));
    agent.request("/me/friends", kSocialGet, {}, record("friends"));
    agent.request("7/app:submit", kSocialGet, {}, record("scores"));
    agent.share({}, record("share"));
    // Draining must deliver nothing while replies are held, and the held login must not take
    // effect either.
    MainQueue::instance().drain();
    EXPECT_TRUE(arrived.empty());
    EXPECT_FALSE(agent.isLoggedIn());
    EXPECT_EQ(agent.heldReplies(),
              (std::vector<std::string>{"login", "me/friends", "7/app:submit", "share"}));

    // The held list is login 0, me/friends 1, 7/app:submit 2, share 3. Taking out the scores by
    // path moves the share from 3 to 2, so an index must be worked out afresh after each release.
    EXPECT_TRUE(agent.releaseHeldRequest("7/app:submit"));
    EXPECT_TRUE(agent.releaseHeld(2));  // the share, now third
    MainQueue::instance().drain();
    EXPECT_EQ(arrived, (std::vector<std::string>{"scores: scores of 7", "share: shared"}));
    // The scores have already gone and only two replies remain, so a used path and an index past
    // the end both report false.
    EXPECT_FALSE(agent.releaseHeldRequest("7/app:submit"));
    EXPECT_FALSE(agent.releaseHeld(5));

    agent.holdReplies(false);
    agent.releaseAllHeld();
    MainQueue::instance().drain();
    // Two replies came earlier and the last two follow in the order they were requested: the login
    // at index 2, the friends at 3.
    EXPECT_EQ(arrived.size(), 4u);
    EXPECT_EQ(arrived[2], "login: ok");
    EXPECT_EQ(arrived[3], "friends: friends");
    EXPECT_TRUE(agent.isLoggedIn());
    EXPECT_TRUE(agent.heldReplies().empty());
}

TEST(SocialAgentCurrent, DefaultIsLoggedOutAndFails) {
    MainQueue::instance().clear();
    AnswerSlot slot;
    // This test sets no agent of its own, so it depends on current() still being the default. A
    // test that replaced it without putting it back would break this one.
    EXPECT_FALSE(SocialAgent::current().isLoggedIn());
    SocialAgent::current().login("x", slot.callback());
    MainQueue::instance().drain();
    EXPECT_NE(slot.answer()->code, kSocialSuccess);
}

// Both the token the server is built with and the text searched for in the log. It must stay
// unlike ordinary log text, or the search would match harmless lines.
constexpr const char* kToken = "s3cr3t-T0ken";

using Graph = LoopbackGraphServer;

class HttpSocialAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::instance().clear();
        Log::setEcho(false);
        // TearDown looks through the whole log, so lines from an earlier test must be gone or they
        // would be blamed on this one.
        Log::clear();
    }
    void TearDown() override {
        MainQueue::instance().clear();
        // Not one logged line may carry the token.
        for (const auto& line : Log::lines())
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        Log::setEcho(true);
    }
    // Pumps the queue until the slot is filled. If the wait gives up, the failure is recorded and
    // an empty Answer comes back, so the test can go on without reading an empty optional. Use a
    // fresh slot for each call: one that is already filled returns its old answer at once.
    Answer await(AnswerSlot& slot) {
        EXPECT_TRUE(pumpUntil([&] { return slot.answer().has_value(); }));
        EXPECT_TRUE(slot.onMainThread());
        return slot.answer().value_or(Answer{});
    }
    // A failed ASSERT leaves only this helper, not the test that called it. Each login also adds
    // one GET /me to the server's list of requests, which tests that count requests have to allow
    // for.
    void logIn(HttpSocialAgent& agent) {
        AnswerSlot slot;
        agent.login("public_profile", slot.callback());
        ASSERT_EQ(await(slot).code, kSocialSuccess);
    }

    // The order of these members matters: the server must exist before base is initialised by
    // starting it. Destruction runs in reverse, so the client goes before the server, and agents
    // local to a test go before both.
    Graph graph{kToken};
    std::string base = graph.start();
    HttpClient client;
};

TEST_F(HttpSocialAgentTest, LoginChecksTheTokenAndTakesTheUserId) {
    // The extra slash on the base must not show up in the request, which the server is expected to
    // see as GET /me.
    HttpSocialAgent agent(client, base + "/", kToken);
    AnswerSlot slot;
    agent.login("public_profile,user_friends", slot.callback());
    EXPECT_EQ(await(slot).code, kSocialSuccess);
    EXPECT_TRUE(agent.isLoggedIn());
    EXPECT_EQ(agent.currentUserId(), "1001");
    ASSERT_EQ(graph.requests().size(), 1u);
    const Graph::Seen seen = graph.requests()[0];
    EXPECT_EQ(seen.line(), "GET /me");
    EXPECT_EQ(seen.params.at("fields"), "id,name");
    // The token went in a header, never in the address.
    EXPECT_TRUE(seen.authorised);
    for (const auto& [key, value] : seen.params) EXPECT_EQ(value.find(kToken), std::string::npos);

    // This login does reach the server, whose status 401 comes through as the answer's code. It is
    // the second of the two requests counted at the end.
    HttpSocialAgent wrongToken(client, base, "wrong");
    AnswerSlot rejected;
    wrongToken.login("public_profile", rejected.callback());
    Answer answer = await(rejected);
    EXPECT_EQ(answer.code, 401);
    EXPECT_EQ(answer.text.rfind(R"({"error":{"message":"Invalid OAuth access token.")", 0), 0u)
        << answer.text;
    EXPECT_FALSE(wrongToken.isLoggedIn());

    HttpSocialAgent noToken(client, base, "");
    AnswerSlot refused;
    noToken.login("public_profile", refused.callback());
    EXPECT_NE(await(refused).code, kSocialSuccess);
    EXPECT_EQ(graph.requests().size(), 2u);  // nothing sent without a token
}

// A token is written into a header line: one that could end the line is never sent.
TEST_F(HttpSocialAgentTest, ATokenWithControlCharactersIsRefusedAndNothingIsSent) {
    // Control characters are tried at the end, at the front and in the middle. The NUL is appended
    // as a char, so the std::string keeps the "tail" after it where a C string would stop. Each
    // value contains kToken, so TearDown also catches a warning that quotes it.
    for (std::string token : {std::string(kToken) + "\r\nX-Injected: 1", std::string(kToken) + "\n",
                              std::string("\t") + kToken, std::string(kToken) + '\x7f',
                              std::string(kToken) + '\0' + "tail"}) {
        SCOPED_TRACE(::testing::PrintToString(token));
        Log::clear();
        HttpSocialAgent agent(client, base, token);
        // The complaint is due as soon as the agent is built, before any login.
        EXPECT_TRUE(Log::contains("social: the access token holds control characters"));
        AnswerSlot slot;
        agent.login("public_profile", slot.callback());
        EXPECT_NE(await(slot).code, kSocialSuccess);
        EXPECT_FALSE(agent.isLoggedIn());
        AnswerSlot request;
        agent.request("me/friends", kSocialGet, {}, request.callback());
        EXPECT_NE(await(request).code, kSocialSuccess);
    }
    // Covers the login and the request of every pass: an error answer alone would not show that
    // nothing was sent.
    EXPECT_TRUE(graph.requests().empty());
}

TEST_F(HttpSocialAgentTest, ALoginReplyWithoutAUsableIdFailsWithoutACrash) {
    for (Graph::Variant variant : {Graph::Variant::deepNesting, Graph::Variant::withoutId,
                                   Graph::Variant::wrongKind, Graph::Variant::unauthorised}) {
        SCOPED_TRACE(static_cast<int>(variant));
        // The server answers /me in another unusable way on each pass. The agent is new each time,
        // so no login state carries over.
        graph.setVariant(Graph::Route::me, variant);
        HttpSocialAgent agent(client, base, kToken);
        AnswerSlot slot;
        agent.login("public_profile", slot.callback());
        EXPECT_NE(await(slot).code, kSocialSuccess);
        EXPECT_FALSE(agent.isLoggedIn());
    }
}

TEST_F(HttpSocialAgentTest, ALoginReplyWhoseIdHoldsANulIsRefused) {
    // The reply {"id":"\u0000x"}: two characters, the first a NUL, so not an empty id in JSON
    // but an empty one as a C string.
    for (const std::string& id : {std::string("\0x", 2), std::string("12\0", 3)}) {
        // The explicit lengths 2 and 3 above are needed because a constructor without them would
        // stop at the NUL. The second id would read as a plausible "12" if cut there, so it must
        // be refused and not shortened. The trace shows the size, which tells the two apart.
        SCOPED_TRACE(id.size());
        graph.setMe({id, "Me"});
        HttpSocialAgent agent(client, base, kToken);
        AnswerSlot slot;
        agent.login("public_profile", slot.callback());
        EXPECT_NE(await(slot).code, kSocialSuccess);
        EXPECT_FALSE(agent.isLoggedIn());
        EXPECT_EQ(agent.currentUserId(), "");
    }
}

// An empty text means that the exact reply is not compared, only that it begins as an error
// object.
struct RequestCase {
    const char* label;
    std::string path;
    int method;
    SocialParameters parameters;
    int code;
    std::string text;
    std::string line;  // as the server saw it
};

TEST_F(HttpSocialAgentTest, RequestsReachTheGraphWithTheirParameters) {
    graph.setFriends({{"7", "Ann"}});
    HttpSocialAgent agent(client, base, kToken);
    logIn(agent);
    // The cases share one server and run in order: the post creates act1 and the delete removes
    // it. Swapped, the delete would find nothing and the check of actionOf at the end would fail.
    const RequestCase cases[] = {
        {"get",
         "/me/friends",
         kSocialGet,
         {},
         kSocialSuccess,
         R"({"data":[{"id":"7","name":"Ann"}],"summary":{"total_count":1}})",
         "GET /me/friends"},
        {"post",
         "me/app:submit",
         kSocialPost,
         {{"property", "1200,0,3400"}, {"game_score", "urn:x"}},
         kSocialSuccess,
         R"({"id":"act1"})",
         "POST /me/app:submit"},
        {"delete",
         "act1",
         kSocialDelete,
         {{"reason", "a b"}},
         kSocialSuccess,
         R"({"success":true})",
         "DELETE /act1"},
        {"not-found", "me/unknown", kSocialGet, {}, 404, "", "GET /me/unknown"},
        // A path from a reply cannot add a query or leave the address.
        {"escaped", "me/friends?x=1#frag", kSocialGet, {}, 404, "", "GET /me/friends?x=1#frag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AnswerSlot slot;
        agent.request(c.path, c.method, c.parameters, slot.callback());
        Answer answer = await(slot);
        EXPECT_EQ(answer.code, c.code);
        if (!c.text.empty()) {
            EXPECT_EQ(answer.text, c.text);
        } else {
            EXPECT_EQ(answer.text.rfind("{\"error\"", 0), 0u) << answer.text;
        }
        // Cases run one at a time, so the last request seen belongs to this one. The copy is not
        // const because the check below indexes params: a missing key then yields an empty value
        // and a plain mismatch.
        Graph::Seen seen = graph.requests().back();
        EXPECT_EQ(seen.line(), c.line);
        for (const auto& [key, value] : c.parameters) EXPECT_EQ(seen.params[key], value) << key;
    }
    EXPECT_EQ(graph.actionOf("1001"), "");  // the created action was deleted again
    AnswerSlot badMethod;
    // An unsupported method number must still be answered through the callback, like other
    // failures.
    agent.request("me", 7, {}, badMethod.callback());
    EXPECT_NE(await(badMethod).code, kSocialSuccess);
}

TEST_F(HttpSocialAgentTest, PathsWithDotSegmentsAreNotSent) {
    HttpSocialAgent agent(client, base, kToken);
    logIn(agent);
    // Counted after the login, which itself sent a request, so an unchanged number means that no
    // path from the loop went out.
    const std::size_t sent = graph.requests().size();
    for (const char* path : {"../../me/feed", "./me", "me/..", "/me/./friends", "..", "a/../b"}) {
        SCOPED_TRACE(path);
        AnswerSlot slot;
        // A post to the feed would leave a trace on the server if the first path were resolved to
        // /me/feed, which is what the feedPosts check looks for.
        agent.request(path, kSocialPost, {{"message", "x"}}, slot.callback());
        Answer answer = await(slot);
        EXPECT_NE(answer.code, kSocialSuccess);
        EXPECT_EQ(answer.text.rfind("{\"error\"", 0), 0u) << answer.text;
    }
    EXPECT_EQ(graph.requests().size(), sent);
    EXPECT_TRUE(graph.feedPosts().empty());
    // Dots inside a segment are not dot segments.
    AnswerSlot dotted;
    // The 404 comes from the server, which proves that this path was sent and not refused
    // beforehand.
    agent.request("a.b/...", kSocialGet, {}, dotted.callback());
    EXPECT_EQ(await(dotted).code, 404);
    EXPECT_EQ(graph.requests().back().line(), "GET /a.b/...");
}

TEST_F(HttpSocialAgentTest, LoggedOutRequestsAreNotSent) {
    // The token is good but login was never called: holding a token is not enough to send
    // requests.
    HttpSocialAgent agent(client, base, kToken);
    AnswerSlot slot;
    agent.request("me/friends", kSocialGet, {}, slot.callback());
    Answer answer = await(slot);
    EXPECT_NE(answer.code, kSocialSuccess);
    EXPECT_NE(answer.text.find("not logged in"), std::string::npos);
    EXPECT_TRUE(graph.requests().empty());
}

TEST_F(HttpSocialAgentTest, ShareMapsItsParameters) {
    HttpSocialAgent agent(client, base, kToken);
    logIn(agent);
    AnswerSlot slot;
    agent.share({{"link", "https://w.test/g"},
                 {"imageUrl", "http://p.test/i.png"},
                 {"contentTitle", "Title"},
                 {"description", "D"}},
                slot.callback());
    Answer answer = await(slot);
    EXPECT_EQ(answer.code, kSocialSuccess);
    EXPECT_EQ(answer.text, R"({"id":"1001_1"})");
    ASSERT_EQ(graph.feedPosts().size(), 1u);
    // Two names are translated, imageUrl to picture and contentTitle to name, while link and
    // description keep theirs. Comparing the whole map also catches a field sent in addition.
    EXPECT_EQ(graph.feedPosts()[0],
              (std::map<std::string, std::string>{{"link", "https://w.test/g"},
                                                  {"picture", "http://p.test/i.png"},
                                                  {"name", "Title"},
                                                  {"description", "D"}}));
}

TEST_F(HttpSocialAgentTest, HeldRepliesArriveWhenReleased) {
    graph.setFriends({{"7", "Ann"}});
    HttpSocialAgent agent(client, base, kToken);
    logIn(agent);
    // The gate has to be in place before the request is made, or the reply could slip through
    // first.
    Graph::Gate friendsGate = graph.hold("GET /me/friends");
    AnswerSlot friends, me;
    agent.request("me/friends", kSocialGet, {}, friends.callback());
    // Waits until the friends request has reached the server. Without this the later request might
    // simply arrive first, and the test would not show one overtaking the other.
    ASSERT_TRUE(graph.waitUntilHeld(friendsGate));
    EXPECT_TRUE(graph.isHeld(friendsGate));
    // A later request overtakes the held one.
    agent.request("me", kSocialGet, {}, me.callback());
    EXPECT_EQ(await(me).code, kSocialSuccess);
    EXPECT_FALSE(friends.answer().has_value());
    graph.release(friendsGate);
    EXPECT_EQ(await(friends).code, kSocialSuccess);
    EXPECT_FALSE(graph.isHeld(friendsGate));
}

TEST_F(HttpSocialAgentTest, FailuresAreLoggedWithoutTheToken) {
    HttpSocialAgent agent(client, base, kToken);
    logIn(agent);
    AnswerSlot slot;
    // The token is put in both the path and a parameter. The 404 makes the agent log the failure,
    // so both places have a chance to leak; TearDown then searches each line for it.
    agent.request(std::string("me/") + kToken, kSocialGet, {{"access_token", kToken}},
                  slot.callback());
    EXPECT_EQ(await(slot).code, 404);
    EXPECT_TRUE(Log::contains("social: GET"));
    EXPECT_TRUE(Log::contains("[redacted]"));
}

TEST(HttpSocialAgentRedact, RemovesTokenAndTokenParameters) {
    // With no token to search for, the parameter is still found by its name, and only its value up
    // to the & is replaced.
    EXPECT_EQ(HttpSocialAgent::redact("https://g/x?access_token=abc&y=1", ""),
              "https://g/x?access_token=[redacted]&y=1");
    EXPECT_EQ(HttpSocialAgent::redact("tok tok", "tok"), "[redacted] [redacted]");
    EXPECT_EQ(HttpSocialAgent::redact("nothing here", "tok"), "nothing here");
}

}  // namespace
}  // namespace engine
