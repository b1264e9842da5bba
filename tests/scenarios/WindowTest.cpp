// The game with its UI test scene: script commands that act through the UI (headless), and the
// real window under Xvfb, where a scripted click reaches a button and a screenshot holding the
// Chinese labels differs from the same frame without its title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs the game's UiTest scene with a script, either headless or in a window on a virtual display,
// and checks exit codes, messages and screenshots. RunUiScene writes the script into the caller's
// scratch directory and returns the exit code with standard output and error merged. The headless
// tests cover working commands and the message for each failing one. The window test reads its two
// screenshots back as raw bytes and checks the PNG header before comparing them.
CommandResult RunUiScene(const fs::path& dir, const std::string& script, bool window) {
    std::ofstream(dir / "script.txt") << script;
    // The dummy audio driver removes the need for a sound device, and -a lets xvfb-run choose a
    // free display number, so parallel runs do not collide.
    std::string cmd = window ? "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' " : "";
    cmd += std::string(VG_GAME_BIN) + (window ? "" : " --headless") + " --scene UiTest --data-dir " +
           (dir / "data").string() + " --resources " VG_SOURCE_DIR "/resources --script " +
           (dir / "script.txt").string() + " 2>&1";
    return RunCommand(cmd);
}

std::string ReadAll(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    // A file that cannot be opened gives an empty string, which the callers' size checks then
    // catch.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned Be32(const std::string& s, size_t at) {
    // Each byte goes through uint8_t first, so a char above 0x7F is not sign-extended into the
    // higher bits. The bytes 00 00 02 D0 give 2 * 256 + 208 = 720. The caller must make sure that
    // at + 3 lies inside the string.
    return (unsigned(uint8_t(s[at])) << 24) | (unsigned(uint8_t(s[at + 1])) << 16) |
           (unsigned(uint8_t(s[at + 2])) << 8) | unsigned(uint8_t(s[at + 3]));
}

}  // namespace

TEST(UiScript, ClickTypeExpectTapAndDragHeadless) {
    ScratchDir scratch("vg-ui");
    fs::path dir = scratch.path();
    // The double backslash in the title line puts a backslash and an n into the script, keeping
    // the two-line title on one script line.
    CommandResult r = RunUiScene(dir,
                                 "expect Canvas/Status 等待点击\n"
                                 "click Canvas/Button\n"
                                 "expect Canvas/Status 已点击按钮\n"
                                 "type Canvas/Input 礼包ABC\n"
                                 "expect Canvas/Input 礼包ABC\n"
                                 "expect Canvas/Input/Text 礼包ABC\n"
                                 "expect Canvas/Title 界面测试\\n你好，世界\n"
                                 "tap 0\n"
                                 "drag 200\n"
                                 "quit\n",
                                 false);
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(UiScript, CommandErrorsGiveTheLineAndExitOne) {
    struct Case {
        std::string script, message;
    };
    // The first case fails on its second line, which shows that lines count from 1 and that
    // commands that succeed are counted too.
    const Case cases[] = {
        {"wait 0.1\nexpect Canvas/Status 错\n", "script line 2: 'Canvas/Status' shows '等待点击', not '错'"},
        {"click Canvas/Title\n", "script line 1: no button or toggle at 'Canvas/Title'"},
        {"click Nowhere\n", "script line 1: no object at 'Nowhere'"},
        {"type Canvas/Button x\n", "script line 1: no input field at 'Canvas/Button'"},
        {"expect Canvas/Button x\n", "script line 1: no text label at 'Canvas/Button'"},
        {"tap 7\n", "script line 1: no layer '7'"},
        {"drag up\n", "script line 1: drag needs a distance"},
        {"screenshot shot.png\n", "script line 1: screenshot needs the window: run without --headless"},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case, so no script or data carries over to the next.
        ScratchDir scratch("vg-ui");
        fs::path dir = scratch.path();
        CommandResult r = RunUiScene(dir, c.script, false);
        EXPECT_EQ(r.code, 1) << c.script;
        // Searched as a part of the output, because other log lines may surround the message.
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(Window, ScriptedClickAndAScreenshotThatIsNotBlank) {
    // A non-zero status means the shell found no xvfb-run; the test is then skipped, not failed.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs xvfb): no window test here";
    ScratchDir scratch("vg-ui");
    fs::path dir = scratch.path();
    fs::path shown = dir / "shown.png", blank = dir / "blank.png";
    // The first picture is taken with the title in place. ClearButton then empties it, and the
    // expectation with no text confirms this before the second picture is taken.
    CommandResult r = RunUiScene(dir,
                                 "wait 0.2\n"
                                 "click Canvas/Button\n"
                                 "expect Canvas/Status 已点击按钮\n"
                                 "screenshot " +
                                     shown.string() +
                                     "\n"
                                     "click Canvas/ClearButton\n"
                                     "expect Canvas/Title \n"
                                     "screenshot " +
                                     blank.string() +
                                     "\n"
                                     "quit\n",
                                 true);
    ASSERT_EQ(r.code, 0) << r.out;
    std::string a = ReadAll(shown), b = ReadAll(blank);
    // 24 bytes cover the 8-byte signature, the first chunk's length and type (4 each), and the
    // width and height (4 each), so the reads at 16 and 20 stay in range.
    ASSERT_GE(a.size(), 24u) << r.out;
    ASSERT_GE(b.size(), 24u) << r.out;
    // The signature contains no zero byte, so the literal compares in full over its 8 characters.
    EXPECT_EQ(a.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    EXPECT_EQ(Be32(a, 16), 720u);
    EXPECT_EQ(Be32(a, 20), 1280u);
    // The frame with the title differs from the one without it, and holds more detail.
    EXPECT_NE(a, b);
    EXPECT_GT(a.size(), b.size());
}
