// A real HTTP server on a free loopback port for request tests: "/ok" answers a body, "/fail"
// a 500, "/big" and "/chunked" n bytes, "/hang" never answers until the server goes away.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testing_http {

class TestServer {
public:
    TestServer() {
        svr_.Get("/ok", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_param_value("q"), "text/plain");
        });
        svr_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        // n bytes, with their length ("/big") or in chunks without it ("/chunked").
        svr_.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "text/plain");
        });
        svr_.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            size_t n = std::stoul(req.get_param_value("n"));
            res.set_chunked_content_provider("text/plain", [n, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                if (sent >= n) {
                    sink.done();
                    return true;
                }
                size_t k = std::min<size_t>(4096, n - sent);
                sent += k;
                return sink.write(std::string(k, 'y').data(), k);
            });
        });
        svr_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lk(m_);
            cv_.wait_for(lk, std::chrono::seconds(30), [&] { return release_; });
            res.set_content("late", "text/plain");
        });
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        {
            std::lock_guard lk(m_);
            release_ = true;
        }
        cv_.notify_all();
        svr_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    httplib::Server svr_;
    std::thread thread_;
    int port_ = 0;
    std::mutex m_;
    std::condition_variable cv_;
    bool release_ = false;
};

// A loopback port nothing listens on: bound without listening, then closed.
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Runs frames until pred holds or ten real seconds have passed (a guard against hangs).
inline bool TickUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::Engine::Get().Tick(1.0f / 45.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_http
