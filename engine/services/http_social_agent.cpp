/*
 * Turns social calls into HTTP requests to the Graph address and hands the game a result code and
 * a text. login() and request() go through send(), which builds the address, adds the token header
 * and logs failures in redacted form; problems found before sending go through fail(), which
 * answers by way of the main queue. The login state sits in a State that the agent owns and
 * waiting callbacks hold weakly, so replies that arrive after the agent is gone are dropped. A
 * successful login() must come before request(), and share() is a request() with some keys
 * renamed.
 */
#include "engine/services/http_social_agent.h"

#include <rapidjson/document.h>

#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"

namespace engine {
namespace {

// Slashes stay, so the path keeps its segments, but "?", "#" and "%" are encoded, so a path cannot
// start a query or bring its own escapes: "me?x=1" becomes "me%3Fx%3D1", and "%2e" becomes
// "%252e".
std::string encodePath(const std::string& path) {
    std::string encoded;
    for (unsigned char ch : path) {
        if (std::isalnum(ch) ||
            std::string_view("-._~/:,").find(static_cast<char>(ch)) != std::string_view::npos) {
            encoded += static_cast<char>(ch);
        } else {
            // Room for "%", two digits and the terminating NUL.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", ch);
            encoded += buffer;
        }
    }
    return encoded;
}

// True when a segment of the path is "." or "..": the HTTP layer would fold it into its
// neighbours, so "../../me/feed" would reach the server as "/me/feed".
bool hasDotSegment(std::string_view path) {
    std::size_t start = 0;
    // For "a/.." the segments start at 0 and 2, and the second one matches. When no slash is left,
    // end is the size and start moves one past it, which ends the loop. Names such as "..." or
    // ".a" do not match.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return true;
        start = end + 1;
    }
    return false;
}

HttpForm toForm(const SocialParameters& parameters) {
    return HttpForm(parameters.begin(), parameters.end());
}

const char* methodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "?";
}

// A token goes into a header line: a control character (CR or LF above all) would end the line
// and let the rest of the value write headers or a request of its own.
bool hasControlCharacter(std::string_view text) {
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch == 0x7F) return true;
    }
    return false;
}

// The code and text a failed response gives the game.
std::pair<int, std::string> failureOf(const HttpResponse& response) {
    // A 404 answer gives the code 404; a request that got no HTTP status gives kSocialNoAnswer.
    int code = response.status > 0 ? static_cast<int>(response.status) : kSocialNoAnswer;
    std::string text = response.bodyText();
    // Only the first character is looked at. A body that starts with "{" is passed on as the
    // server's own JSON; an HTML page or an empty body is replaced by JSON made from the error
    // text.
    if (text.empty() || text.front() != '{') text = SocialAgent::errorJson(response.error);
    return {code, text};
}

}  // namespace

HttpSocialAgent::HttpSocialAgent(HttpClient& client, std::string graphApiBase,
                                 std::string accessToken)
    : client_(client),
      base_(std::move(graphApiBase)),
      token_(std::move(accessToken)),
      state_(std::make_shared<State>()) {
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
    if (hasControlCharacter(token_)) {
        log("social: the access token holds control characters and is not used; logins fail");
        // login() refuses an empty token, and without a login request() sends nothing either.
        token_.clear();
    }
}

HttpSocialAgent::~HttpSocialAgent() = default;

// Works in two passes: first the given token wherever it stands, then whatever follows
// "access_token=", which also covers tokens other than this one.
std::string HttpSocialAgent::redact(std::string text, const std::string& token) {
    if (!token.empty()) {
        for (std::size_t at = text.find(token); at != std::string::npos;
             at = text.find(token, at)) {
            text.replace(at, token.size(), "[redacted]");
            // Steps over the 10 characters just written. Otherwise a token such as "red" would be
            // found again inside "[redacted]" and the loop would not end.
            at += 10;
        }
    }
    const std::string key = "access_token=";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        std::size_t start = at + key.size();
        // The value runs to the next delimiter or to the end of the text: "access_token=abc&x=1"
        // becomes "access_token=[redacted]&x=1".
        std::size_t end = text.find_first_of("&# \"'", start);
        text.replace(start, (end == std::string::npos ? text.size() : end) - start, "[redacted]");
        at = start;
    }
    return text;
}

std::string HttpSocialAgent::addressOf(const std::string& path,
                                       const SocialParameters& query) const {
    // Leading slashes go because the constructor stripped the base's trailing ones and exactly one
    // is put between them. "/me/feed" and "me/feed" give the same address.
    std::size_t start = path.find_first_not_of('/');
    std::string address =
        base_ + "/" + encodePath(start == std::string::npos ? std::string() : path.substr(start));
    std::string encoded = HttpClient::formEncode(toForm(query));
    if (!encoded.empty()) address += "?" + encoded;
    return address;
}

void HttpSocialAgent::send(HttpMethod method, const std::string& path,
                           const SocialParameters& parameters,
                           std::function<void(const HttpResponse&)> onResponse) {
    HttpRequest request;
    request.method = method;
    request.url = addressOf(path, method == HttpMethod::Post ? SocialParameters{} : parameters);
    if (method == HttpMethod::Post) request.form = toForm(parameters);
    request.headers.push_back("Authorization: Bearer " + token_);
    request.headers.push_back("Accept: application/json");
    // Made now, because the request is moved into the client below. The callback gets copies of
    // this and of the token, and does not capture the agent.
    std::string shown = redact(request.url, token_);
    std::string token = token_;
    client_.send(std::move(request), nullptr,
                 [alive = std::weak_ptr<State>(state_), method, shown, token,
                  onResponse = std::move(onResponse)](HttpClient&, const HttpResponse& response) {
                     // Comes before the logging and onResponse, so neither happens for an agent
                     // that has been destroyed.
                     if (alive.expired()) return;
                     if (!response.succeeded) {
                         log("social: %s %s failed: %s", methodName(method), shown.c_str(),
                             redact(response.error, token).c_str());
                     }
                     onResponse(response);
                 });
}

void HttpSocialAgent::fail(SocialCallback callback, const std::string& message) {
    // Queued and not called directly, so the caller gets the failure the same way as a network
    // reply.
    MainQueue::instance().post(
        [alive = std::weak_ptr<State>(state_), callback = std::move(callback), message] {
            if (!alive.expired() && callback) callback(1, errorJson(message));
        });
}

void HttpSocialAgent::login(const std::string& permissions, SocialCallback onResult) {
    log("social: log in asking for %s", permissions.c_str());
    if (token_.empty() || base_.empty()) {
        fail(std::move(onResult), "no access token or Graph address configured");
        return;
    }
    std::weak_ptr<State> alive = state_;
    send(HttpMethod::Get, "me", {{"fields", "id,name"}},
         [alive, onResult = std::move(onResult)](const HttpResponse& response) {
             // The lock keeps the State alive through the whole callback, including the call to
             // onResult.
             auto state = alive.lock();
             if (!state) return;
             // A failed login changes nothing in the State, so an earlier login stays in force.
             if (!response.succeeded) {
                 auto [code, text] = failureOf(response);
                 if (onResult) onResult(code, text);
                 return;
             }
             rapidjson::Document reply;
             std::string body = response.bodyText();
             // Iterative: the reply comes from the network, and nesting must not exhaust the stack.
             reply.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
             // The id is taken with its length: JSON may carry a NUL ("\u0000"), which would
             // cut a C string short, so an id holding one is refused.
             std::string id;
             // The order matters: RapidJSON's HasMember needs an object, and operator[] needs the
             // member to be there.
             if (!reply.HasParseError() && reply.IsObject() && reply.HasMember("id") &&
                 reply["id"].IsString()) {
                 id.assign(reply["id"].GetString(), reply["id"].GetStringLength());
             }
             if (id.empty() || id.find('\0') != std::string::npos) {
                 if (onResult) onResult(1, errorJson("the login reply carries no user id"));
                 return;
             }
             // Set before the callback runs, so onResult can already call request().
             state->loggedIn = true;
             state->userId = std::move(id);
             if (onResult) onResult(kSocialSuccess, "logged in as " + state->userId);
         });
}

// Purely local: nothing is sent and the token is kept, so login() can be called again.
void HttpSocialAgent::logout() {
    state_->loggedIn = false;
    state_->userId.clear();
}

void HttpSocialAgent::request(const std::string& path, int method,
                              const SocialParameters& parameters, SocialCallback onReply) {
    HttpMethod httpMethod;
    // The method arrives as a plain int, so a value outside the three codes is answered with a
    // failure. The method is checked first, then the login, then the path, and the first check
    // that fails gives the message.
    switch (method) {
        case kSocialGet:
            httpMethod = HttpMethod::Get;
            break;
        case kSocialPost:
            httpMethod = HttpMethod::Post;
            break;
        case kSocialDelete:
            httpMethod = HttpMethod::Delete;
            break;
        default:
            fail(std::move(onReply), "unknown method code " + std::to_string(method));
            return;
    }
    if (!state_->loggedIn) {
        fail(std::move(onReply), "not logged in");
        return;
    }
    // Tested here because encodePath() leaves dots and slashes as they are.
    if (hasDotSegment(path)) {
        fail(std::move(onReply), "a path with a \".\" or \"..\" segment is not sent");
        return;
    }
    send(httpMethod, path, parameters,
         [onReply = std::move(onReply)](const HttpResponse& response) {
             if (!onReply) return;
             if (response.succeeded) {
                 onReply(kSocialSuccess, response.bodyText());
             } else {
                 auto [code, text] = failureOf(response);
                 onReply(code, text);
             }
         });
}

void HttpSocialAgent::share(const SocialParameters& parameters, SocialCallback onResult) {
    // When a renamed key meets one already named "picture" or "name", the one visited later
    // overwrites the other.
    SocialParameters post;
    for (const auto& [key, value] : parameters) {
        if (key == "imageUrl") {
            post["picture"] = value;
        } else if (key == "contentTitle") {
            post["name"] = value;
        } else {
            post[key] = value;
        }
    }
    // The checks of request() apply here too, so sharing while logged out fails with "not logged
    // in".
    request("me/feed", kSocialPost, post, std::move(onResult));
}

}  // namespace engine
