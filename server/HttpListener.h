// An HTTP/1.1 listener on Boost.Beast: one io_context run by a few threads, every connection a
// small asynchronous state machine with its own deadlines, so idle or slow clients hold no thread.
// Beyond the connection limit a new connection is closed at once.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Handlers.h"

class HttpListener {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0 picks a free port
        size_t threads = 2;
        size_t maxConnections = 10000;
        std::chrono::milliseconds headerTimeout{
            5000};  // from the connection, or the first byte, to the end of the headers
        std::chrono::milliseconds bodyTimeout{5000};
        std::chrono::milliseconds idleTimeout{5000};  // between requests on a kept-alive connection
        std::chrono::milliseconds writeTimeout{5000};
        size_t maxRequestsPerConnection = 100;
        size_t maxBodyBytes = 64 * 1024;
        size_t maxTargetBytes = 8192;
    };
    // Sends the reply; may be called from any thread, exactly once.
    using Respond = std::function<void(Reply)>;
    // Called on a socket thread for every GET; must not block.
    using Handler = std::function<void(std::string_view path, std::string_view query, Respond respond)>;

    HttpListener();
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    bool Start(const Options& options, Handler handler, std::string* error);
    // Stops the socket threads; connections are dropped when the listener goes or starts again.
    void Halt();
    // Halt, and closes every connection. Safe to call twice.
    void Stop();
    bool Running() const;
    int port() const;
    size_t connections() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
