/*
 * Runs HTTP requests on a libcurl multi handle driven by a worker thread and brings the replies
 * back to the main thread. send() files the owner and callback in pending_ under a fresh id and
 * hands the worker a Job; the worker runs the transfer and posts the response with that id to the
 * main queue, where deliver() finds the entry and calls back. Owners and callbacks thus stay on
 * the main thread, and the two threads meet in the mutex-guarded job queue and stop flag. Queued
 * replies reach the client through a weak handle, so they come to nothing once the client has been
 * shut down.
 */
#include "engine/services/http_client.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/base/main_queue.h"
#include "engine/services/curl_library.h"

namespace engine {

struct HttpClient::Handle {
    HttpClient* client;
};

namespace {

using Clock = std::chrono::steady_clock;

// The library the worker calls; a worker is made only once it has opened.
const CurlLibrary& curl() {
    return *curlLibrary();
}

// Percent-encoding as curl_easy_escape does it: letters, digits and "-._~" stay, every other
// byte becomes "%" and two upper-case hexadecimal digits.
void appendEscaped(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Read as unsigned so that bytes from 0x80 up give valid indexes into kHex: 0xE9 has the high
    // half 14 and the low half 9 and is written as %E9.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

// One request as the worker sees it.
struct HttpClient::Job {
    std::uint64_t id = 0;
    HttpRequest request;
    // The settings are copied at send time, so the worker does not read client fields that the
    // main thread may be changing.
    double connectTimeout = 0;
    double readTimeout = 0;
    std::size_t bodyLimit = 0;
    std::weak_ptr<HttpClient::Handle> client;  // opaque here; only copied

    // Set by Worker::start() and given back by Worker::release(), both on the worker thread.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Kept here because CURLOPT_POSTFIELDS stores the pointer without copying the text.
    std::string postBody;
    std::vector<char> body;
    // Tells finish() that onBody stopped the transfer, which curl itself reports merely as a write
    // error.
    bool bodyTooLarge = false;
    // Until this is set the read time-out does not apply; curl's own connect time-out covers that
    // phase.
    bool connected = false;
    Clock::time_point lastActivity;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

using Job = HttpClient::Job;

// The write callback, run on the worker thread inside multi_perform. Returning a count other than
// the one given makes curl end the transfer.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    std::size_t bytes = size * count;
    job->lastActivity = Clock::now();
    // With a limit of 10 and 8 bytes held, a chunk of 2 still fits, while a chunk of 3 ends the
    // transfer and none of it is stored.
    if (job->body.size() + bytes > job->bodyLimit) {
        job->bodyTooLarge = true;
        return 0;  // aborts the transfer
    }
    job->body.insert(job->body.end(), data, data + bytes);
    return bytes;
}

// Header lines count as activity for the read time-out too. The full size is returned because
// anything else would abort the transfer.
std::size_t onHeader(char*, std::size_t size, std::size_t count, void* user) {
    static_cast<Job*>(user)->lastActivity = Clock::now();
    return size * count;
}

// The clamp keeps the result between 1 and 86400000. Zero would make curl fall back on its
// built-in connect time-out, and a huge value could overflow a 32-bit long. 2.5 gives 2500; 0 or a
// negative value gives 1.
long toMilliseconds(double seconds) {
    return static_cast<long>(std::clamp(seconds, 0.001, 86400.0) * 1000.0);
}

}  // namespace

// Owns the multi handle and the thread that drives it. While the thread runs, the main thread only
// queues jobs, sets the stop flag and calls multi_wakeup, since curl does not allow other calls on
// one multi handle from two threads at once.
struct HttpClient::Worker {
    std::mutex mutex;
    std::deque<std::unique_ptr<Job>> incoming;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        multi = curl().multi_init();
        // Started last, once the multi handle that run() uses exists.
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Without this the worker would see the flag only after its current poll ends, up to 250
        // ms later.
        curl().multi_wakeup(multi);
        if (thread.joinable()) thread.join();
        // Must follow the join: run() uses the multi handle to its end and detaches its remaining
        // easy handles there.
        curl().multi_cleanup(multi);
    }

    void add(std::unique_ptr<Job> job) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(job));
        }
        // A wake-up sent while the worker is not polling makes its next poll return at once, so a
        // job queued at that moment does not wait.
        curl().multi_wakeup(multi);
    }

    // Sets up the easy handle on the worker thread. Curl keeps pointers to the job, its error
    // buffer, post body and header list, so the job must stay at one address until release().
    static void start(Job& job) {
        CURL* easy = curl().easy_init();
        job.easy = easy;
        const HttpRequest& request = job.request;
        curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Lets run() get from a finished easy handle back to its job.
        curl().easy_setopt(easy, CURLOPT_PRIVATE, &job);
        curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(job.connectTimeout));
        // Ends the request early when the announced length is over the cap; onBody enforces the
        // cap for replies that announce no length.
        curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.bodyLimit));
        curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl().easy_setopt(easy, CURLOPT_WRITEDATA, &job);
        curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        curl().easy_setopt(easy, CURLOPT_HEADERDATA, &job);
        curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorBuffer);
        curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        for (const auto& header : request.headers) {
            job.headers = curl().slist_append(job.headers, header.c_str());
        }
        if (job.headers) curl().easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers);
        switch (request.method) {
            case HttpMethod::Get:
                curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Post:
                // The pairs a=1 and b="x y" become "a=1&b=x%20y", so the size given below is 11.
                job.postBody = formEncode(request.form);
                curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                   static_cast<curl_off_t>(job.postBody.size()));
                curl().easy_setopt(easy, CURLOPT_POSTFIELDS, job.postBody.c_str());
                break;
            case HttpMethod::Delete:
                // Changes only the method word of curl's default request, so no body is sent and
                // the form is not used.
                curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
                break;
        }
        job.lastActivity = Clock::now();
    }

    // The easy handle is closed before the header list it points to is freed. It must already be
    // off the multi handle.
    static void release(Job& job) {
        if (job.easy) curl().easy_cleanup(job.easy);
        curl().slist_free_all(job.headers);
        job.easy = nullptr;
        job.headers = nullptr;
    }

    // Posts the reply of a finished job to the main thread.
    static void finish(Job& job, CURLcode result, const char* override = nullptr) {
        HttpResponse response;
        response.tag = std::move(job.request.tag);
        // Read from the open easy handle, so finish() has to run before release().
        if (job.easy) curl().easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &response.status);
        // The order decides the message: the worker's own time-out first, then the size cap, which
        // would otherwise show as a write error, then curl's errors. The status counts only after
        // a complete transfer, so 204 succeeds and 404 gives "HTTP status 404".
        if (override) {
            response.error = override;
        } else if (job.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "body exceeds " + std::to_string(job.bodyLimit) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = curl().easy_strerror(result);
            if (job.errorBuffer[0]) response.error += std::string(": ") + job.errorBuffer;
        } else if (response.status < 200 || response.status > 299) {
            response.error = "HTTP status " + std::to_string(response.status);
        } else {
            response.succeeded = true;
        }
        // Only a complete transfer hands its body on (an error page's too); a cut one does not.
        if (!override && result == CURLE_OK) response.body = std::move(job.body);
        post(job, std::move(response));
    }

    // Hands the reply to the main thread, for the client that sent the job if it is still there.
    static void post(const Job& job, HttpResponse response) {
        // The weak handle is locked on the main thread, where the client is also shut down, so the
        // client cannot be shut down between the lock and deliver().
        MainQueue::instance().post(
            [client = job.client, id = job.id, response = std::move(response)]() mutable {
                if (auto handle = client.lock()) handle->client->deliver(id, std::move(response));
            });
    }

    void run() {
        // Used by this thread alone. Holding the jobs by pointer keeps each at the address curl
        // was given.
        std::list<std::unique_ptr<Job>> active;
        for (;;) {
            {
                std::lock_guard lock(mutex);
                // Tested before the queue is emptied, so jobs still waiting at a stop are not
                // started.
                if (stopping) break;
                while (!incoming.empty()) {
                    active.push_back(std::move(incoming.front()));
                    incoming.pop_front();
                    start(*active.back());
                    curl().multi_add_handle(multi, active.back()->easy);
                }
            }
            int running = 0;
            curl().multi_perform(multi, &running);

            int queued = 0;
            while (CURLMsg* message = curl().multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                Job* job = nullptr;
                curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
                // Copied out first, because the message is no longer valid once its handle is
                // removed.
                CURLcode result = message->data.result;
                curl().multi_remove_handle(multi, message->easy_handle);
                finish(*job, result);
                release(*job);
                // Destroys the job, so it comes after finish() and release().
                active.remove_if([job](const auto& owned) { return owned.get() == job; });
            }

            // The read time-out: nothing received for that long after connecting.
            auto now = Clock::now();
            double shortestTimeout = 1.0;
            for (auto it = active.begin(); it != active.end();) {
                Job& job = **it;
                shortestTimeout = std::min(shortestTimeout, job.readTimeout);
                if (!job.connected) {
                    curl_off_t connectTime = 0;
                    curl().easy_getinfo(job.easy, CURLINFO_CONNECT_TIME_T, &connectTime);
                    if (connectTime > 0) {
                        job.connected = true;
                        // The idle clock restarts here, so time spent resolving and connecting is
                        // not charged to the read time-out.
                        job.lastActivity = now;
                    }
                }
                std::chrono::duration<double> idle = now - job.lastActivity;
                // Only received data resets the clock; time spent sending a body counts as idle.
                if (job.connected && idle.count() > job.readTimeout) {
                    curl().multi_remove_handle(multi, job.easy);
                    finish(job, CURLE_OPERATION_TIMEDOUT, "read timed out");
                    release(job);
                    it = active.erase(it);
                } else {
                    ++it;
                }
            }
            // Bounds how late a time-out is noticed. A read time-out of 0.5 s gives 125 ms; 30 s
            // is first capped to 1.0 by the starting value and gives 250 ms. Socket activity or a
            // wake-up ends the poll sooner.
            int waitMs = static_cast<int>(std::clamp(shortestTimeout / 4.0, 0.005, 0.25) * 1000.0);
            curl().multi_poll(multi, nullptr, 0, waitMs, nullptr);
        }
        // Transfers cut off by a stop are released without a reply.
        for (auto& job : active) {
            curl().multi_remove_handle(multi, job->easy);
            release(*job);
        }
        std::lock_guard lock(mutex);
        incoming.clear();
    }
};

HttpClient::HttpClient() : handle_(std::make_shared<Handle>(Handle{this})) {}

HttpClient::~HttpClient() {
    shutdown();
}

HttpClient& HttpClient::shared() {
    static HttpClient* client = [] {
        // The queue must outlive the worker's last post, so it is made before the exit hook.
        MainQueue::instance();
        auto* made = new HttpClient();
        std::atexit([] { shared().stopWorker(); });
        return made;
    }();
    return *client;
}

// Each pair writes at least "=", so the separator test also works after a pair of empty strings.
// Order and repeated keys are kept.
std::string HttpClient::formEncode(const HttpForm& form) {
    std::string encoded;
    for (const auto& [key, value] : form) {
        if (!encoded.empty()) encoded += '&';
        appendEscaped(encoded, key);
        encoded += '=';
        appendEscaped(encoded, value);
    }
    return encoded;
}

void HttpClient::send(HttpRequest request, Object* owner, HttpCallback callback) {
    std::uint64_t id = nextId_++;
    pending_.emplace(id, Pending{RefPtr<Object>(owner), std::move(callback)});
    auto job = std::make_unique<Job>();
    job->id = id;
    job->request = std::move(request);
    job->connectTimeout = connectTimeout_;
    job->readTimeout = readTimeout_;
    job->bodyLimit = bodyLimit_;
    job->client = handle_;
    std::string missing;
    if (!worker_ && !curlLibrary(&missing)) {
        // Without the network library every request fails, in a later frame like any other.
        HttpResponse response;
        response.tag = std::move(job->request.tag);
        response.error = std::move(missing);
        Worker::post(*job, std::move(response));
        return;
    }
    // Made on the first request, and again on the first one after shutdown().
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->add(std::move(job));
}

void HttpClient::get(const std::string& url, Object* owner, HttpCallback callback,
                     const std::string& tag) {
    send(HttpRequest{HttpMethod::Get, url, {}, {}, tag}, owner, std::move(callback));
}

void HttpClient::post(const std::string& url, const HttpForm& form, Object* owner,
                      HttpCallback callback, const std::string& tag) {
    send(HttpRequest{HttpMethod::Post, url, form, {}, tag}, owner, std::move(callback));
}

void HttpClient::deliver(std::uint64_t id, HttpResponse response) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    // Taken out first: the callback may send new requests or shut the client down.
    Pending pending = std::move(it->second);
    pending_.erase(it);
    // The local copy keeps the owner retained during the call. No member is touched afterwards, as
    // the callback may have shut the client down.
    if (pending.callback) pending.callback(*this, response);
}

void HttpClient::stopWorker() {
    worker_.reset();
}

// The worker's destructor joins its thread, so no more replies are posted after this step. nextId_
// runs on, so a later request does not share an id with a dropped one.
void HttpClient::shutdown() {
    stopWorker();
    // Replies already queued must not find this client's requests any more.
    handle_ = std::make_shared<Handle>(Handle{this});
    pending_.clear();
}

}  // namespace engine
