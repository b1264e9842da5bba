// Each request runs on its own worker thread with a watchdog thread beside it: cpp-httplib 0.11
// has per-operation timeouts only, so the watchdog stops the client when the overall limit is up.
// Workers touch only their own job; the main thread collects finished jobs in Poll.
#include "platform/services/Http.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

struct Job {
    std::string url;
    double limit = 15.0;
    Pending<HttpResult> pending;  // main thread only

    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool timedOut = false;
    HttpResult result;
    httplib::Client* client = nullptr;  // set while the request runs

    std::thread worker;
    std::thread watchdog;
};

std::string LimitText(double limit) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, limit);
    return "request timed out after " + std::string(buf, res.ptr) + " s";
}

// The library's error in words a player's log can use.
std::string ReasonOf(httplib::Error e) {
    switch (e) {
        case httplib::Error::Connection:
            return "cannot connect (refused or unreachable)";
        case httplib::Error::ConnectionTimeout:
            return "connection timed out";
        case httplib::Error::Read:
            return "the connection broke while reading the reply";
        case httplib::Error::Write:
            return "the connection broke while sending the request";
        case httplib::Error::Canceled:
            return "canceled";
        default:
            return httplib::to_string(e);
    }
}

// Splits "http://host:port/path?q" into "http://host:port" and "/path?q".
bool SplitUrl(const std::string& url, std::string& base, std::string& path) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return false;
    const size_t slash = url.find_first_of("/?#", scheme + 3);
    base = url.substr(0, slash);
    if (base.size() <= scheme + 3) return false;
    path = slash == std::string::npos ? "/" : url.substr(slash);
    if (path[0] != '/') path.insert(path.begin(), '/');
    if (const size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
    return true;
}

HttpResult Send(Job& job) {
    HttpResult r;
    std::string base, path;
    if (!SplitUrl(job.url, base, path)) {
        r.text = "invalid URL: " + job.url;
        return r;
    }
    // The client throws on a scheme it does not know: that is a failed request, not an abort.
    std::unique_ptr<httplib::Client> client;
    try {
        client = std::make_unique<httplib::Client>(base);
    } catch (const std::exception&) {
    }
    if (!client || !client->is_valid()) {
        r.text = "unsupported URL: " + job.url;
        return r;
    }
    httplib::Client& cli = *client;
    // The client's own timeouts lie past the limit: the watchdog decides when time is up.
    const auto limit = std::chrono::duration<double>(job.limit + 1.0);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(limit);
    cli.set_connection_timeout(us);
    cli.set_read_timeout(us);
    cli.set_write_timeout(us);
    cli.set_follow_location(true);
    {
        std::lock_guard lk(job.m);
        if (job.timedOut) {
            r.text = LimitText(job.limit);
            return r;
        }
        job.client = &cli;
    }
    // A reply body past the server's own limit is refused unread: nothing sent here is that big.
    std::string body;
    bool tooBig = false;
    auto res = cli.Get(
        path,
        [&](const httplib::Response& head) {
            if (!head.has_header("Content-Length")) return true;
            const std::string len = head.get_header_value("Content-Length");
            uint64_t n = 0;
            auto [p, ec] = std::from_chars(len.data(), len.data() + len.size(), n);
            tooBig = ec != std::errc() || p != len.data() + len.size() || n > Http::kMaxBodyBytes;
            return !tooBig;
        },
        [&](const char* data, size_t size) {
            if (size > Http::kMaxBodyBytes - body.size()) {
                tooBig = true;
                return false;
            }
            body.append(data, size);
            return true;
        });
    bool timedOut;
    {
        std::lock_guard lk(job.m);
        job.client = nullptr;
        timedOut = job.timedOut;
    }
    if (timedOut) {
        r.text = LimitText(job.limit);
    } else if (tooBig) {
        r.text = "reply body over " + std::to_string(Http::kMaxBodyBytes) + " bytes";
    } else if (!res) {
        r.text = "request failed: " + ReasonOf(res.error());
    } else if (res->status >= 400) {
        r.status = res->status;
        r.text = "HTTP error " + std::to_string(res->status);
        if (!res->reason.empty()) r.text += " " + res->reason;
    } else {
        r.ok = true;
        r.status = res->status;
        r.text = std::move(body);
    }
    return r;
}

void RunWorker(std::shared_ptr<Job> job) {
    HttpResult r;
    try {
        r = Send(*job);
    } catch (const std::exception& e) {
        r = HttpResult{};
        r.text = std::string("request failed: ") + e.what();
    }
    std::lock_guard lk(job->m);
    job->result = std::move(r);
    job->done = true;
    job->cv.notify_all();
}

void RunWatchdog(std::shared_ptr<Job> job) {
    std::unique_lock lk(job->m);
    const auto limit = std::chrono::duration<double>(job->limit);
    if (job->cv.wait_for(lk, limit, [&] { return job->done; })) return;
    job->timedOut = true;
    // Holding the lock keeps the client alive while it is stopped. A stop that lands just
    // before the client opens its socket does nothing, so repeat it until the worker is done.
    while (!job->done) {
        if (job->client) job->client->stop();
        job->cv.wait_for(lk, std::chrono::milliseconds(50));
    }
}

struct State {
    std::vector<std::shared_ptr<Job>> jobs;
    double limit = 15.0;
    bool hooked = false;

    ~State() {
        // At exit: cut running requests short and let their threads end on their own.
        for (auto& job : jobs) {
            {
                std::lock_guard lk(job->m);
                job->timedOut = true;
                if (job->client) job->client->stop();
            }
            if (job->worker.joinable()) job->worker.detach();
            if (job->watchdog.joinable()) job->watchdog.detach();
        }
    }
};

State& S() {
    static State s;
    return s;
}

}  // namespace

Pending<HttpResult> Http::Get(const std::string& url) {
    State& s = S();
    if (!s.hooked) {
        s.hooked = true;
        Engine::Get().AddFrameHook([](float) { Http::Poll(); });
    }
    auto job = std::make_shared<Job>();
    job->url = url;
    job->limit = s.limit;
    job->worker = std::thread(RunWorker, job);
    job->watchdog = std::thread(RunWatchdog, job);
    s.jobs.push_back(job);
    return job->pending;
}

void Http::SetTimeLimit(double seconds) { S().limit = seconds > 0 ? seconds : 15.0; }

double Http::TimeLimit() { return S().limit; }

void Http::Poll() {
    State& s = S();
    std::vector<std::shared_ptr<Job>> finished;
    std::erase_if(s.jobs, [&](const std::shared_ptr<Job>& job) {
        std::lock_guard lk(job->m);
        if (!job->done) return false;
        finished.push_back(job);
        return true;
    });
    for (auto& job : finished) {
        job->worker.join();
        job->watchdog.join();
        job->pending.Set(std::move(job->result));
    }
}

int Http::InFlight() { return static_cast<int>(S().jobs.size()); }

}  // namespace platform
