// The whole game headless with the real resources against a real game server: consent,
// login, the compliance check and the way into "Main", and the failure paths of start-up.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs the game binary as a child process against a throwaway data directory, feeding it a script
// and judging it by exit code, output and stored files. A test that needs a server calls
// StartServer first, because Game copies url_ into the command line. With url_ empty the game is
// pointed at a loopback port where no test server listens. Data and settings live under dir_, so
// several Game calls in one test act as successive runs of one installation. TearDown stops
// whatever server is left.
class StartupFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp keeps the test body from running, so no path is ever built
        // from an empty directory name.
        ASSERT_FALSE(dir_.empty());
        data_ = dir_ / "data";
    }
    void TearDown() override { StopServer(); }

    // Starts vellumgard-server on a free loopback port and reads back its URL.
    void StartServer() {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        server_ = fork();
        ASSERT_GE(server_, 0);
        // The child sends its standard output into the pipe, then becomes the server. Port 0 lets
        // the kernel pick a free port, so the real one has to be read back from that output.
        if (server_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            std::string db = (dir_ / "server.db").string();
            execl(VG_SERVER_BIN, VG_SERVER_BIN, "serve", "--listen", "127.0.0.1:0", "--db", db.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the forked copy without running the test
            // program's exit handlers or flushing its buffers a second time.
            _exit(127);
        }
        // The parent must drop its own write end, or the fgets loop would never see the end of the
        // pipe when the server dies without printing a URL.
        close(fds[1]);
        FILE* in = fdopen(fds[0], "r");
        char line[512];
        while (fgets(line, sizeof line, in)) {
            std::string l(line);
            size_t at = l.find("http://");
            if (at != std::string::npos) {
                url_ = l.substr(at);
                while (!url_.empty() && (url_.back() == '\n' || url_.back() == '\r')) url_.pop_back();
                break;
            }
        }
        fclose(in);
        ASSERT_FALSE(url_.empty()) << "the server did not say where it listens";
    }
    void StopServer() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            // Waiting reaps the child, so the server has exited before the members, and with them
            // the scratch directory, are destroyed.
            waitpid(server_, nullptr, 0);
            // Marks the server as gone, so a second call does not signal a process id that may
            // have been reused.
            server_ = -1;
        }
    }

    CommandResult Game(const std::string& script, const std::string& extra = "") {
        fs::path file = dir_ / "script.txt";
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the game starts.
        std::ofstream(file) << script;
        // Settings written by the test beforehand are kept; only a missing file gets the empty
        // object.
        if (!fs::exists(dir_ / "settings.json")) WriteSettings("{}");
        std::string cmd = std::string(VG_GAME_BIN) + " --headless --data-dir " + data_.string() +
                          " --resources " VG_SOURCE_DIR "/resources --settings " + (dir_ / "settings.json").string() +
                          " --server " + (url_.empty() ? "http://127.0.0.1:9" : url_) + " --script " +
                          file.string() + " " + extra + " 2>&1";
        return RunCommand(cmd);
    }

    void WriteSettings(const std::string& json) { std::ofstream(dir_ / "settings.json") << json; }

    ScratchDir scratch_{"vg-flow"};
    // Initialised from scratch_, so it must stay declared after it.
    fs::path dir_ = scratch_.path(), data_;
    pid_t server_ = -1;
    std::string url_;
};

TEST_F(StartupFlow, ConsentLoginComplianceIntoMainAndASecondRunSkipsConsent) {
    StartServer();
    CommandResult first = Game(
        "wait 1.5\n"
        "scene Init\n"
        "expect-active Canvas/PrivacyView true\n"
        "expect-active Canvas/Loading false\n"
        "click Canvas/PrivacyView/Window/ButtonPlay2\n"
        "wait 3\n"
        "scene Main\n"
        "wait 3\n"
        "quit\n");
    ASSERT_EQ(first.code, 0) << first.out;
    EXPECT_TRUE(fs::exists(data_ / "SData.txt"));
    std::ifstream prefs(data_ / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_NE(text.find("PrivacyOK"), std::string::npos) << text;
    EXPECT_NE(text.find("LoginOK"), std::string::npos) << text;

    // Consent stored: "Login" follows the tables at once, and "Main" comes without a click.
    CommandResult second = Game("wait 4\nscene Main\nquit\n");
    EXPECT_EQ(second.code, 0) << second.out;
}

// Consent given, then "Login" stays and shows the network message.
const char* const kConsentThenNetworkMessage =
    "wait 1.5\n"
    "click Canvas/PrivacyView/Window/ButtonPlay2\n"
    "wait 3\n"
    "scene Login\n"
    "expect Canvas/Status 请检查网络设置\n"
    "quit\n";

TEST_F(StartupFlow, NoServerShowsTheNetworkMessage) {
    WriteSettings("{\"requestTimeLimit\": 2}");
    CommandResult r = Game(kConsentThenNetworkMessage);
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(StartupFlow, SilentServerEndsInTheNetworkMessage) {
    // Accepts connections (the kernel's backlog does) but never answers.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing leaves sin_port at 0, so bind picks a free port, which getsockname then reports for
    // the URL.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(fd, 8), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    WriteSettings("{\"requestTimeLimit\": 1}");
    CommandResult r = Game(kConsentThenNetworkMessage);
    // The listening socket has to stay open until the game has exited; closed earlier, connections
    // would be refused instead of left unanswered.
    close(fd);
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(StartupFlow, ComplianceRetryButtonLeadsIntoMainWithOneTap) {
    StartServer();
    // With this result the script still finds "Login" after the wait, and a single click on
    // ButtonPlay has to lead on to "Main".
    WriteSettings("{\"complianceResult\": 9002}");
    CommandResult r = Game(
        "wait 1.5\n"
        "click Canvas/PrivacyView/Window/ButtonPlay2\n"
        "wait 3\n"
        "scene Login\n"
        "click Canvas/ButtonPlay\n"
        "wait 3\n"
        "scene Main\n"
        "quit\n");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(StartupFlow, DecliningQuitsWithoutStoringConsent) {
    CommandResult r = Game("wait 1.5\nclick Canvas/PrivacyView/Window/ButtonPlay1\nwait 1\nscene Login\n");
    EXPECT_EQ(r.code, 0) << r.out;  // the game quit before the failing line ran
    EXPECT_FALSE(fs::exists(data_ / "SData.txt"));
    // A missing prefs.json reads as empty text, so the check below passes whether the file was
    // never written or merely lacks the key.
    std::ifstream prefs(data_ / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_EQ(text.find("PrivacyOK"), std::string::npos);
}

}  // namespace
