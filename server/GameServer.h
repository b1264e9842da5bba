// The game's HTTP server: the start-up check (/api/CheckAnti.php) and gift-code redemption
// (/api/SubmitCheck.php). Both always answer HTTP 200 with a JSON object.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "CodeStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// What the start-up check reports besides the server time.
struct CheckAntiSettings {
    int FlagAndroid = 0;
    std::string VersionAndroid = "1.0.0";
    std::string VersionAntiAndroid;
    std::string UrlAndroid;
    int FlagIos = 0;
    std::string VersionIos;
    std::string VersionAntiIos;
    std::string UrlIos;
    std::string SignInUrl;
};

class GameServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 85;  // 0 picks a free port
        std::string dbPath;
        size_t threads = 0;         // 0: one per core, at least 4
        size_t queueCapacity = 64;  // accepted connections waiting for a worker
        CheckAntiSettings checkAnti;
        // The server clock in Unix seconds (tests replace it).
        std::function<int64_t()> clock;
    };

    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database, binds and starts serving on a thread of its own.
    bool Start(const Options& options, std::string* error);
    // Stops accepting, finishes the requests in hand and closes the database. Safe to call twice.
    void Stop();
    bool Running() const;
    int port() const { return port_; }
    CodeStore& store() { return store_; }

    // The reply bodies, also used without HTTP.
    static std::string CheckAntiReply(const CheckAntiSettings& s, int64_t now);
    static std::string SubmitCheckReply(const std::string& ret, const GiftCode* reward);

private:
    void HandleCheckAnti(const httplib::Request& req, httplib::Response& res);
    void HandleSubmitCheck(const httplib::Request& req, httplib::Response& res);
    int64_t Now() const;

    Options options_;
    CodeStore store_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
};
