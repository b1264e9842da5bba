// The game program run headless: a time limit, scripts and their errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Each call has its own scratch folder, so no run sees another's save. An empty script leaves out
// --script altogether.
CommandResult RunGame(const std::string& args, const std::string& script = "") {
    ScratchDir scratch("vg-run");
    fs::path dir = scratch.path();
    std::string cmd = std::string(VG_GAME_BIN) + " --headless --data-dir " + (dir / "data").string() +
                      " --resources " VG_SOURCE_DIR "/resources " + args;
    if (!script.empty()) {
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the game starts.
        std::ofstream(dir / "script.txt") << script;
        cmd += " --script " + (dir / "script.txt").string();
    }
    // Errors go to stderr; merging it into stdout lets the tests find them in the result's output.
    return RunCommand(cmd + " 2>&1");
}

}  // namespace

TEST(HeadlessRun, StopsAfterGameSeconds) {
    CommandResult r = RunGame("--seconds 3");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(HeadlessRun, ScriptDumpsTheConfigRoot) {
    // No time limit is given, so the script's own quit ends the run.
    CommandResult r = RunGame("", "wait 2\ndump GameConfig\nquit\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("GameConfig <GameConfig>"), std::string::npos) << r.out;
}

TEST(HeadlessRun, ScriptErrorsGiveTheLineAndExitOne) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"wait 0.5\nfly away\n", "script line 2: unknown command 'fly'"},
        {"dump Nowhere/Child\n", "script line 1: no object at 'Nowhere/Child'"},
        {"# comment\n\nscene Main\n", "script line 3: scene is 'Init', not 'Main'"},
    };
    for (const Case& c : cases) {
        CommandResult r = RunGame("", c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(HeadlessRun, HelpWorks) {
    CommandResult r = RunGame("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--script"), std::string::npos);
}
