/*
 * Tests HttpClient against a server on the loopback interface that listens on a thread of its own.
 * The client's replies come back as tasks in MainQueue, so a case has to pump or drain that queue
 * before a callback can run. The exchange helper wraps this round trip for a single request, while
 * the ownership and shutdown cases follow pending requests and the owner's reference count.
 * Stalling routes wait on a condition variable until the server's destructor releases them.
 */
#include "engine/services/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/main_queue.h"
#include "engine/testing/main_queue_pump.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

using engine::testing::pumpUntil;

std::string binaryBody() {
    std::string body;
    // Runs through every byte value eleven times and then 184 bytes more, so zero bytes, line ends
    // and high bytes are all in the body.
    for (int i = 0; i < 3000; ++i) body.push_back(static_cast<char>(i % 256));
    return body;
}

// A loopback server with one route per behaviour under test.
class TestServer {
public:
    TestServer() {
        server_.Get("/binary", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(binaryBody(), "application/octet-stream");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such thing", "text/plain");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the reply back until the test ends (or a long safety limit passes).
            std::unique_lock lock(mutex_);
            // The flag is tested before waiting and after each wake-up, so a release that came
            // earlier is not missed and a stray wake-up does not end the wait.
            released_.wait_for(lock, 30s, [this] { return releasing_; });
            response.set_content("late", "text/plain");
        });
        server_.Get("/stall-body", [this](const httplib::Request&, httplib::Response& response) {
            // Sends the headers and a first piece, then holds the rest back.
            response.set_chunked_content_provider(
                "text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                    // The provider is called again with the number of bytes sent so far: at 0 it
                    // sends five bytes, at 5 it waits.
                    if (offset == 0) {
                        sink.write("first", 5);
                        return true;
                    }
                    std::unique_lock lock(mutex_);
                    released_.wait_for(lock, 30s, [this] { return releasing_; });
                    sink.done();
                    return true;
                });
        });
        // Here the length is announced in the headers; the chunked route below sends the same
        // amount without announcing it, so a client can find it too long only by counting.
        server_.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(5000, 'x'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain",
                                                  [](std::size_t offset, httplib::DataSink& sink) {
                                                      // Ten pieces of 500 bytes go out at offsets 0 to
                                                      // 4500, and the call at 5000 ends the body.
                                                      if (offset >= 5000) {
                                                          sink.done();
                                                      } else {
                                                          std::string chunk(500, 'y');
                                                          sink.write(chunk.data(), chunk.size());
                                                      }
                                                      return true;
                                                  });
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        server_.Get("/to-binary", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/binary");
        });
        server_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            // Sorted by key so that the echoed text does not depend on the order in which the
            // server stores the fields, which it has already decoded.
            std::map<std::string, std::string> sorted(request.params.begin(), request.params.end());
            std::string echo = request.get_header_value("Content-Type") + "\n";
            for (const auto& [key, value] : sorted) echo += key + "=" + value + "\n";
            response.set_content(echo, "text/plain");
        });
        server_.Delete("/thing", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("deleted " + request.get_header_value("X-Test"), "text/plain");
        });
        // One request a connection: a kept-alive connection would hold one of the few server
        // threads and stall the requests behind it.
        server_.set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so the port is known when the constructor
        // returns and url can be used at once.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + 10s;
        // Waits up to 10 seconds for the listening thread, so that a server destroyed soon
        // afterwards is already running when stop is called.
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }
    ~TestServer() {
        {
            // The flag changes under the mutex, otherwise a handler that has just tested it and is
            // about to sleep could miss the notification.
            std::lock_guard lock(mutex_);
            releasing_ = true;
        }
        released_.notify_all();
        // Comes after the release, as stalled handlers would otherwise keep the join below waiting
        // for up to 30 seconds.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
};

// A loopback port with a bound socket that does not listen: connecting is refused at once.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address has port 0, which lets the system choose a free one; getsockname then
        // reads back which it was. The socket stays open for the object's life so that the port
        // remains taken.
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A bare reference-counted object, used to see when a request takes and drops its hold on the
// owner.
struct Owner : Object {};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::instance().clear();
        // Short, so that the stalled cases time out soon, long before the server would give up
        // holding them.
        client.setReadTimeout(0.3);
    }
    void TearDown() override { MainQueue::instance().clear(); }

    // Sends one request and waits for its reply on this (the main) thread.
    std::optional<HttpResponse> exchange(HttpRequest request) {
        std::optional<HttpResponse> reply;
        bool onMainThread = false;
        const auto mainThread = std::this_thread::get_id();
        // The callback writes to locals by reference, which works because the pump below stays in
        // this function until the reply is there.
        client.send(std::move(request), nullptr,
                    [&](HttpClient& from, const HttpResponse& response) {
                        EXPECT_EQ(&from, &client);
                        onMainThread = std::this_thread::get_id() == mainThread;
                        reply = response;
                    });
        EXPECT_TRUE(pumpUntil([&] { return reply.has_value(); }));
        EXPECT_TRUE(onMainThread);
        return reply;
    }

    // Declared before the client, so the client is destroyed first and never outlives the server
    // it talks to.
    TestServer server;
    HttpClient client;
};

struct GetCase {
    const char* label;
    std::string path;  // on the test server, or a full URL when it has a scheme
    bool succeeded;
    long status;
    const char* errorContains;
    std::size_t bodySize;
};

TEST_F(HttpClientTest, GetRepliesTellSuccessFromFailure) {
    // Under this cap the 3000-byte and 5000-byte bodies are cut off, while the 13 bytes of the 404
    // page fit.
    client.setBodyLimit(1000);
    // Kept alive through the whole loop, so the port in the refused case stays closed to
    // connections.
    RefusingPort refusing;
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/x";
    const GetCase cases[] = {
        {"binary-body", "/binary", false, 200, "body exceeds 1000 bytes", 0},  // over this cap
        {"not-found", "/missing", false, 404, "HTTP status 404", 13},
        {"refused", refusedUrl, false, 0, "onnect", 0},
        {"stalled", "/stall", false, 0, "read timed out", 0},
        {"stalled-mid-body", "/stall-body", false, 200, "read timed out", 0},
        {"over-cap", "/big", false, 200, "body exceeds 1000 bytes", 0},
        {"over-cap-chunked", "/big-chunked", false, 200, "body exceeds 1000 bytes", 0},
        {"redirect-to-file", "/to-file", false, 302, "", 0},
        {"not-http", "file:///etc/hostname", false, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A path without a scheme is put behind the server's address; a full URL is used as it
        // stands.
        std::string url = c.path.find("://") != std::string::npos ? c.path : server.url(c.path);
        auto reply = exchange(HttpRequest{HttpMethod::Get, url, {}, {}, c.label});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->succeeded, c.succeeded);
        // A failed reply keeps the status if the headers had arrived, so a body cut off at the cap
        // still reports 200. Zero means that no status came at all.
        EXPECT_EQ(reply->status, c.status);
        // An empty expected text matches anything, which is why the next check asks for some error
        // text. The piece onnect fits both Connect and connect.
        EXPECT_NE(reply->error.find(c.errorContains), std::string::npos) << reply->error;
        EXPECT_FALSE(reply->error.empty());
        EXPECT_EQ(reply->body.size(), c.bodySize);
        EXPECT_EQ(reply->tag, c.label);
    }
}

TEST_F(HttpClientTest, BinaryBodyArrivesByteForByte) {
    // The second path first gets a redirect to the first, so the reply must carry the final status
    // and body, not those of the redirect.
    for (const char* path : {"/binary", "/to-binary"}) {
        auto reply = exchange(HttpRequest{HttpMethod::Get, server.url(path), {}, {}, "PicGet"});
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->succeeded) << reply->error;
        EXPECT_EQ(reply->status, 200);
        EXPECT_TRUE(reply->error.empty());
        EXPECT_EQ(reply->bodyText(), binaryBody());
        EXPECT_EQ(reply->tag, "PicGet");
    }
}

TEST_F(HttpClientTest, PostFormArrivesDecoded) {
    // Keys and values contain the form's own separators, a plus, a percent sign and non-ASCII
    // text. Any of them left unencoded would come back split or changed.
    HttpForm form{{"property", "1200,0,3400"},
                  {"odd key&=", "a b+c&d=e%f"},
                  {"unicode", "ünï €"},
                  {"empty", ""}};
    auto reply = exchange(HttpRequest{HttpMethod::Post, server.url("/form"), form, {}, ""});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->succeeded) << reply->error;
    EXPECT_EQ(reply->bodyText(),
              "application/x-www-form-urlencoded\n"
              "empty=\n"
              "odd key&==a b+c&d=e%f\n"
              "property=1200,0,3400\n"
              "unicode=ünï €\n");
}

TEST_F(HttpClientTest, DeleteWithHeaders) {
    // A header is given as one complete line, name and value together, and the route echoes the
    // value.
    auto reply =
        exchange(HttpRequest{HttpMethod::Delete, server.url("/thing"), {}, {"X-Test: yes"}, ""});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->succeeded) << reply->error;
    EXPECT_EQ(reply->bodyText(), "deleted yes");
}

TEST_F(HttpClientTest, OwnerIsRetainedUntilItsReplyIsHandled) {
    auto* owner = new Owner();
    int handled = 0;
    client.get(server.url("/binary"), owner, [&](HttpClient&, const HttpResponse&) {
        EXPECT_EQ(owner->referenceCount(), 2);  // still held while the callback runs
        ++handled;
    });
    // One reference belongs to this test and one to the request in flight.
    EXPECT_EQ(owner->referenceCount(), 2);
    EXPECT_EQ(client.pendingCount(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return handled == 1; }));
    // By the time the pump returns, the request must have dropped its reference as well as run the
    // callback.
    EXPECT_EQ(owner->referenceCount(), 1);
    EXPECT_EQ(client.pendingCount(), 0u);
    owner->release();
}

TEST_F(HttpClientTest, ManyRequestsRunTogether) {
    // Raised from 0.3 seconds so that the stalled request is still pending when the other twenty
    // are done.
    client.setReadTimeout(5.0);
    int done = 0, succeeded = 0;
    // A stalled request must not hold back the others.
    client.get(server.url("/stall"), nullptr, [](HttpClient&, const HttpResponse&) {});
    for (int i = 0; i < 20; ++i) {
        client.get(server.url("/binary"), nullptr, [&](HttpClient&, const HttpResponse& response) {
            ++done;
            succeeded += response.succeeded ? 1 : 0;
        });
    }
    ASSERT_TRUE(pumpUntil([&] { return done == 20; }));
    EXPECT_EQ(succeeded, 20);
    EXPECT_EQ(client.pendingCount(), 1u);
}

TEST_F(HttpClientTest, ShutdownWithRequestsInFlightDropsThemAndReleasesOwners) {
    // Long enough that no stalled request times out and queues a reply of its own before the
    // shutdown.
    client.setReadTimeout(30.0);
    auto* owner = new Owner();
    bool called = false;
    for (int i = 0; i < 3; ++i) {
        client.get(server.url("/stall"), owner,
                   [&](HttpClient&, const HttpResponse&) { called = true; });
    }
    // One that has finished but whose reply still waits in the main queue.
    client.get(server.url("/binary"), owner,
               [&](HttpClient&, const HttpResponse&) { called = true; });
    // Waits for a task to be queued without running it; with the other three stalled, it is the
    // reply to the binary request.
    bool binaryQueued = engine::testing::waitForQueuedTask();
    // One reference for this test and one for each of the four requests, including the finished
    // one whose reply has not been handled.
    EXPECT_EQ(owner->referenceCount(), 5);

    client.shutdown();
    EXPECT_EQ(owner->referenceCount(), 1);
    EXPECT_EQ(client.pendingCount(), 0u);
    // The queue is drained after the shutdown to show that a reply queued earlier no longer
    // reaches its callback.
    MainQueue::instance().drain();
    EXPECT_FALSE(called);
    EXPECT_TRUE(binaryQueued);

    // The client still works afterwards.
    auto reply = exchange(HttpRequest{HttpMethod::Get, server.url("/binary"), {}, {}, ""});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->succeeded);
    owner->release();
}

TEST_F(HttpClientTest, DestroyingTheClientInFlightIsSafe) {
    auto* owner = new Owner();
    {
        HttpClient shortLived;
        shortLived.get(server.url("/stall"), owner, [](HttpClient&, const HttpResponse&) {
            ADD_FAILURE() << "a destroyed client delivered a reply";
        });
        shortLived.get(server.url("/binary"), owner, [](HttpClient&, const HttpResponse&) {
            ADD_FAILURE() << "a destroyed client delivered a reply";
        });
        // Makes sure the client is destroyed with one request still in flight and one reply
        // already queued, so both ways out are covered.
        EXPECT_TRUE(engine::testing::waitForQueuedTask());
    }
    EXPECT_EQ(owner->referenceCount(), 1);
    // Runs whatever is left in the queue now that the client is gone; a callback firing here would
    // fail the test.
    MainQueue::instance().drain();
    owner->release();
}

TEST(HttpForm, EncodesEveryReservedCharacter) {
    // Only the signs that separate fields stay as they are. A space becomes %20 and not a plus,
    // and ü becomes its two UTF-8 bytes, %C3%BC.
    EXPECT_EQ(HttpClient::formEncode({{"a", "1"}, {"b c", "x&y=z/ü"}}),
              "a=1&b%20c=x%26y%3Dz%2F%C3%BC");
    EXPECT_EQ(HttpClient::formEncode({}), "");
}

}  // namespace
}  // namespace engine
