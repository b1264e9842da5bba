// The game program run headless: a time limit, scripts and their errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int code;
    std::string out;
};

RunResult RunGame(const std::string& args, const std::string& script = "") {
    fs::path dir = fs::temp_directory_path() / ("vg-run-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(std::rand()));
    fs::create_directories(dir);
    std::string cmd = std::string(VG_GAME_BIN) + " --headless --data-dir " + (dir / "data").string() +
                      " --resources " VG_SOURCE_DIR "/resources " + args;
    if (!script.empty()) {
        std::ofstream(dir / "script.txt") << script;
        cmd += " --script " + (dir / "script.txt").string();
    }
    cmd += " 2>&1";
    RunResult r{0, ""};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(dir);
    return r;
}

}  // namespace

TEST(HeadlessRun, StopsAfterGameSeconds) {
    RunResult r = RunGame("--seconds 3");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(HeadlessRun, ScriptDumpsTheConfigRoot) {
    RunResult r = RunGame("", "wait 2\ndump GameConfig\nquit\n");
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
        RunResult r = RunGame("", c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(HeadlessRun, HelpWorks) {
    RunResult r = RunGame("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--script"), std::string::npos);
}
