// The game's HTTP server: the start-up check (/api/CheckAnti.php) and gift-code redemption
// (/api/SubmitCheck.php). Both always answer HTTP 200 with a JSON object.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "CodeStore.h"
#include "Handlers.h"
#include "HttpListener.h"
#include "RedeemPool.h"

class GameServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 85;  // 0 picks a free port
        std::string dbPath;
        size_t threads = 0;    // socket threads; 0: up to 4, by the cores
        size_t dbThreads = 2;  // database readers; one writer besides
        size_t maxConnections = 10000;
        std::chrono::milliseconds headerTimeout{5000};
        std::chrono::milliseconds bodyTimeout{5000};
        std::chrono::milliseconds idleTimeout{5000};
        CheckAntiSettings checkAnti;
        // The server clock in Unix seconds (tests replace it).
        std::function<int64_t()> clock;
    };

    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database, binds and starts serving on threads of its own.
    bool Start(const Options& options, std::string* error);
    // Stops accepting, finishes the redemptions in hand and closes the database. Safe to call twice.
    void Stop();
    bool Running() const;
    int port() const { return listener_.port(); }
    size_t connections() const { return listener_.connections(); }
    size_t redemptionGroups() const { return pool_.groups(); }
    // A connection of its own, for tools and tests.
    CodeStore& store() { return store_; }

    // Answers one request; respond may be called on another thread.
    void Handle(std::string_view path, std::string_view query, const HttpListener::Respond& respond);

private:
    int64_t Now() const;
    Reply CheckAntiNow() const;

    Options options_;
    uint64_t start_ = 0;  // which Start, process-wide: tells cached replies apart
    CodeStore store_;
    RedeemPool pool_;
    HttpListener listener_;
};
