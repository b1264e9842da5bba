// The link opener takes http and https links only and hands the link over as one argument,
// never through a shell.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TestSupport.h"
#include "platform/services/LinkOpener.h"

using platform::LinkOpener;
namespace fs = std::filesystem;

namespace {

// Checks which links LinkOpener accepts and how it starts the opener program. IsAllowed is tested
// on plain strings; the later tests call Open with the static program pointed at a path of their
// own, so no real browser starts. What the started program received is read back from files it
// writes in a scratch folder.
TEST(LinkOpenerTest, OnlyHttpAndHttpsLinksAreAllowed) {
    for (const char* url : {"http://vellumgard.example", "https://vellumgard.example/groups/1?x=1#top",
                            "HTTPS://VELLUMGARD.EXAMPLE/", "http://127.0.0.1:85/api?a=$(x);b=`y`"})
        EXPECT_TRUE(LinkOpener::IsAllowed(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://host/file",
                            "mailto:a@b.example", "http://", "https://", "https:///path", "http:/host",
                            "http:host", "-http://host", "xdg-open", "http://host name", "http://host\nrm",
                            "http://host\t", " http://host", "data:text/html,<b>x</b>", "httpx://host"})
        EXPECT_FALSE(LinkOpener::IsAllowed(url)) << url;
}

class LinkOpenerRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        saved_ = LinkOpener::program;
    }
    // The program path is static, so a changed one would stay in force for later tests.
    void TearDown() override { LinkOpener::program = saved_; }
    ScratchDir scratch_{"vg-link"};
    fs::path dir_ = scratch_.path();
    std::string saved_;
};

TEST_F(LinkOpenerRun, RefusedLinksStartNothing) {
    LinkOpener::program = "/nonexistent/never-started";
    std::string err;
    EXPECT_FALSE(LinkOpener::Open("file:///etc/passwd", &err));
    // The text speaks of http and not of the program, so the refusal came from the link check,
    // before any start was tried.
    EXPECT_NE(err.find("http"), std::string::npos) << err;
}

TEST_F(LinkOpenerRun, TheLinkIsOneArgumentAndNoShellReadsIt) {
    // A stand-in opener that records its arguments.
    fs::path script = dir_ / "opener.sh", record = dir_ / "args.txt", done = dir_ / "done";
    // Writes the argument count and the first argument, then creates the done file. That order
    // matters: once done exists, the record is complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << "'\ntouch '"
                          << done.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    LinkOpener::program = script.string();
    const std::string url =
        "https://vellumgard.example/?a=$(touch%20" + (dir_ / "pwned").string() + ");b=`id`&c='";
    std::string err;
    ASSERT_TRUE(LinkOpener::Open(url, &err)) << err;
    // The opener runs as its own process, so the test waits for its marker, at most 500 times 10
    // ms or about 5 s.
    for (int i = 0; i < 500 && !fs::exists(done); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(done));
    std::ifstream in(record);
    std::stringstream got;
    got << in.rdbuf();
    // A count of 1 and the unchanged link show that quotes, backticks and $( ) reached the program
    // as plain characters.
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

TEST_F(LinkOpenerRun, AMissingOpenerIsReported) {
    LinkOpener::program = (dir_ / "no-such-opener").string();
    std::string err;
    EXPECT_FALSE(LinkOpener::Open("https://vellumgard.example", &err));
    EXPECT_NE(err.find("no-such-opener"), std::string::npos) << err;
}

}  // namespace
