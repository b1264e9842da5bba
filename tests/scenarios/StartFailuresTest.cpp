// Start-ups that cannot work end at once with one clear line on stderr and exit status 2,
// before a window opens; the window clock keeps real time on a slow machine.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs the game (at most 20 s) and gives its standard error only.
CommandResult RunGame(const std::string& args, const std::string& env = "") {
    // The order of the redirections matters: stderr is first pointed at the captured output, then
    // stdout alone is discarded. The other way round both would be lost. When the limit strikes,
    // timeout exits with 124, so a hanging start can't pass for status 2.
    return RunCommand(env + " timeout 20 " + std::string(VG_GAME_BIN) + " " + args + " 2>&1 >/dev/null");
}

// Counts line ends, so a last line without one is left out: "a\nb" gives 1.
size_t Lines(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

bool HaveXvfb() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

}  // namespace

TEST(StartFailures, EachBadStartSaysOneLineAndExitsTwo) {
    ScratchDir scratch("vg-start");
    const fs::path dir = scratch.path();
    std::ofstream(dir / "broken.json") << "{\"serverUrl\": ";
    std::ofstream(dir / "good.json") << "{}";
    // A plain file used below as a parent folder, which makes creating the data folder fail.
    std::ofstream(dir / "a-file") << "x";
    fs::create_directories(dir / "fifo-save");
    // Opening a FIFO to read blocks until a writer appears, so a game that opened the save without
    // checking its type would hang here until the timeout.
    ASSERT_EQ(mkfifo((dir / "fifo-save" / "SData.txt").c_str(), 0600), 0);
    fs::create_directories(dir / "fifo-prefs");
    ASSERT_EQ(mkfifo((dir / "fifo-prefs" / "prefs.json").c_str(), 0600), 0);
    // The options of a start that works, with one of them replaced.
    auto with = [&](const std::string& option, const std::string& value) {
        // One second of play, so that a start wrongly accepted ends by itself with a status other
        // than 2. An option missing from this list would be ignored by the replacement below.
        std::vector<std::pair<std::string, std::string>> opts = {
            {"--seconds", "1"},
            {"--resources", VG_SOURCE_DIR "/resources"},
            {"--settings", (dir / "good.json").string()},
            {"--data-dir", (dir / "data").string()},
            {"--server", "http://127.0.0.1:9"}};
        std::string args = "--headless";
        for (auto& [k, v] : opts) args += " " + k + " " + (k == option ? value : v);
        return args;
    };
    // The message is a part of the expected line, not the whole of it.
    struct Case {
        std::string args, message;
    };
    const std::vector<Case> cases = {
        {with("--server", "ftp://x"), "--server ftp://x: not an http:// or https:// address"},
        {with("--server", "http://"), "not an http:// or https:// address"},
        {with("--seconds", "-3"), "--seconds must be 0 or more"},
        {with("--seconds", "soon"), "--seconds"},
        {with("--settings", (dir / "missing.json").string()), "missing.json: no such file"},
        {with("--settings", (dir / "broken.json").string()), "broken.json: not valid JSON at line 1"},
        {with("--data-dir", (dir / "a-file" / "data").string()), "cannot create the data folder"},
        {with("--data-dir", (dir / "fifo-save").string()), "SData.txt: not a regular file"},
        {with("--data-dir", (dir / "fifo-prefs").string()), "prefs.json: not a regular file"},
    };
    for (const Case& c : cases) {
        CommandResult r = RunGame(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(Lines(r.out), 1u) << c.args << "\n" << r.out;
        // The prefix must not be put on twice as the error is passed up.
        EXPECT_EQ(r.out.find("settings: settings:"), std::string::npos) << r.out;
    }
    // Nothing was set aside or replaced.
    EXPECT_TRUE(fs::is_fifo(dir / "fifo-save" / "SData.txt"));
    // One entry means the FIFO alone: no backup or new save was put beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "fifo-save"), fs::directory_iterator()), 1);
}

TEST(StartFailures, NoDisplaySaysSoInsteadOfRunningUnseen) {
    ScratchDir scratch("vg-start");
    // No --headless here, and the three variables are removed so that a desktop running the tests
    // can't lend its display.
    CommandResult r = RunGame("--scene UiTest --seconds 2 --data-dir " + scratch.path() +
                                  " --resources " VG_SOURCE_DIR "/resources",
                              "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    if (r.out.find("no window backend in this build") != std::string::npos) GTEST_SKIP() << "no window build";
    EXPECT_EQ(r.code, 2) << r.out;
    // Compares the whole text, so any further line on stderr fails too.
    EXPECT_EQ(r.out, "no display found: use --headless, or run under xvfb-run\n");
}

TEST(StartFailures, TheWindowClockKeepsRealTimeAtEightFramesASecond) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed: no window test here";
    ScratchDir scratch("vg-start");
    const fs::path dir = scratch.path();
    // At 8 frames a second a frame lasts 0.125 s. The first wait keeps start-up out of the
    // measured stretch, which then spans about 48 frames.
    std::ofstream(dir / "script.txt") << "fps 8\nwait 0.5\nclock\nwait 6\nclock\nquit\n";
    // The dummy driver removes the need for a sound device, and -a lets xvfb-run pick a free
    // display number.
    std::string cmd = "SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' " +
                      std::string(VG_GAME_BIN) + " --scene UiTest --data-dir " + (dir / "data").string() +
                      " --resources " VG_SOURCE_DIR "/resources --script " + (dir / "script.txt").string() +
                      " 2>/dev/null";
    CommandResult r = RunCommand(cmd);
    ASSERT_EQ(r.code, 0) << r.out;
    std::istringstream in(r.out);
    std::vector<std::pair<double, double>> clocks;
    // Skips other output word by word; the two numbers after "clock" are game time and real time.
    for (std::string word; in >> word;)
        if (word == "clock") {
            double game = 0, real = 0;
            in >> game >> real;
            clocks.push_back({game, real});
        }
    // Must stop the test on failure, since both entries are indexed below.
    ASSERT_EQ(clocks.size(), 2u) << r.out;
    // Differences, because the two clocks need not start from the same zero.
    double game = clocks[1].first - clocks[0].first, real = clocks[1].second - clocks[0].second;
    EXPECT_GE(game, 6.0);
    // Two percent of 6 s is 0.12 s, just under one frame at this rate.
    EXPECT_NEAR(game, real, real * 0.02) << r.out;
}
