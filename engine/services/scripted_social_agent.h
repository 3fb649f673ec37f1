#pragma once
// A social agent for tests: replies are scripted in advance, every call is recorded, and the
// answers are posted to the main-thread queue like a real agent's (drain it to receive them).
//
// Unscripted logins fail (code 1); unscripted requests fail with an error JSON; shares succeed
// unless scripted otherwise. A login succeeds, and the agent counts as logged in, when its
// reply is delivered, not when it is asked for.
//
// Held replies let answers arrive late and out of order: while holding, every answer is kept
// back instead of posted, and the test releases each one when it likes:
//
//     agent.holdReplies();
//     manager.refresh();                          // sends "me/friends"
//     agent.releaseHeldRequest("me/friends");     // posted now; drain the queue to deliver it

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/social_agent.h"

namespace engine {

class ScriptedSocialAgent : public SocialAgent {
public:
    struct Reply {
        int code = kSocialSuccess;
        std::string text;
    };
    struct Request {
        std::string path;  // as given
        int method = kSocialGet;
        SocialParameters parameters;
    };

    ScriptedSocialAgent();
    ~ScriptedSocialAgent() override;

    // Sets the state at once, without a login.
    void setLoggedIn(bool loggedIn, const std::string& userId = "");
    // The next login answers with this; code 0 logs in as userId.
    void scriptLogin(int code, const std::string& message, const std::string& userId = "");
    // Every request to `path` (leading "/" ignored) answers with this, until replaced.
    void setReply(const std::string& path, int code, const std::string& text);
    // The next request to `path` answers with this, before any setReply answer.
    void queueReply(const std::string& path, int code, const std::string& text);
    void scriptShare(int code, const std::string& message);

    // From now on (or no longer) answers are held back until released. Turning holding off
    // leaves what is held in place.
    void holdReplies(bool hold = true) { holding_ = hold; }
    // What is held, in the order it was asked for: "login", "share", or the request's path
    // without a leading "/".
    std::vector<std::string> heldReplies() const;
    // Posts the held answer at `index` of heldReplies(); false when there is none.
    bool releaseHeld(std::size_t index);
    // Posts the oldest held answer to a request to `path` (leading "/" ignored).
    bool releaseHeldRequest(const std::string& path);
    void releaseAllHeld();

    const std::vector<std::string>& loginPermissions() const { return logins_; }
    int logoutCount() const { return logouts_; }
    const std::vector<Request>& requests() const { return requests_; }
    int requestCount(const std::string& path) const;
    const std::vector<SocialParameters>& shares() const { return shares_; }

    bool isLoggedIn() const override { return loggedIn_; }
    void login(const std::string& permissions, SocialCallback onResult) override;
    void logout() override;
    std::string currentUserId() const override { return loggedIn_ ? userId_ : std::string(); }
    void request(const std::string& path, int method, const SocialParameters& parameters,
                 SocialCallback onReply) override;
    void share(const SocialParameters& parameters, SocialCallback onResult) override;

private:
    struct Login {
        int code;
        std::string message;
        std::string userId;
    };
    struct Held {
        std::string what;
        std::function<void()> post;
    };
    void answer(const std::string& what, SocialCallback callback, int code, std::string text);

    std::shared_ptr<bool> alive_;
    bool loggedIn_ = false;
    std::string userId_;
    std::deque<Login> scriptedLogins_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, std::deque<Reply>> queuedReplies_;
    std::deque<Reply> scriptedShares_;
    std::vector<std::string> logins_;
    int logouts_ = 0;
    std::vector<Request> requests_;
    std::vector<SocialParameters> shares_;
    bool holding_ = false;
    std::vector<Held> held_;
};

}  // namespace engine
