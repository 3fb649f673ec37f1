#pragma once
// The game's social network account, behind one interface with two implementations: a
// scripted agent for tests (scripted_social_agent.h) and an agent that speaks HTTP to the
// configured Graph address with the configured access token (http_social_agent.h).
//
// Every callback is called exactly once, later, on the main thread (never from inside the
// call that started it), with a code and a text: code 0 (kSocialSuccess) is success; any other
// code is a failure (an HTTP status, or -1 when no answer arrived). A request's text is the
// JSON of the reply; on a failure without a JSON body it is {"error":{"message":"..."}}.

#include <functional>
#include <map>
#include <string>

namespace engine {

constexpr int kSocialSuccess = 0;
constexpr int kSocialNoAnswer = -1;

// The method codes of request().
enum SocialMethod : int { kSocialGet = 0, kSocialPost = 1, kSocialDelete = 2 };

using SocialParameters = std::map<std::string, std::string>;
using SocialCallback = std::function<void(int code, const std::string& text)>;

class SocialAgent {
public:
    virtual ~SocialAgent() = default;

    virtual bool isLoggedIn() const = 0;
    // `permissions` is a comma-separated list. The callback's text is a message.
    virtual void login(const std::string& permissions, SocialCallback onResult) = 0;
    virtual void logout() = 0;
    // The logged-in user's id, "" when none.
    virtual std::string currentUserId() const = 0;
    // A Graph request: a path below the Graph address ("me/friends"; a leading "/" is the same),
    // a method code and parameters.
    virtual void request(const std::string& path, int method, const SocialParameters& parameters,
                         SocialCallback onReply) = 0;
    virtual void share(const SocialParameters& parameters, SocialCallback onResult) = 0;

    // The agent the game uses (not owned), set by whoever starts the engine. Until then, and
    // after setCurrent(nullptr), a scripted agent that is logged out and answers every call
    // with a failure.
    static SocialAgent& current();
    static void setCurrent(SocialAgent* agent);

    // {"error":{"message":"<message>"}} with the message escaped for JSON.
    static std::string errorJson(const std::string& message);
};

}  // namespace engine
