// Drives the game from a script, one command a line: wait S, scene NAME, dump PATH, quit, ...
// Modules add their own commands (click, tap, drag, type, expect, screenshot) with AddCommand.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform {

class Harness {
public:
    // A command gets its argument text; returns "" when done, else an error message.
    // A command that must wait sets waitSeconds.
    using Command = std::function<std::string(Harness&, const std::string& args)>;

    Harness();
    static void AddCommand(const std::string& name, Command cmd);

    bool LoadFile(const std::string& file, std::string& error);
    void LoadText(const std::string& text);

    // Runs commands until one needs game time; false to stop (quit, end, error).
    bool BeforeFrame(float dt);

    int exitCode = 0;
    float waitSeconds = 0;
    int waitFrames = 0;  // frames to let pass before the next command (scripted input)
    Backend* backend = nullptr;

    // Prints the subtree at path: names, active flags, each component's text and state
    // (sprite, interactable, isOn, value, size) and the world position.
    static std::string Dump(const std::string& path, bool& found);

    // Argument forms every command shares. A path with spaces goes in double quotes.
    // "PATH REST" -> path, rest.
    static void SplitPath(const std::string& args, std::string& path, std::string& rest);
    // The whole argument as one path, quotes taken off.
    static std::string WholePath(const std::string& args);
    // "\n" -> line break.
    static std::string Unescape(const std::string& s);

private:
    static std::map<std::string, Command>& Commands();
    std::vector<std::string> lines_;
    size_t next_ = 0;
    bool quit_ = false;
};

}  // namespace platform
