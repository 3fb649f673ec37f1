#pragma once
// A stand-in for the social network's Graph API on a free loopback port, for tests and for
// trying the game without the real network. It keeps a small world (the logged-in user, the
// friends, each user's published score action) and answers the requests the social agent
// sends, each with error variants a test can switch on, and gates that hold a reply until the
// test lets it go.
//
//     LoopbackGraphServer graph;                       // token kToken, score object "app:submit"
//     std::string base = graph.start();                // "http://127.0.0.1:<port>"
//     graph.setFriends({{"7", "Ann"}});
//     graph.publishScores("7", "1200,0,3400");
//     auto gate = graph.hold("GET /me/friends");       // the next such reply waits for release
//     ...                                              // send, pump the main-thread queue
//     graph.waitUntilHeld(gate);  graph.release(gate);
//
// Routes (every one but the pictures wants "Authorization: Bearer <token>", else 401):
//   GET  /me                      {"id", "name"} of the user
//   GET  /me/friends              {"data": [{"id", "name"}, ...]}
//   GET  /<uid>/<score object>    {"data": [{"id", "from": {"id", "name"},
//                                  "data": {"property": "...", "game_score": "..."}}]}
//   POST /me/<score object>       creates the user's action from "property": {"id": "<action>"}
//   POST /<action id>             updates that action's "property": {"success": true}; 403
//                                 when the action belongs to another user
//   DELETE /<action id>           removes it: {"success": true}
//   POST /me/feed                 records the post: {"id": "<uid>_<n>"}
//   GET  /<uid>/picture           302 to /pictures/<uid>.png, a small PNG (no token needed)
// Anything else, and an unknown action, is a 404 with a Graph error object (code 100).
//
// Variants, set per route (Route) and kept until changed:
//   unauthorised      401 with {"error": {"message", "type": "OAuthException", "code": 190}}
//   emptyData         {"data": []} (me: {}; create: {}; update, feed: {"success": false})
//   wrongKind         "data" an object, ids as numbers, "success" as the text "true"
//   withoutId         a list element without "id" (me, create: an object without "id")
//   hostileIds        ids "../x", "a/b" and "me" in lists; "../../me/feed" as a created id
//   notFound          404 with a Graph error object
//   notAPicture       the picture is text, not a picture
//   deepNesting       a complete, valid reply of arrays nested a million deep
// Every request is recorded as the server saw it (requests()).
//
// The server's threads only touch its own state, under its lock; a test reads it through the
// accessors at any time.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace engine {

class LoopbackGraphServer {
public:
    static constexpr const char* kToken = "loopback-token";
    static constexpr const char* kScoreObject = "app:submit";

    enum class Route { me, friends, scores, create, update, feed, picture };
    enum class Variant {
        normal,
        unauthorised,
        emptyData,
        wrongKind,
        withoutId,
        hostileIds,
        notFound,
        notAPicture,
        deepNesting
    };

    struct User {
        std::string id;
        std::string name;
    };

    // One request as the server received it.
    struct Seen {
        std::string method;                         // "GET", "POST", "DELETE"
        std::string path;                           // decoded, without the query
        std::map<std::string, std::string> params;  // query and form parameters together
        bool authorised = false;                    // carried the right bearer token
        std::string line() const { return method + " " + path; }
    };

    // A handle on one held reply.
    struct Gate {
        int id = 0;
    };

    explicit LoopbackGraphServer(std::string token = kToken,
                                 std::string scoreObject = kScoreObject);
    ~LoopbackGraphServer();
    LoopbackGraphServer(const LoopbackGraphServer&) = delete;
    LoopbackGraphServer& operator=(const LoopbackGraphServer&) = delete;

    // Listens on a free port of 127.0.0.1 (port 0) or the given one, and returns the base
    // address; "" when the port cannot be had. Calling it again returns the same address.
    std::string start(int port = 0);
    std::string base() const;
    const std::string& token() const { return token_; }
    const std::string& scoreObject() const { return scoreObject_; }

    // --- The world it serves ---------------------------------------------------------------
    void setMe(User me);  // default {"1001", "Me"}
    User me() const;
    void setFriends(std::vector<User> friends);
    // Makes (or replaces) the user's published action with this property; returns its id.
    std::string publishScores(const std::string& userId, const std::string& property);
    // The property of the user's action; "" when the user has none.
    std::string publishedScores(const std::string& userId) const;
    // The id of the user's action; "" when none.
    std::string actionOf(const std::string& userId) const;
    // The action vanishes, as one removed on the network's side.
    void removeAction(const std::string& actionId);
    // The parameters of each post to the feed, in order.
    std::vector<std::map<std::string, std::string>> feedPosts() const;

    void setVariant(Route route, Variant variant);
    // The side of the square profile pictures, in pixels (4 at the start; the network's own are
    // 50, which a screenshot of them wants).
    void setPictureSize(int side);

    // --- What it saw -----------------------------------------------------------------------
    std::vector<Seen> requests() const;
    // Requests whose line() equals "METHOD /path".
    int count(const std::string& line) const;

    // --- Gates -----------------------------------------------------------------------------
    // The next request whose line() is `line` ("GET /me/friends") is answered only after
    // release(); gates on one line are taken in the order they were made.
    Gate hold(const std::string& line);
    // True once the held request has arrived and waits for its release.
    bool isHeld(Gate gate) const;
    // Waits (on a condition, not a sleep) until the held request has arrived; false when it has
    // not within the limit.
    bool waitUntilHeld(Gate gate, std::chrono::seconds limit = std::chrono::seconds(20)) const;
    void release(Gate gate);
    void releaseAll();

private:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::string location;  // a redirect when not empty

        Reply() = default;
        Reply(int statusCode, std::string text, std::string type = "application/json")
            : status(statusCode), body(std::move(text)), contentType(std::move(type)) {}
    };
    struct Action {
        std::string id;
        std::string owner;
        std::string property;
        std::string gameScore;
    };
    struct GateState {
        std::string line;
        bool taken = false;
        bool arrived = false;
        bool released = false;
    };

    void handle(const httplib::Request& request, httplib::Response& response);
    Reply answer(const Seen& seen);
    Reply answerMe(Variant variant) const;
    Reply answerFriends(Variant variant) const;
    Reply answerScores(const std::string& userId, Variant variant) const;
    Reply answerCreate(const Seen& seen, Variant variant);
    Reply answerUpdate(const std::string& actionId, const Seen& seen, Variant variant);
    Reply answerFeed(const Seen& seen, Variant variant);
    Reply answerPicture(const std::string& userId, Variant variant) const;
    Variant variantOf(Route route) const;
    void waitAtGate(const std::string& line);

    std::string token_;
    std::string scoreObject_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    User me_{"1001", "Me"};
    std::vector<User> friends_;
    std::vector<Action> actions_;
    int nextActionNumber_ = 1;
    std::vector<std::map<std::string, std::string>> feedPosts_;
    std::map<Route, Variant> variants_;
    int pictureSide_ = 4;
    std::vector<Seen> seen_;
    std::map<int, GateState> gates_;
    int nextGate_ = 1;
    bool stopping_ = false;
};

}  // namespace engine
