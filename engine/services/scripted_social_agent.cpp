/*
 * Plays the part of a social service from prepared answers: login(), request() and share() record
 * the call, pick a scripted reply and hand it to answer(). From there the callback is posted to
 * the main queue, or parked in held_ while holding_ is set until one of the release methods posts
 * it. The reply is picked when the call is made, so scripting done later does not alter one
 * already held.
 */
#include "engine/services/scripted_social_agent.h"

#include <algorithm>

#include "engine/base/main_queue.h"

namespace engine {
namespace {

// Drops leading slashes so that scripts, requests and counts agree on a key: "/me/friends" and
// "me/friends" both give "me/friends", and "/" gives an empty string. Trailing slashes stay.
std::string normalisedPath(const std::string& path) {
    std::size_t start = path.find_first_not_of('/');
    return start == std::string::npos ? std::string() : path.substr(start);
}

}  // namespace

ScriptedSocialAgent::ScriptedSocialAgent() : alive_(std::make_shared<bool>(true)) {}

// Answers still waiting in the main queue hold a weak pointer to this flag and drop their callback
// once the agent is gone.
ScriptedSocialAgent::~ScriptedSocialAgent() {
    *alive_ = false;
}

void ScriptedSocialAgent::setLoggedIn(bool loggedIn, const std::string& userId) {
    loggedIn_ = loggedIn;
    // The user id is kept empty while logged out, even if the caller passes one.
    userId_ = loggedIn ? userId : std::string();
}

void ScriptedSocialAgent::scriptLogin(int code, const std::string& message,
                                      const std::string& userId) {
    scriptedLogins_.push_back(Login{code, message, userId});
}

void ScriptedSocialAgent::setReply(const std::string& path, int code, const std::string& text) {
    // A standing reply: it serves any number of requests and replaces the earlier one for the
    // path. Those from queueReply() serve once each and go first, so with A set and B queued the
    // first request gets B and later ones A.
    replies_[normalisedPath(path)] = Reply{code, text};
}

void ScriptedSocialAgent::queueReply(const std::string& path, int code, const std::string& text) {
    queuedReplies_[normalisedPath(path)].push_back(Reply{code, text});
}

void ScriptedSocialAgent::scriptShare(int code, const std::string& message) {
    scriptedShares_.push_back(Reply{code, message});
}

int ScriptedSocialAgent::requestCount(const std::string& path) const {
    std::string wanted = normalisedPath(path);
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(),
                      [&](const Request& r) { return normalisedPath(r.path) == wanted; }));
}

void ScriptedSocialAgent::answer(const std::string& what, SocialCallback callback, int code,
                                 std::string text) {
    // Posting is wrapped in a function of its own so that a held answer can be kept whole and
    // posted later. The inner function checks the flag when the queue runs it, not when it is
    // posted, since the agent may be destroyed in between and the callback from login() uses it.
    auto post = [alive = std::weak_ptr<bool>(alive_), callback = std::move(callback), code,
                 text = std::move(text)] {
        MainQueue::instance().post([alive, callback, code, text] {
            auto living = alive.lock();
            if (living && *living && callback) callback(code, text);
        });
    };
    if (holding_) {
        held_.push_back(Held{what, std::move(post)});
    } else {
        post();
    }
}

std::vector<std::string> ScriptedSocialAgent::heldReplies() const {
    std::vector<std::string> held;
    for (const Held& entry : held_) held.push_back(entry.what);
    return held;
}

bool ScriptedSocialAgent::releaseHeld(std::size_t index) {
    if (index >= held_.size()) return false;
    Held entry = std::move(held_[index]);
    // Later entries move down by one, so an index taken from heldReplies() is stale after a
    // release: with "login" and "me" held, releasing 0 makes "me" the new 0.
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    entry.post();
    return true;
}

bool ScriptedSocialAgent::releaseHeldRequest(const std::string& path) {
    std::string wanted = normalisedPath(path);
    for (std::size_t i = 0; i < held_.size(); ++i) {
        // The oldest match goes first. Held logins and shares carry the labels "login" and
        // "share", so those words release them here too.
        if (held_[i].what == wanted) return releaseHeld(i);
    }
    return false;
}

void ScriptedSocialAgent::releaseAllHeld() {
    while (releaseHeld(0)) {
    }
}

void ScriptedSocialAgent::login(const std::string& permissions, SocialCallback onResult) {
    logins_.push_back(permissions);
    if (scriptedLogins_.empty()) {
        answer("login", std::move(onResult), 1, "no scripted login");
        return;
    }
    Login login = scriptedLogins_.front();
    scriptedLogins_.pop_front();
    // The state changes when the answer arrives, as with a real login.
    auto onAnswer = [this, login, onResult = std::move(onResult)](int code,
                                                                  const std::string& text) {
        // The state is set before the caller's callback runs, so the callback already sees the new
        // login. Capturing this is sound because answer() skips the callback after the agent's
        // destruction.
        if (code == kSocialSuccess) setLoggedIn(true, login.userId);
        if (onResult) onResult(code, text);
    };
    answer("login", std::move(onAnswer), login.code, login.message);
}

void ScriptedSocialAgent::logout() {
    ++logouts_;
    setLoggedIn(false);
}

void ScriptedSocialAgent::request(const std::string& path, int method,
                                  const SocialParameters& parameters, SocialCallback onReply) {
    // The path is stored as the caller wrote it; requestCount() normalises it when comparing.
    requests_.push_back(Request{path, method, parameters});
    std::string key = normalisedPath(path);
    auto queued = queuedReplies_.find(key);
    if (queued != queuedReplies_.end() && !queued->second.empty()) {
        Reply reply = queued->second.front();
        queued->second.pop_front();
        answer(key, std::move(onReply), reply.code, reply.text);
        return;
    }
    auto scripted = replies_.find(key);
    if (scripted != replies_.end()) {
        answer(key, std::move(onReply), scripted->second.code, scripted->second.text);
        return;
    }
    // With nothing scripted the request still gets an answer, code 1 with an error text naming the
    // path, so the caller is not left waiting.
    answer(key, std::move(onReply), 1, errorJson("no scripted reply for " + key));
}

void ScriptedSocialAgent::share(const SocialParameters& parameters, SocialCallback onResult) {
    shares_.push_back(parameters);
    // Unlike a login, a share with no script succeeds.
    Reply reply{kSocialSuccess, "shared"};
    if (!scriptedShares_.empty()) {
        reply = scriptedShares_.front();
        scriptedShares_.pop_front();
    }
    answer("share", std::move(onResult), reply.code, reply.text);
}

}  // namespace engine
