#pragma once
// An asynchronous HTTP client on libcurl. Requests run on one worker thread (many at once);
// each reply is delivered on the main thread through the main-thread queue, in a later frame,
// to the callback given with the request.
//
// - Only http and https are spoken, also across redirects (at most 5 are followed).
// - Connect time-out 30 s by default; a read time-out ends a request that receives nothing for
//   that long once connected (default 30 s); a body larger than the cap (default 8 MiB) ends the
//   request. Each request takes the settings in force when it is sent.
// - Success only for a complete transfer with a 2xx status. On failure `error` says why
//   ("HTTP status 404", "connection refused ...", "read timed out", "body exceeds ...").
// - A request retains its owner (an engine::Object, may be null) from send until its callback
//   has returned, so the callback may use the owner freely.
// - Shutting down (or destroying the client) drops requests still in flight: their callbacks
//   never run and their owners are released. A reply already queued for the main thread is
//   then dropped as well.
//
// The client logs nothing: addresses may carry secrets, so callers decide what to log.
// All methods but the worker's are for the main thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace engine {

enum class HttpMethod { Get, Post, Delete };

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpForm form;                     // sent form-encoded as the body of a POST
    std::vector<std::string> headers;  // "Name: value"
    std::string tag;                   // handed back in the response
};

struct HttpResponse {
    bool succeeded = false;
    long status = 0;  // 0 when no HTTP answer arrived
    std::string error;
    std::vector<char> body;
    std::string tag;
    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

class HttpClient;
using HttpCallback = std::function<void(HttpClient& client, const HttpResponse& response)>;

class HttpClient {
public:
    static constexpr double kDefaultConnectTimeout = 30.0;
    static constexpr double kDefaultReadTimeout = 30.0;
    static constexpr std::size_t kDefaultBodyLimit = 8u << 20;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client the game uses. It is never destroyed; its worker is stopped at
    // process exit.
    static HttpClient& shared();

    void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    double connectTimeout() const { return connectTimeout_; }
    void setReadTimeout(double seconds) { readTimeout_ = seconds; }
    double readTimeout() const { return readTimeout_; }
    void setBodyLimit(std::size_t bytes) { bodyLimit_ = bytes; }
    std::size_t bodyLimit() const { return bodyLimit_; }

    void send(HttpRequest request, Object* owner, HttpCallback callback);
    void get(const std::string& url, Object* owner, HttpCallback callback,
             const std::string& tag = "");
    void post(const std::string& url, const HttpForm& form, Object* owner, HttpCallback callback,
              const std::string& tag = "");

    // Requests sent whose callback has not run yet.
    std::size_t pendingCount() const { return pending_.size(); }
    // Drops every request in flight (see above). The client can send again afterwards.
    void shutdown();

    // "a=1&b=x%20y": each key and value percent-encoded.
    static std::string formEncode(const HttpForm& form);

    // Internal: what queued replies hold to find this client, and the worker's view of a request.
    struct Handle;
    struct Job;

private:
    struct Pending {
        RefPtr<Object> owner;
        HttpCallback callback;
    };
    struct Worker;

    void deliver(std::uint64_t id, HttpResponse response);
    void stopWorker();

    double connectTimeout_ = kDefaultConnectTimeout;
    double readTimeout_ = kDefaultReadTimeout;
    std::size_t bodyLimit_ = kDefaultBodyLimit;
    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, Pending> pending_;
    std::shared_ptr<Handle> handle_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
