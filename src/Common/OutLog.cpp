/*
 * Sends the three levels through one Write, which checks the switch and tags the line.
 */
#include "Common/OutLog.h"

#include <cstdio>

static void Write(const char* level, std::string_view message) {
    if (!OutLog::logEnabled) return;
    // The view need not end in a null byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(message.size()), message.data());
}

void OutLog::Log(std::string_view message) { Write("info", message); }
void OutLog::LogWarning(std::string_view message) { Write("warning", message); }
void OutLog::LogError(std::string_view message) { Write("error", message); }
