// Serves arbitrary bytes as the reply to the login check (GET /me) from a server on the loopback
// address, and logs in through the HTTP social agent with it, the reply travelling through the
// HTTP client as it would from the network. Crashes, hangs and sanitizer reports are the
// findings; a login that succeeds must carry a usable user id.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/http_client.h"
#include "engine/services/http_social_agent.h"

namespace {

class ReplyServer {
public:
    ReplyServer() {
        server_.Get("/me", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            response.set_content(reply_, "application/json");
        });
        // Small replies go out at once instead of waiting on the peer's delayed acknowledgement.
        server_.set_tcp_nodelay(true);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ReplyServer() {
        server_.stop();
        thread_.join();
    }
    void setReply(std::string reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::string reply_;
    int port_ = 0;
    std::thread thread_;
};

struct World {
    World() { engine::Log::setEcho(false); }
    ReplyServer server;
    engine::HttpClient client;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World w;  // made on the first input, kept for the run
    w.server.setReply(std::string(reinterpret_cast<const char*>(data), size));
    engine::HttpSocialAgent agent(w.client, w.server.base(), "fuzz-token");
    std::optional<int> code;
    agent.login("public_profile", [&code](int result, const std::string&) { code = result; });
    // The reply comes back through the main-thread queue; the fuzzer's own time-out catches a
    // login that never answers.
    while (!code) {
        engine::MainQueue::instance().drain();
        std::this_thread::yield();
    }
    if (*code == engine::kSocialSuccess) {
        const std::string id = agent.currentUserId();
        if (!agent.isLoggedIn() || id.empty() || id.find('\0') != std::string::npos) {
            __builtin_trap();
        }
    } else if (agent.isLoggedIn()) {
        __builtin_trap();
    }
    engine::Log::clear();
    return 0;
}
