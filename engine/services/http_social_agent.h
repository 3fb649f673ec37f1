#pragma once
// A social agent that speaks HTTP to the Graph address of the settings with a pre-issued access
// token (GAME_SOCIAL_ACCESS_TOKEN, see settings.h).
//
// - login checks the token with GET <graph>/me?fields=id,name and takes the user id from the
//   reply; the permissions are those the token was issued with (the list asked for is logged,
//   not sent). No token configured, or one holding a control character (CR, LF, ...), which is
//   refused with a log line and never sent: the login fails.
// - request sends GET and DELETE parameters in the query, POST parameters as a form body.
//   Characters of the path outside [A-Za-z0-9-._~/:,] are percent-encoded, so a path taken
//   from a reply cannot leave the Graph address; a path with a "." or ".." segment is refused
//   (nothing is sent, the request fails). While logged out nothing is sent and the request
//   fails with "not logged in".
// - share posts to me/feed: link, picture (from "imageUrl"), name (from "contentTitle") and
//   description; other parameters pass as they are.
// - The token travels in an "Authorization: Bearer" header, never in an address, and is
//   redacted from every line this agent logs.

#include <memory>
#include <string>

#include "engine/services/http_client.h"
#include "engine/services/settings.h"
#include "engine/services/social_agent.h"

namespace engine {

class HttpSocialAgent : public SocialAgent {
public:
    HttpSocialAgent(HttpClient& client, std::string graphApiBase, std::string accessToken);
    HttpSocialAgent(HttpClient& client, const Settings& settings)
        : HttpSocialAgent(client, settings.graphApiBase, settings.socialAccessToken) {}
    ~HttpSocialAgent() override;

    bool isLoggedIn() const override { return state_->loggedIn; }
    void login(const std::string& permissions, SocialCallback onResult) override;
    void logout() override;
    std::string currentUserId() const override {
        return state_->loggedIn ? state_->userId : std::string();
    }
    void request(const std::string& path, int method, const SocialParameters& parameters,
                 SocialCallback onReply) override;
    void share(const SocialParameters& parameters, SocialCallback onResult) override;

    // The text with the token and any access_token=... value replaced by "[redacted]".
    static std::string redact(std::string text, const std::string& token);
    // The address of a Graph path, with parameters in its query.
    std::string addressOf(const std::string& path, const SocialParameters& query) const;

private:
    struct State {
        bool loggedIn = false;
        std::string userId;
    };
    void send(HttpMethod method, const std::string& path, const SocialParameters& parameters,
              std::function<void(const HttpResponse&)> onResponse);
    void fail(SocialCallback callback, const std::string& message);

    HttpClient& client_;
    std::string base_;
    std::string token_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
