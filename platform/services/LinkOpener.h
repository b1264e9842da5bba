// Opens a web link in the browser: only http and https links, through xdg-open started with an
// argument list (fork and execvp, never a shell), so a link can never run a command.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class LinkOpener {
public:
    LinkOpener() = delete;

    // An http:// or https:// link with a host and no white space or control characters.
    static bool IsAllowed(std::string_view url);
    // Starts the opener for an allowed link; false (with the reason) when refused or not started.
    static bool Open(const std::string& url, std::string* error = nullptr);

    // The program started with the link as its one argument (tests replace it).
    static inline std::string program = "xdg-open";
};

}  // namespace platform
