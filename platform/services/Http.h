// HTTP GET on a worker thread; the result comes back on the main thread through the frame
// loop, to be awaited from a routine: HttpResult r = co_await Http::Get(url);
// Every request has an overall time limit; an error status (400 and up) and a body over
// kMaxBodyBytes are failures.
#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/Routine.h"

namespace platform {

struct HttpResult {
    bool ok = false;
    std::string text;  // the body when ok, else the error text
    int status = 0;    // the HTTP status, 0 when no reply came
};

class Http {
public:
    Http() = delete;

    static constexpr size_t kMaxBodyBytes = 64 * 1024;  // the game server's own limit

    // Sends a GET of url (scheme://host[:port][/path][?query]) at once.
    static Pending<HttpResult> Get(const std::string& url);

    // Seconds a request may take in all before it fails (default 15).
    static void SetTimeLimit(double seconds);
    static double TimeLimit();

    // Hands finished requests to their awaiters; the frame loop calls it once per frame.
    static void Poll();
    // Requests sent and not yet handed back.
    static int InFlight();
};

}  // namespace platform
