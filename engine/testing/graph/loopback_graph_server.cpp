/*
 * Answers HTTP requests on a loopback port from a small in-memory world, so that client code can
 * be run against scripted replies and scripted failures. A request passes through handle(), which
 * records it and has answer() build the reply under mutex_, then waits in waitAtGate() if a test
 * holds that line, and then sends the reply. answer() picks a route, checks the token, applies the
 * variant set for the route and passes the rest to the answer functions. Tests change and read the
 * same world through the public methods, which take mutex_ themselves. The answer functions and
 * variantOf() instead rely on handle() holding it.
 */
#include "engine/testing/graph/loopback_graph_server.h"

#include <httplib.h>

#include <algorithm>

#include "engine/render/png_writer.h"
#include "engine/services/social_agent.h"

namespace engine {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kDeepNesting = 1'000'000;
// Put into a request path as they stand, these would lead elsewhere: "../x" climbs a level, "a/b"
// splits into two segments, and "me" names the logged-in user.
const char* const kHostileIds[] = {"../x", "a/b", "me"};
constexpr const char* kHostileActionId = "../../me/feed";
constexpr const char* kPicturePrefix = "/pictures/";

std::string jsonString(const std::string& text) {
    // The error JSON's escaping, without its frame: {"error":{"message":"<text>"}}.
    std::string json = SocialAgent::errorJson(text);
    // The head is cut off in front and the two closing braces behind, so the result keeps its
    // surrounding quotes: Ann comes back as "Ann", ready to be placed after a colon. This depends
    // on errorJson() producing exactly the frame shown above.
    const std::string head = "{\"error\":{\"message\":";
    return json.substr(head.size(), json.size() - head.size() - 2);
}

// Both texts go through jsonString(), which adds the quotes, so callers pass them raw; a path or
// id echoed from a request is escaped here too.
std::string graphError(const std::string& message, const std::string& type, int code) {
    return "{\"error\":{\"message\":" + jsonString(message) + ",\"type\":" + jsonString(type) +
           ",\"code\":" + std::to_string(code) + "}}";
}

// Splits after the leading slash: "/me/friends" gives "me" and "friends". Empty parts are kept, so
// "/me/" gives "me" and "", and "/" gives one empty segment; an empty path gives none. Routes are
// told apart by the segment count, so dropping empty parts would change which paths match.
std::vector<std::string> segmentsOf(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

// A square picture of one colour per user, so that tests can tell pictures apart.
std::string pictureOf(const std::string& userId, int side) {
    Image image(side, side);
    // The cast keeps the low byte of the hash, 0 to 255. A shade of 10 gives pixels of red 10,
    // green 128, blue 245, fully opaque. The value depends on the standard library's hash, so a
    // test should compare pictures and not expect fixed colours.
    std::uint8_t shade = static_cast<std::uint8_t>(std::hash<std::string>{}(userId));
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = shade;
        image.rgba[i + 1] = 0x80;
        image.rgba[i + 2] = static_cast<std::uint8_t>(255 - shade);
        image.rgba[i + 3] = 0xff;
    }
    std::vector<std::uint8_t> png = encodePng(image);
    // The string serves as a byte buffer; building it from the iterator range keeps the zero bytes
    // that a PNG contains.
    return std::string(png.begin(), png.end());
}

// One million opening and as many closing brackets: balanced, valid JSON of two million bytes that
// strains a parser's depth and not its syntax checks.
std::string deeplyNested() {
    return std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']');
}

}  // namespace

// Nothing listens yet; until start() succeeds, base() returns "".
LoopbackGraphServer::LoopbackGraphServer(std::string token, std::string scoreObject)
    : token_(std::move(token)), scoreObject_(std::move(scoreObject)) {}

// Replies held at a gate have to be let go before the join, because the listening thread finishes
// after its request handlers do. Setting stopping_ under the lock keeps a handler from missing the
// wake-up between testing its condition and going to sleep.
LoopbackGraphServer::~LoopbackGraphServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackGraphServer::start(int port) {
    // A server that is already up keeps its port; the argument of a second call is ignored.
    if (server_) return base();
    auto server = std::make_unique<httplib::Server>();
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    // One pattern catches all paths for the three methods, so routing, and the 404 for unknown
    // paths, stays in answer().
    server->Get(".*", handler);
    server->Post(".*", handler);
    server->Delete(".*", handler);
    // One request a connection: a held reply never stalls another request behind it.
    server->set_keep_alive_max_count(1);
    int bound = port == 0 ? server->bind_to_any_port(kHost)
                          : (server->bind_to_port(kHost, port) ? port : -1);
    // The server is still a local here, so a failed bind leaves server_ empty and start() can be
    // tried again with another port.
    if (bound <= 0) return "";
    port_ = bound;
    server_ = std::move(server);
    // port_ and server_ are set before the thread starts, since the thread uses server_ and its
    // handlers read port_ through base() without a lock. The wait that follows matters for a quick
    // shutdown: stop() has no effect on a server that is not running yet, and the destructor's
    // join would then hang.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
    return base();
}

std::string LoopbackGraphServer::base() const {
    return port_ > 0 ? std::string("http://") + kHost + ":" + std::to_string(port_) : "";
}

// --- The world ------------------------------------------------------------------------------

void LoopbackGraphServer::setMe(User me) {
    // Existing actions keep their owner id, so after a change of id the former user's action
    // counts as someone else's and an update of it gets a 403.
    std::lock_guard lock(mutex_);
    me_ = std::move(me);
}

LoopbackGraphServer::User LoopbackGraphServer::me() const {
    std::lock_guard lock(mutex_);
    return me_;
}

void LoopbackGraphServer::setFriends(std::vector<User> friends) {
    std::lock_guard lock(mutex_);
    friends_ = std::move(friends);
}

std::string LoopbackGraphServer::publishScores(const std::string& userId,
                                               const std::string& property) {
    std::lock_guard lock(mutex_);
    // An existing action is changed in place and keeps its id, unlike a creation over HTTP, which
    // gives a new one. Together the two keep at most one action per owner, which is why the
    // lookups below can stop at the first match.
    for (Action& action : actions_) {
        if (action.owner == userId) {
            action.property = property;
            return action.id;
        }
    }
    Action action{"act" + std::to_string(nextActionNumber_++), userId, property, ""};
    actions_.push_back(action);
    return action.id;
}

std::string LoopbackGraphServer::publishedScores(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    for (const Action& action : actions_) {
        if (action.owner == userId) return action.property;
    }
    return "";
}

std::string LoopbackGraphServer::actionOf(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    for (const Action& action : actions_) {
        if (action.owner == userId) return action.id;
    }
    return "";
}

void LoopbackGraphServer::removeAction(const std::string& actionId) {
    std::lock_guard lock(mutex_);
    // An unknown id removes nothing. Later requests for a removed id get the 404 of
    // answerUpdate().
    std::erase_if(actions_, [&](const Action& action) { return action.id == actionId; });
}

std::vector<std::map<std::string, std::string>> LoopbackGraphServer::feedPosts() const {
    std::lock_guard lock(mutex_);
    return feedPosts_;
}

void LoopbackGraphServer::setPictureSize(int side) {
    std::lock_guard lock(mutex_);
    // Zero and negative sides become 1, so the image has at least one pixel.
    pictureSide_ = std::max(side, 1);
}

void LoopbackGraphServer::setVariant(Route route, Variant variant) {
    std::lock_guard lock(mutex_);
    variants_[route] = variant;
}

// Takes no lock: it is called from answer(), while handle() holds mutex_, and locking this
// non-recursive mutex again would deadlock. A route without an entry is normal.
LoopbackGraphServer::Variant LoopbackGraphServer::variantOf(Route route) const {
    auto found = variants_.find(route);
    return found == variants_.end() ? Variant::normal : found->second;
}

// --- What it saw ----------------------------------------------------------------------------

std::vector<LoopbackGraphServer::Seen> LoopbackGraphServer::requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

int LoopbackGraphServer::count(const std::string& line) const {
    std::lock_guard lock(mutex_);
    // Requests are recorded on arrival, so the count includes those still held at a gate and those
    // refused with an error.
    return static_cast<int>(
        std::count_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.line() == line; }));
}

// --- Gates ----------------------------------------------------------------------------------

LoopbackGraphServer::Gate LoopbackGraphServer::hold(const std::string& line) {
    std::lock_guard lock(mutex_);
    // Ids rise from 1 and gates_ is ordered by id, which is what makes waitAtGate() find the
    // oldest gate of a line first.
    Gate gate{nextGate_++};
    gates_[gate.id] = GateState{line};
    return gate;
}

bool LoopbackGraphServer::isHeld(Gate gate) const {
    std::lock_guard lock(mutex_);
    auto found = gates_.find(gate.id);
    // Turns false again after the release, and is false for an unknown gate.
    return found != gates_.end() && found->second.arrived && !found->second.released;
}

bool LoopbackGraphServer::waitUntilHeld(Gate gate, std::chrono::seconds limit) const {
    std::unique_lock lock(mutex_);
    // Asks for arrival alone, so unlike isHeld() it stays true for a gate already released. The
    // wait gives up mutex_ while sleeping, which lets the awaited request in.
    return changed_.wait_for(lock, limit, [&] {
        auto found = gates_.find(gate.id);
        return found != gates_.end() && found->second.arrived;
    });
}

void LoopbackGraphServer::release(Gate gate) {
    {
        std::lock_guard lock(mutex_);
        auto found = gates_.find(gate.id);
        // The flag stays set, so a release before the request arrives is not lost: that request
        // takes the gate and passes straight through.
        if (found != gates_.end()) found->second.released = true;
    }
    changed_.notify_all();
}

void LoopbackGraphServer::releaseAll() {
    {
        std::lock_guard lock(mutex_);
        // Covers the gates made so far, including those no request has reached; a gate made
        // afterwards holds as usual.
        for (auto& [id, state] : gates_) state.released = true;
    }
    changed_.notify_all();
}

void LoopbackGraphServer::waitAtGate(const std::string& line) {
    std::unique_lock lock(mutex_);
    // A taken gate is skipped, so each gate holds one request. With two gates on "GET /me", the
    // first two such requests wait at one each and a third passes.
    auto gate = std::find_if(gates_.begin(), gates_.end(), [&](const auto& entry) {
        return entry.second.line == line && !entry.second.taken;
    });
    if (gate == gates_.end()) return;
    // The reference stays valid during the wait because map entries do not move when others are
    // added, and gates are not erased.
    GateState& state = gate->second;
    state.taken = true;
    state.arrived = true;
    // Wakes waitUntilHeld(). Tests and held handlers share this condition variable, so notify_one
    // could wake the wrong waiter.
    changed_.notify_all();
    changed_.wait(lock, [&] { return state.released || stopping_; });
}

// --- Answers --------------------------------------------------------------------------------

void LoopbackGraphServer::handle(const httplib::Request& request, httplib::Response& response) {
    Seen seen;
    seen.method = request.method;
    seen.path = request.path;
    // A key sent more than once keeps its last value, as later assignments overwrite earlier ones.
    for (const auto& [key, value] : request.params) seen.params[key] = value;
    seen.authorised = request.get_header_value("Authorization") == "Bearer " + token_;
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
        // The reply is built before the gate, so it shows the world and the variant as they were
        // on arrival. Changes a test makes while the reply is held do not alter it, and a held
        // POST or DELETE has already taken effect.
        reply = answer(seen);
    }
    // Has to stay outside the locked block above: waitAtGate() locks mutex_ itself.
    waitAtGate(seen.line());
    response.status = reply.status;
    if (!reply.location.empty()) {
        response.set_redirect(base() + reply.location);
        return;
    }
    response.set_content(reply.body, reply.contentType.c_str());
}

LoopbackGraphServer::Reply LoopbackGraphServer::answer(const Seen& seen) {
    const std::vector<std::string> segments = segmentsOf(seen.path);
    // Pictures are public, as on the real network; everything else wants the token.
    if (seen.method == "GET" && seen.path.rfind(kPicturePrefix, 0) == 0) {
        std::string file = seen.path.substr(std::string(kPicturePrefix).size());
        const std::string extension = ".png";
        // The name needs at least one character before the extension: "/pictures/7.png" is the
        // picture of "7", while "/pictures/.png" falls through to the routes below. The id need
        // not belong to a known user.
        if (file.size() > extension.size() &&
            file.compare(file.size() - extension.size(), extension.size(), extension) == 0) {
            return answerPicture(file.substr(0, file.size() - extension.size()),
                                 variantOf(Route::picture));
        }
    }
    if (seen.method == "GET" && segments.size() == 2 && segments[1] == "picture") {
        // Of the picture variants, notFound acts on this step; notAPicture shows up after the
        // redirect, when the file itself is fetched.
        Variant variant = variantOf(Route::picture);
        if (variant == Variant::notFound) return {404, graphError("no picture", "GraphError", 100)};
        Reply redirect;
        redirect.status = 302;
        redirect.location = kPicturePrefix + segments[0] + ".png";
        return redirect;
    }

    // Exact paths are tested before the looser shapes. A single segment with POST or DELETE is
    // taken as an action id, so POST "/me" is an update of an action called "me" and ends as a
    // 404.
    Route route;
    if (seen.method == "GET" && seen.path == "/me") {
        route = Route::me;
    } else if (seen.method == "GET" && seen.path == "/me/friends") {
        route = Route::friends;
    } else if (seen.method == "GET" && segments.size() == 2 && segments[1] == scoreObject_) {
        route = Route::scores;
    } else if (seen.method == "POST" && seen.path == "/me/" + scoreObject_) {
        route = Route::create;
    } else if (seen.method == "POST" && seen.path == "/me/feed") {
        route = Route::feed;
    } else if ((seen.method == "POST" || seen.method == "DELETE") && segments.size() == 1) {
        route = Route::update;
    } else {
        return {404, graphError("Unknown path components: " + seen.path, "OAuthException", 2500)};
    }
    // Comes after routing and before variants: an unknown path gets its 404 even without a token,
    // and a request without the right token gets this 401 whatever variant is set.
    if (!seen.authorised) {
        return {401, graphError("Invalid OAuth access token.", "OAuthException", 190)};
    }
    Variant variant = variantOf(route);
    // Variants whose reply is the same for all the routes reaching this point are settled here;
    // the others depend on the route's own JSON shape and are passed on.
    switch (variant) {
        case Variant::unauthorised:
            return {401, graphError("Error validating access token.", "OAuthException", 190)};
        case Variant::notFound:
            return {404, graphError("Unsupported request: the object does not exist.",
                                    "GraphMethodException", 100)};
        case Variant::deepNesting:
            return {200, deeplyNested()};
        default:
            break;
    }
    switch (route) {
        case Route::me:
            return answerMe(variant);
        case Route::friends:
            return answerFriends(variant);
        case Route::scores:
            return answerScores(segments[0], variant);
        case Route::create:
            return answerCreate(seen, variant);
        case Route::update:
            return answerUpdate(segments[0], seen, variant);
        case Route::feed:
            return answerFeed(seen, variant);
        // Not reached, since pictures are answered above and route is not set to this value; the
        // case keeps the switch complete.
        case Route::picture:
            break;
    }
    return {404, graphError("no such route", "GraphError", 100)};
}

LoopbackGraphServer::Reply LoopbackGraphServer::answerMe(Variant variant) const {
    switch (variant) {
        case Variant::emptyData:
        case Variant::withoutId:
            return {200, "{\"name\":" + jsonString(me_.name) + "}"};
        case Variant::wrongKind:
            // A fixed number, not the id from me_, so that the field has the wrong JSON type even
            // when the user's id is not numeric.
            return {200, "{\"id\":1001,\"name\":" + jsonString(me_.name) + "}"};
        case Variant::hostileIds:
            return {200, "{\"id\":\"../x\",\"name\":" + jsonString(me_.name) + "}"};
        default:
            return {200,
                    "{\"id\":" + jsonString(me_.id) + ",\"name\":" + jsonString(me_.name) + "}"};
    }
}

LoopbackGraphServer::Reply LoopbackGraphServer::answerFriends(Variant variant) const {
    std::string elements;
    // Puts a comma before each element but the first, so the variants below can append to the real
    // friends.
    auto add = [&](const std::string& element) {
        elements += (elements.empty() ? "" : ",") + element;
    };
    for (const User& user : friends_) {
        add("{\"id\":" + jsonString(user.id) + ",\"name\":" + jsonString(user.name) + "}");
    }
    switch (variant) {
        case Variant::emptyData:
            return {200, "{\"data\":[]}"};
        case Variant::wrongKind:
            return {200, "{\"data\":{\"id\":\"7\",\"name\":\"Ann\"}}"};
        case Variant::withoutId:
            // Added after the real friends, so a test can see whether the good entries survive a
            // bad one.
            add("{\"name\":\"No Id\"}");
            break;
        case Variant::hostileIds:
            for (const char* id : kHostileIds)
                add("{\"id\":" + jsonString(id) + ",\"name\":\"X\"}");
            break;
        default:
            break;
    }
    // The total counts the real friends alone: two friends with hostileIds give five elements and
    // a total_count of 2.
    return {200, "{\"data\":[" + elements +
                     "],\"summary\":{\"total_count\":" + std::to_string(friends_.size()) + "}}"};
}

LoopbackGraphServer::Reply LoopbackGraphServer::answerScores(const std::string& userId,
                                                             Variant variant) const {
    auto entry = [&](const std::string& actionId, const std::string& fromId,
                     const std::string& property) {
        return "{\"id\":" + jsonString(actionId) + ",\"from\":{\"id\":" + jsonString(fromId) +
               ",\"name\":\"User\"},\"data\":{\"property\":" + jsonString(property) +
               ",\"game_score\":{\"id\":\"1\"}}}";
    };
    // "me" stands for the logged-in user, as actions are stored under real ids. A user without an
    // action gets an empty list, not a 404.
    std::string uid = userId == "me" ? me_.id : userId;
    std::string elements;
    for (const Action& action : actions_) {
        if (action.owner != uid) continue;
        elements += entry(action.id, action.owner, action.property);
    }
    switch (variant) {
        case Variant::emptyData:
            return {200, "{\"data\":[]}"};
        case Variant::wrongKind:
            return {200, "{\"data\":{\"from\":{\"id\":" + jsonString(uid) + "}}}"};
        case Variant::withoutId:
            // What is missing here is "from", and with it the user id; the action's own id is
            // present.
            return {200, "{\"data\":[{\"id\":\"a\",\"data\":{\"property\":\"1,2\"}}]}"};
        case Variant::hostileIds: {
            std::string hostile;
            for (const char* id : kHostileIds) {
                hostile += (hostile.empty() ? "" : ",") + entry("h", id, "9,9,9");
            }
            return {200, "{\"data\":[" + hostile + "]}"};
        }
        default:
            return {200, "{\"data\":[" + elements + "]}"};
    }
}

LoopbackGraphServer::Reply LoopbackGraphServer::answerCreate(const Seen& seen, Variant variant) {
    // These replies leave before anything is stored, so the world stays unchanged although the
    // request is recorded.
    switch (variant) {
        case Variant::emptyData:
        case Variant::withoutId:
            return {200, "{}"};
        case Variant::wrongKind:
            return {200, "{\"id\":12345}"};
        case Variant::hostileIds:
            return {200, "{\"id\":" + jsonString(kHostileActionId) + "}"};
        default:
            break;
    }
    auto property = seen.params.find("property");
    auto gameScore = seen.params.find("game_score");
    // Numbers are not reused. If the user had "act1", the new action is "act2" and an update of
    // "act1" then gets a 404. A missing parameter is stored as an empty string.
    Action action{"act" + std::to_string(nextActionNumber_++), me_.id,
                  property == seen.params.end() ? "" : property->second,
                  gameScore == seen.params.end() ? "" : gameScore->second};
    // A user has one action here; a second creation replaces the first, so a test sees the
    // latest scores under actionOf() and can count creations with count().
    std::erase_if(actions_, [&](const Action& a) { return a.owner == action.owner; });
    actions_.push_back(action);
    return {200, "{\"id\":" + jsonString(action.id) + "}"};
}

LoopbackGraphServer::Reply LoopbackGraphServer::answerUpdate(const std::string& actionId,
                                                             const Seen& seen, Variant variant) {
    // Both replies come with status 200 and without touching the action, so the failure shows in
    // the body alone. withoutId and hostileIds behave as normal here.
    switch (variant) {
        case Variant::emptyData:
            return {200, "{\"success\":false}"};
        case Variant::wrongKind:
            return {200, "{\"success\":\"true\"}"};
        default:
            break;
    }
    auto found = std::find_if(actions_.begin(), actions_.end(),
                              [&](const Action& action) { return action.id == actionId; });
    // The end test has to come first, as found may be dereferenced only when an action was found.
    if (found != actions_.end() && found->owner != me_.id) {
        return {403, graphError("(#200) The user hasn't authorized the application to perform "
                                "this action",
                                "OAuthException", 200)};
    }
    if (found == actions_.end()) {
        return {404, graphError("Unsupported post request. Object with ID '" + actionId +
                                    "' does not exist",
                                "GraphMethodException", 100)};
    }
    if (seen.method == "DELETE") {
        actions_.erase(found);
    } else {
        auto property = seen.params.find("property");
        // Without a "property" parameter the old value stays and the reply still reports success;
        // an empty parameter does clear it.
        if (property != seen.params.end()) found->property = property->second;
    }
    return {200, "{\"success\":true}"};
}

LoopbackGraphServer::Reply LoopbackGraphServer::answerFeed(const Seen& seen, Variant variant) {
    switch (variant) {
        case Variant::emptyData:
        case Variant::withoutId:
            return {200, "{\"success\":false}"};
        default:
            break;
    }
    // Stored before the reply is built, so numbering starts at 1: the first post of user 1001 gets
    // "1001_1".
    feedPosts_.push_back(seen.params);
    return {200, "{\"id\":" + jsonString(me_.id + "_" + std::to_string(feedPosts_.size())) + "}"};
}

LoopbackGraphServer::Reply LoopbackGraphServer::answerPicture(const std::string& userId,
                                                              Variant variant) const {
    if (variant == Variant::notAPicture) {
        // The content type still claims an image, so the mismatch can be found only by looking at
        // the bytes.
        return {200, "<html><body>not a picture</body></html>", "image/jpeg"};
    }
    return {200, pictureOf(userId, pictureSide_), "image/png"};
}

}  // namespace engine
