// Script commands on the clock: "fps N" sets the target frame rate (the window backend sleeps to
// it), "clock" prints the game and real seconds so far as "clock GAME REAL".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/headless/Harness.h"

namespace platform {

namespace {

const bool g_registered = [] {
    Harness::AddCommand("fps", [](Harness&, const std::string& a) -> std::string {
        char* end = nullptr;
        long n = std::strtol(a.c_str(), &end, 10);
        if (a.empty() || (end && *end) || n < 1 || n > 1000) return "fps needs a whole number from 1 to 1000";
        Application::targetFrameRate = static_cast<int>(n);
        return "";
    });
    Harness::AddCommand("clock", [](Harness&, const std::string&) -> std::string {
        std::printf("clock %.6f %.6f\n", Time::time, Time::realtimeSinceStartup);
        std::fflush(stdout);
        return "";
    });
    return true;
}();

}  // namespace

}  // namespace platform
