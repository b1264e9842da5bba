/*
 * Runs a line-based script against the game. LoadText splits the text into lines, and BeforeFrame,
 * called ahead of each frame, runs commands back to back until one sets a wait, fails or quits, or
 * the script ends. Commands live in one static table, so other modules can add theirs before a
 * harness exists. A command answers through its returned error text and the public wait fields.
 */
#include "platform/headless/Harness.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace platform {

std::map<std::string, Harness::Command>& Harness::Commands() {
    static std::map<std::string, Command> cmds;
    return cmds;
}

void Harness::AddCommand(const std::string& name, Command cmd) { Commands()[name] = std::move(cmd); }

Harness::Harness() {
    // The lambdas take the harness as an argument rather than capture this, since the static table
    // outlives any one instance.
    AddCommand("wait", [](Harness& h, const std::string& a) -> std::string {
        char* end = nullptr;
        double s = std::strtod(a.c_str(), &end);
        // Trailing characters are refused, so 2s is an error. A wait of 0 is accepted, and the
        // next command then follows in the same frame.
        if (a.empty() || (end && *end) || s < 0) return "wait needs a number of seconds";
        h.waitSeconds = static_cast<float>(s);
        return "";
    });
    AddCommand("scene", [](Harness&, const std::string& args) -> std::string {
        std::string a = WholePath(args);
        const std::string& cur = Engine::Get().currentScene();
        return cur == a ? "" : "scene is '" + cur + "', not '" + a + "'";
    });
    AddCommand("dump", [](Harness&, const std::string& args) -> std::string {
        std::string a = WholePath(args);
        bool found = false;
        std::string out = Dump(a, found);
        if (!found) return "no object at '" + a + "'";
        std::fputs(out.c_str(), stdout);
        std::fflush(stdout);
        return "";
    });
    AddCommand("quit", [](Harness& h, const std::string&) -> std::string {
        h.quit_ = true;
        return "";
    });
    AddCommand("screenshot", [](Harness& h, const std::string& a) -> std::string {
        if (!h.backend || h.backend->IsHeadless())
            return "screenshot needs the window: run without --headless (under xvfb-run when there is no display)";
        if (!h.backend->Screenshot(WholePath(a))) return "could not write screenshot '" + WholePath(a) + "'";
        return "";
    });
}

bool Harness::LoadFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read script " + file;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    LoadText(ss.str());
    return true;
}

void Harness::LoadText(const std::string& text) {
    lines_.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Drops the CR of CRLF files, which would otherwise end up in the last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank and comment lines are stored too, so that reported line numbers match the script.
        lines_.push_back(line);
    }
    next_ = 0;
}

bool Harness::BeforeFrame(float dt) {
    if (waitFrames > 0) {
        // The frame of the command itself also runs, so waitFrames = 1 puts two frames before the
        // next command.
        --waitFrames;
        return true;
    }
    if (waitSeconds > 0) {
        waitSeconds -= dt;
        // Half a frame of tolerance keeps a rounding remainder from costing an extra frame. Wait 1
        // at dt 0.25 leaves 0.75, 0.5, 0.25, then 0, and the call after that reads commands again.
        if (waitSeconds > dt * 0.5f) return true;
        waitSeconds = 0;
        return true;
    }
    while (next_ < lines_.size()) {
        size_t lineNo = next_ + 1;
        std::string line = lines_[next_++];
        size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line[b] == '#') continue;
        line = line.substr(b);
        size_t sp = line.find(' ');
        std::string name = line.substr(0, sp);
        std::string args = sp == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', sp));
        auto it = Commands().find(name);
        std::string err = it == Commands().end() ? "unknown command '" + name + "'" : it->second(*this, args);
        if (!err.empty()) {
            std::fprintf(stderr, "script line %zu: %s\n", lineNo, err.c_str());
            exitCode = 1;
            return false;
        }
        if (quit_) return false;
        if (waitSeconds > 0 || waitFrames > 0) return true;
    }
    // A finished script stops the loop, while a harness without any lines lets the game run on.
    return !lines_.empty() ? false : true;
}

static std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v == 0 ? 0.0 : static_cast<double>(v));  // no "-0"
    return buf;
}

// Writes one line per object, parent first, indented two spaces a level. The inactive mark
// reflects the object's own flag, so an active child of an inactive parent goes unmarked.
static void DumpObject(const GameObject* o, int depth, std::string& out) {
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + o->name + (o->activeSelf() ? "" : " [inactive]");
    for (auto& c : o->components()) {
        std::string t = c->DebugText();
        std::string s = c->DebugState();
        out += std::string(" <") + c->TypeName() + (t.empty() ? "" : " \"" + t + "\"") + (s.empty() ? "" : " " + s) + ">";
    }
    Vector3 p = o->transform()->position();
    out += " @(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ")\n";
    for (auto& k : o->children()) DumpObject(k.get(), depth + 1, out);
}

std::string Harness::Dump(const std::string& path, bool& found) {
    Canvas::ForceUpdateCanvases();  // positions as the next frame will draw them
    GameObject* o = Engine::Get().Find(path);
    found = o != nullptr;
    std::string out;
    if (o) DumpObject(o, 0, out);
    return out;
}

// The arguments "Main Menu/Play" true give the path Main Menu/Play and the rest true; without
// quotes the path ends at the first space. An unclosed quote makes everything after it the path
// and leaves rest empty.
void Harness::SplitPath(const std::string& args, std::string& path, std::string& rest) {
    if (!args.empty() && args[0] == '"') {
        size_t end = args.find('"', 1);
        if (end == std::string::npos) {
            path = args.substr(1);
            rest.clear();
            return;
        }
        path = args.substr(1, end - 1);
        size_t r = args.find_first_not_of(' ', end + 1);
        rest = r == std::string::npos ? "" : args.substr(r);
        return;
    }
    size_t sp = args.find(' ');
    path = args.substr(0, sp);
    size_t r = sp == std::string::npos ? std::string::npos : args.find_first_not_of(' ', sp);
    rest = r == std::string::npos ? "" : args.substr(r);
}

std::string Harness::WholePath(const std::string& args) {
    size_t end = args.find_last_not_of(" \t");
    std::string a = end == std::string::npos ? "" : args.substr(0, end + 1);
    if (a.size() >= 2 && a.front() == '"' && a.back() == '"') return a.substr(1, a.size() - 2);
    return a;
}

// Only a backslash followed by n is replaced; any other backslash is copied as it is, including
// one at the end.
std::string Harness::Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace platform
