// Info, warning and error output to the engine log (standard error), which can be switched off.
#pragma once

#include <string_view>

class OutLog {
public:
    OutLog() = delete;

    // The engine log switch; start-up turns it off.
    static inline bool logEnabled = true;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
