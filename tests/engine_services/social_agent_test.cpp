#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/http_social_agent.h"
#include "engine/services/scripted_social_agent.h"
#include "main_queue_pump.h"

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
    SocialCallback callback() {
        return [this](int code, const std::string& text) {
            onMainThread_ = std::this_thread::get_id() == mainThread_;
            answer_ = Answer{code, text};
            ++calls_;
        };
    }
    const std::optional<Answer>& answer() const { return answer_; }
    bool onMainThread() const { return onMainThread_; }
    int calls() const { return calls_; }

private:
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::optional<Answer> answer_;
    bool onMainThread_ = false;
    int calls_ = 0;
};

class ScriptedSocialAgentTest : public ::testing::Test {
protected:
    void SetUp() override { MainQueue::instance().clear(); }
    void TearDown() override { MainQueue::instance().clear(); }
    ScriptedSocialAgent agent;
};

TEST_F(ScriptedSocialAgentTest, LoginTakesEffectWhenItsAnswerArrives) {
    AnswerSlot failed, succeeded, unscripted;
    agent.scriptLogin(2, "cancelled");
    agent.scriptLogin(kSocialSuccess, "ok", "42");
    agent.login("a,b", failed.callback());
    EXPECT_EQ(failed.calls(), 0);  // never from inside the call
    MainQueue::instance().drain();
    EXPECT_EQ(failed.answer()->code, 2);
    EXPECT_FALSE(agent.isLoggedIn());

    agent.login("a,b", succeeded.callback());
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
    EXPECT_EQ(agent.loginPermissions(), (std::vector<std::string>{"a,b", "a,b", "c"}));
    EXPECT_EQ(agent.logoutCount(), 1);
}

TEST_F(ScriptedSocialAgentTest, RequestsAreRecordedAndAnsweredFromTheScript) {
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

    AnswerSlot late;
    {
        ScriptedSocialAgent shortLived;
        shortLived.share({}, late.callback());
    }
    MainQueue::instance().drain();
    EXPECT_EQ(late.calls(), 0);
}

TEST(SocialAgentCurrent, DefaultIsLoggedOutAndFails) {
    MainQueue::instance().clear();
    AnswerSlot slot;
    EXPECT_FALSE(SocialAgent::current().isLoggedIn());
    SocialAgent::current().login("x", slot.callback());
    MainQueue::instance().drain();
    EXPECT_NE(slot.answer()->code, kSocialSuccess);
}

constexpr const char* kToken = "s3cr3t-T0ken";

// A stand-in for the Graph API on loopback.
class FakeGraph {
public:
    FakeGraph() {
        auto authorised = [](const httplib::Request& request) {
            return request.get_header_value("Authorization") == std::string("Bearer ") + kToken;
        };
        server_.Get("/me", [=](const httplib::Request& request, httplib::Response& response) {
            if (!authorised(request)) {
                response.status = 401;
                response.set_content(R"({"error":{"message":"bad token"}})", "application/json");
                return;
            }
            response.set_content(R"({"id":"1001","name":"Me"})", "application/json");
        });
        // A reply nested far deeper than any real one, as a broken or hostile server may send.
        server_.Get("/deep/me", [=](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(1'000'000, '[') + "{\"id\":\"1\"}",
                                 "application/json");
        });
        server_.Get("/me/friends", [=](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"data":[{"id":"7","name":"Ann"}]})", "application/json");
        });
        server_.Post(R"(/me/([a-z]+):submit)", [=](const httplib::Request& request,
                                                   httplib::Response& response) {
            response.set_content("{\"id\":\"" + request.get_param_value("property") + "\"}",
                                 "application/json");
        });
        server_.Post("/me/feed", [=](const httplib::Request& request, httplib::Response& response) {
            response.set_content("{\"id\":\"" + request.get_param_value("name") + "|" +
                                     request.get_param_value("picture") + "\"}",
                                 "application/json");
        });
        server_.Delete(R"(/(\d+))", [=](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"success":true})", "application/json");
        });
        // Every request is recorded, also those no route answers.
        server_.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response&) {
                record(request);
                return httplib::Server::HandlerResponse::Unhandled;
            });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FakeGraph() {
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Every request target as the server saw it (path and query).
    std::vector<std::string> targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    void record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        std::string target = request.method + " " + request.path;
        if (!request.params.empty() && request.method != "POST") {
            target += "?";
            for (const auto& [key, value] : request.params) target += key + "=" + value + ";";
        }
        targets_.push_back(target);
    }
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> targets_;
};

class HttpSocialAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::instance().clear();
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override {
        MainQueue::instance().clear();
        // Not one logged line may carry the token.
        for (const auto& line : Log::lines())
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        Log::setEcho(true);
    }
    Answer await(AnswerSlot& slot) {
        EXPECT_TRUE(pumpUntil([&] { return slot.answer().has_value(); }));
        EXPECT_TRUE(slot.onMainThread());
        return slot.answer().value_or(Answer{});
    }
    void logIn(HttpSocialAgent& agent) {
        AnswerSlot slot;
        agent.login("public_profile", slot.callback());
        ASSERT_EQ(await(slot).code, kSocialSuccess);
    }

    FakeGraph graph;
    HttpClient client;
};

TEST_F(HttpSocialAgentTest, LoginChecksTheTokenAndTakesTheUserId) {
    HttpSocialAgent agent(client, graph.base() + "/", kToken);
    AnswerSlot slot;
    agent.login("public_profile,user_friends", slot.callback());
    EXPECT_EQ(await(slot).code, kSocialSuccess);
    EXPECT_TRUE(agent.isLoggedIn());
    EXPECT_EQ(agent.currentUserId(), "1001");
    // The token went in a header, never in the address.
    for (const auto& target : graph.targets()) EXPECT_EQ(target.find(kToken), std::string::npos);

    HttpSocialAgent wrongToken(client, graph.base(), "wrong");
    AnswerSlot rejected;
    wrongToken.login("public_profile", rejected.callback());
    Answer answer = await(rejected);
    EXPECT_EQ(answer.code, 401);
    EXPECT_EQ(answer.text, R"({"error":{"message":"bad token"}})");
    EXPECT_FALSE(wrongToken.isLoggedIn());

    HttpSocialAgent noToken(client, graph.base(), "");
    AnswerSlot refused;
    noToken.login("public_profile", refused.callback());
    EXPECT_NE(await(refused).code, kSocialSuccess);
    EXPECT_TRUE(graph.targets().size() == 2u);  // nothing sent without a token
}

TEST_F(HttpSocialAgentTest, ADeeplyNestedLoginReplyFailsWithoutACrash) {
    HttpSocialAgent agent(client, graph.base() + "/deep", kToken);
    AnswerSlot slot;
    agent.login("public_profile", slot.callback());
    EXPECT_NE(await(slot).code, kSocialSuccess);
    EXPECT_FALSE(agent.isLoggedIn());
}

struct RequestCase {
    const char* label;
    std::string path;
    int method;
    SocialParameters parameters;
    int code;
    std::string text;
    std::string target;  // as the server saw it
};

TEST_F(HttpSocialAgentTest, RequestsReachTheGraphWithTheirParameters) {
    HttpSocialAgent agent(client, graph.base(), kToken);
    logIn(agent);
    const RequestCase cases[] = {
        {"get",
         "/me/friends",
         kSocialGet,
         {},
         kSocialSuccess,
         R"({"data":[{"id":"7","name":"Ann"}]})",
         "GET /me/friends"},
        {"post",
         "me/app:submit",
         kSocialPost,
         {{"property", "1200,0,3400"}, {"game_score", "urn:x"}},
         kSocialSuccess,
         R"({"id":"1200,0,3400"})",
         "POST /me/app:submit"},
        {"delete",
         "12345",
         kSocialDelete,
         {{"reason", "a b"}},
         kSocialSuccess,
         R"({"success":true})",
         "DELETE /12345?reason=a b;"},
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
        EXPECT_EQ(graph.targets().back(), c.target);
    }
    AnswerSlot badMethod;
    agent.request("me", 7, {}, badMethod.callback());
    EXPECT_NE(await(badMethod).code, kSocialSuccess);
}

TEST_F(HttpSocialAgentTest, LoggedOutRequestsAreNotSent) {
    HttpSocialAgent agent(client, graph.base(), kToken);
    AnswerSlot slot;
    agent.request("me/friends", kSocialGet, {}, slot.callback());
    Answer answer = await(slot);
    EXPECT_NE(answer.code, kSocialSuccess);
    EXPECT_NE(answer.text.find("not logged in"), std::string::npos);
    EXPECT_TRUE(graph.targets().empty());
}

TEST_F(HttpSocialAgentTest, ShareMapsItsParameters) {
    HttpSocialAgent agent(client, graph.base(), kToken);
    logIn(agent);
    AnswerSlot slot;
    agent.share({{"link", "https://w.test/g"},
                 {"imageUrl", "http://p.test/i.png"},
                 {"contentTitle", "Title"},
                 {"description", "D"}},
                slot.callback());
    Answer answer = await(slot);
    EXPECT_EQ(answer.code, kSocialSuccess);
    EXPECT_EQ(answer.text, R"({"id":"Title|http://p.test/i.png"})");
}

TEST_F(HttpSocialAgentTest, FailuresAreLoggedWithoutTheToken) {
    HttpSocialAgent agent(client, graph.base(), kToken);
    logIn(agent);
    AnswerSlot slot;
    agent.request(std::string("me/") + kToken, kSocialGet, {{"access_token", kToken}},
                  slot.callback());
    EXPECT_EQ(await(slot).code, 404);
    EXPECT_TRUE(Log::contains("social: GET"));
    EXPECT_TRUE(Log::contains("[redacted]"));
}

TEST(HttpSocialAgentRedact, RemovesTokenAndTokenParameters) {
    EXPECT_EQ(HttpSocialAgent::redact("https://g/x?access_token=abc&y=1", ""),
              "https://g/x?access_token=[redacted]&y=1");
    EXPECT_EQ(HttpSocialAgent::redact("tok tok", "tok"), "[redacted] [redacted]");
    EXPECT_EQ(HttpSocialAgent::redact("nothing here", "tok"), "nothing here");
}

}  // namespace
}  // namespace engine
