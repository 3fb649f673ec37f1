// The loopback Graph server that the social tests stand on: each route with each of its
// variants, the picture redirect, the token check, and gates.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/base/main_queue.h"
#include "engine/resources/image_decoder.h"
#include "engine/services/http_client.h"
#include "engine/testing/graph/loopback_graph_server.h"
#include "engine/testing/main_queue_pump.h"

namespace engine {
namespace {

using Graph = LoopbackGraphServer;
using engine::testing::pumpUntil;

// One row of the route table. The test sets the variant on the route, sends method and path, and
// compares the reply with status and body.
struct RouteCase {
    const char* label;
    Graph::Route route;
    Graph::Variant variant;
    HttpMethod method;
    std::string path;
    long status;
    std::string body;  // the whole body, or with a trailing '*' its beginning
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RouteCase. With it a failing row is reported by its label instead of a dump of the object's
// bytes.
void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.label;
}

// Deriving from TestWithParam lets the table test and the plain TEST_F tests below share one
// fixture. A TEST_F test has no parameter, so it must not call GetParam().
class LoopbackGraphServerTest : public ::testing::TestWithParam<RouteCase> {
protected:
    // The queue is a single shared instance, so it is emptied on both sides of each test. A
    // callback left over from one test could otherwise run in the next, after the locals it
    // captured by reference are gone.
    void SetUp() override { MainQueue::instance().clear(); }
    void TearDown() override { MainQueue::instance().clear(); }

    // Makes the asynchronous client look synchronous: the callback stores the response in a local
    // and the queue is pumped until that local is filled. Because the callback holds a reference
    // to the local, this must not return while a reply can still arrive.
    HttpResponse send(HttpMethod method, const std::string& path, HttpForm form = {},
                      bool withToken = true) {
        HttpRequest request;
        request.method = method;
        request.url = base + path;
        request.form = std::move(form);
        // Tests of the token check pass withToken as false, which leaves the header out altogether
        // instead of sending a wrong token.
        if (withToken)
            request.headers.push_back(std::string("Authorization: Bearer ") + Graph::kToken);
        std::optional<HttpResponse> reply;
        client.send(std::move(request), nullptr,
                    [&](HttpClient&, const HttpResponse& response) { reply = response; });
        // When the pump gives up, the expectation marks the test as failed but execution goes on.
        // The value_or below then hands back an empty response, so callers can read it without
        // touching an empty optional.
        EXPECT_TRUE(pumpUntil([&] { return reply.has_value(); }));
        return reply.value_or(HttpResponse{});
    }

    // The order of these three members matters. The initialiser of base calls start() on graph, so
    // graph has to be constructed first. The client is declared last and so is destroyed first,
    // while the server still exists.
    Graph graph;
    std::string base = graph.start();
    HttpClient client;
};

// Each row runs against a newly started server with the same contents: one friend, and one
// published score entry for user 7. The expected bodies in the table depend on exactly this setup.
TEST_P(LoopbackGraphServerTest, AnswersTheRouteInItsVariant) {
    const RouteCase& c = GetParam();
    graph.setFriends({{"7", "Ann"}});
    // This first published entry becomes act1, which is why the table expects act1 when reading
    // scores, and act2 from the row that creates another.
    graph.publishScores("7", "120,0,abc");
    graph.setVariant(c.route, c.variant);
    // Rows that post carry a property field and the others an empty form. The friend, the scores
    // and the variant must be in place before this call, since the reply is built from them.
    HttpResponse response =
        send(c.method, c.path,
             c.method == HttpMethod::Post ? HttpForm{{"property", "1,2"}} : HttpForm{});
    EXPECT_EQ(response.status, c.status);
    std::string body = response.bodyText();
    // A trailing star asks for a prefix match. For "[[[[[[*" the star is cut off and rfind looks
    // for six brackets at position 0 only, so it returns 0 on a match and npos otherwise, without
    // searching further into a long body.
    if (!c.body.empty() && c.body.back() == '*') {
        EXPECT_EQ(body.rfind(c.body.substr(0, c.body.size() - 1), 0), 0u) << body.substr(0, 200);
    } else {
        EXPECT_EQ(body, c.body);
    }
}

using R = Graph::Route;
using V = Graph::Variant;
const HttpMethod kGet = HttpMethod::Get;
const HttpMethod kPost = HttpMethod::Post;

// Rows rely on the setup in the test body. User 8 has nothing published and so gets an empty data
// list; act9 does not exist and gives 404; act1 belongs to user 7 while the token stands for user
// 1001, so updating it gives 403. UnknownPath names the me route only to fill the field, as its
// path matches no route.
INSTANTIATE_TEST_SUITE_P(
    Routes, LoopbackGraphServerTest,
    ::testing::Values(
        RouteCase{"MeNormal", R::me, V::normal, kGet, "/me", 200, R"({"id":"1001","name":"Me"})"},
        RouteCase{"MeWithoutId", R::me, V::withoutId, kGet, "/me", 200, R"({"name":"Me"})"},
        RouteCase{"MeWrongKind", R::me, V::wrongKind, kGet, "/me", 200,
                  R"({"id":1001,"name":"Me"})"},
        RouteCase{
            "MeUnauthorised", R::me, V::unauthorised, kGet, "/me", 401,
            R"({"error":{"message":"Error validating access token.","type":"OAuthException","code":190}})"},
        RouteCase{"MeDeepNesting", R::me, V::deepNesting, kGet, "/me", 200, "[[[[[[*"},
        RouteCase{"FriendsNormal", R::friends, V::normal, kGet, "/me/friends", 200,
                  R"({"data":[{"id":"7","name":"Ann"}],"summary":{"total_count":1}})"},
        RouteCase{"FriendsEmpty", R::friends, V::emptyData, kGet, "/me/friends", 200,
                  R"({"data":[]})"},
        RouteCase{"FriendsWrongKind", R::friends, V::wrongKind, kGet, "/me/friends", 200,
                  R"({"data":{"id":"7","name":"Ann"}})"},
        RouteCase{
            "FriendsWithoutId", R::friends, V::withoutId, kGet, "/me/friends", 200,
            R"({"data":[{"id":"7","name":"Ann"},{"name":"No Id"}],"summary":{"total_count":1}})"},
        RouteCase{
            "FriendsHostileIds", R::friends, V::hostileIds, kGet, "/me/friends", 200,
            R"({"data":[{"id":"7","name":"Ann"},{"id":"../x","name":"X"},{"id":"a/b","name":"X"},{"id":"me","name":"X"}],"summary":{"total_count":1}})"},
        RouteCase{"FriendsNotFound", R::friends, V::notFound, kGet, "/me/friends", 404,
                  R"({"error":{"message":"Unsupported request: the object does not exist.",*)"},
        RouteCase{
            "ScoresNormal", R::scores, V::normal, kGet, "/7/app:submit", 200,
            R"({"data":[{"id":"act1","from":{"id":"7","name":"User"},"data":{"property":"120,0,abc","game_score":{"id":"1"}}}]})"},
        RouteCase{"ScoresOfAUserWithout", R::scores, V::normal, kGet, "/8/app:submit", 200,
                  R"({"data":[]})"},
        RouteCase{"ScoresWrongKind", R::scores, V::wrongKind, kGet, "/7/app:submit", 200,
                  R"({"data":{"from":{"id":"7"}}})"},
        RouteCase{"ScoresHostileIds", R::scores, V::hostileIds, kGet, "/7/app:submit", 200,
                  R"({"data":[{"id":"h","from":{"id":"../x",*)"},
        RouteCase{"CreateNormal", R::create, V::normal, kPost, "/me/app:submit", 200,
                  R"({"id":"act2"})"},
        RouteCase{"CreateWithoutId", R::create, V::withoutId, kPost, "/me/app:submit", 200, "{}"},
        RouteCase{"CreateHostileId", R::create, V::hostileIds, kPost, "/me/app:submit", 200,
                  R"({"id":"../../me/feed"})"},
        RouteCase{
            "UpdateUnknownAction", R::update, V::normal, kPost, "/act9", 404,
            R"({"error":{"message":"Unsupported post request. Object with ID 'act9' does not exist","type":"GraphMethodException","code":100}})"},
        RouteCase{"UpdateAnotherUsersAction", R::update, V::normal, kPost, "/act1", 403,
                  R"({"error":{"message":"(#200) *)"},
        RouteCase{"UpdateWrongKind", R::update, V::wrongKind, kPost, "/act1", 200,
                  R"({"success":"true"})"},
        RouteCase{"FeedNormal", R::feed, V::normal, kPost, "/me/feed", 200, R"({"id":"1001_1"})"},
        RouteCase{"UnknownPath", R::me, V::normal, kGet, "/me/unknown", 404,
                  R"({"error":{"message":"Unknown path components: /me/unknown",*)"},
        RouteCase{"PictureNotFound", R::picture, V::notFound, kGet, "/7/picture", 404,
                  R"({"error":*)"},
        RouteCase{"PictureNotAPicture", R::picture, V::notAPicture, kGet, "/7/picture", 200,
                  "<html><body>not a picture</body></html>"}),
    [](const ::testing::TestParamInfo<RouteCase>& routeCase) {
        // The label becomes part of the test name, so it must be unique in the table and hold only
        // letters, digits and underscores.
        return std::string(routeCase.param.label);
    });

// Sent without a token. The client follows the redirect by itself, so the status seen here is that
// of the final picture, not of the redirect.
TEST_F(LoopbackGraphServerTest, ThePictureIsARedirectToAPngOfTheUser) {
    HttpResponse response = send(HttpMethod::Get, "/7/picture", {}, false);
    EXPECT_EQ(response.status, 200);
    std::string error;
    auto picture = decodeImage(reinterpret_cast<const std::uint8_t*>(response.body.data()),
                               response.body.size(), &error);
    ASSERT_TRUE(picture) << error;
    // The last request recorded is the redirect's target, which shows that a second request was
    // made and that it named the right user.
    EXPECT_EQ(graph.requests().back().line(), "GET /pictures/7.png");
}

// The same path is asked for twice, first without and then with the token, so the header is the
// one thing that can explain the change from 401 to 200.
TEST_F(LoopbackGraphServerTest, EveryRouteButThePicturesWantsTheToken) {
    HttpResponse response = send(HttpMethod::Get, "/me/friends", {}, false);
    EXPECT_EQ(response.status, 401);
    EXPECT_FALSE(graph.requests().back().authorised);
    EXPECT_EQ(send(HttpMethod::Get, "/me/friends").status, 200);
    EXPECT_TRUE(graph.requests().back().authorised);
}

// The action is published for the server's own user, the one the token stands for. An action of
// another user would be refused with 403, as in the table.
TEST_F(LoopbackGraphServerTest, UpdatesAndDeletesChangeTheAction) {
    std::string action = graph.publishScores(graph.me().id, "1");
    EXPECT_EQ(send(HttpMethod::Post, "/" + action, {{"property", "5,6"}}).bodyText(),
              R"({"success":true})");
    EXPECT_EQ(graph.publishedScores(graph.me().id), "5,6");
    EXPECT_EQ(send(HttpMethod::Delete, "/" + action).bodyText(), R"({"success":true})");
    EXPECT_EQ(graph.actionOf(graph.me().id), "");
    // Requests are counted by method and path together, so the DELETE sent to the same path does
    // not add to this count.
    EXPECT_EQ(graph.count("POST /" + action), 1);
}

// Both gates name the same line, so only the order of arrival decides which request is held by
// which gate.
TEST_F(LoopbackGraphServerTest, GatesOnOneLineAreTakenInOrder) {
    Graph::Gate first = graph.hold("GET /me");
    Graph::Gate second = graph.hold("GET /me");
    std::optional<HttpResponse> a, b;
    // Unlike send(), this returns at once, which lets two requests be open together. The slot is
    // captured by reference and must outlive the reply.
    auto request = [&](std::optional<HttpResponse>& slot) {
        HttpRequest r;
        r.url = base + "/me";
        r.headers.push_back(std::string("Authorization: Bearer ") + Graph::kToken);
        client.send(std::move(r), nullptr,
                    [&slot](HttpClient&, const HttpResponse& response) { slot = response; });
    };
    request(a);
    // Waiting here before sending b fixes the order. If both were sent straight away, b could
    // reach the server first and take the first gate.
    ASSERT_TRUE(graph.waitUntilHeld(first));
    request(b);
    ASSERT_TRUE(graph.waitUntilHeld(second));
    // Opening the later gate first shows that the gates are independent: b completes while a is
    // still held.
    graph.release(second);
    EXPECT_TRUE(pumpUntil([&] { return b.has_value(); }));
    EXPECT_FALSE(a.has_value());
    graph.releaseAll();
    EXPECT_TRUE(pumpUntil([&] { return a.has_value(); }));
    // A gate still closed when the server goes does not keep it from stopping.
    graph.hold("GET /me");
}

}  // namespace
}  // namespace engine
