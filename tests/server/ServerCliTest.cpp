// The vellumgard-server command line: code management in-process, and the program itself
// serving on a free loopback port until SIGINT or SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "ServerCli.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

class ServerCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        db_ = (dir_ / "codes.db").string();
    }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "vellumgard-server");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        out_.str("");
        err_.str("");
        return ServerCli::Run(static_cast<int>(argv.size()), argv.data(), out_, err_);
    }

    ScratchDir scratch_{"vg-cli"};
    fs::path dir_ = scratch_.path();
    std::string db_;
    std::ostringstream out_, err_;
};

TEST_F(ServerCliTest, ListenAddresses) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"127.0.0.1:85", true, "127.0.0.1", 85},
        {"localhost:0", true, "localhost", 0},
        {"[::1]:8585", true, "::1", 8585},
        {"0.0.0.0:65535", true, "0.0.0.0", 65535},
        {"127.0.0.1", false, "", 0},
        {":85", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:8a", false, "", 0},
        {"::1:85", false, "", 0},
        {"127.0.0.1:", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host;
        int port = -1;
        EXPECT_EQ(ServerCli::ParseListen(c.text, host, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(host, c.host);
            EXPECT_EQ(port, c.port);
        }
    }
}

TEST_F(ServerCliTest, AddCodeChecksItsFields) {
    struct Case {
        std::vector<std::string> args;
        int exit;  // 2: any failure of the command line parser
    };
    const std::string zwsp = "\xE2\x80\x8B";
    const Case cases[] = {
        {{"VIP666", "--type", "Ruby", "--id", "1", "--value", "5"}, 0},
        {{"新年快乐", "--type", "Coin", "--id", "2", "--value", "100"}, 0},
        {{"SWORD", "--type", "Item", "--id", "3", "--value", "7010041"}, 0},
        {{"MAXID", "--type", "Item", "--id", "2147483647", "--value", "2147483647"}, 0},
        {{"HALF", "--type", "GoldenIngot", "--id", "4", "--value", "2.5", "--expires", "1999999999"}, 0},
        {{"VIP666", "--type", "Ruby", "--id", "1", "--value", "5"}, 1},  // exists already
        {{"GEM", "--type", "Gem", "--id", "1", "--value", "5"}, 2},      // refused by the parser
        {{"ZERO", "--type", "Coin", "--id", "1", "--value", "0"}, 1},
        {{"NEG", "--type", "Coin", "--id", "1", "--value", "-5"}, 1},
        {{"WORD", "--type", "Coin", "--id", "1", "--value", "many"}, 1},
        {{"EXP", "--type", "Coin", "--id", "1", "--value", "1e5"}, 1},
        {{"ITEMHALF", "--type", "Item", "--id", "1", "--value", "1.5"}, 1},
        {{" PAD", "--type", "Coin", "--id", "1", "--value", "5"}, 1},
        {{"A" + zwsp + "B", "--type", "Coin", "--id", "1", "--value", "5"}, 1},
        {{std::string(65, 'L'), "--type", "Coin", "--id", "1", "--value", "5"}, 1},
        {{"CTRL\t", "--type", "Coin", "--id", "1", "--value", "5"}, 1},
        {{"PAST", "--type", "Coin", "--id", "1", "--value", "5", "--expires", "0"}, 1},
        // The game reads ids as 32-bit integers; nothing out of range is clamped and stored.
        {{"HUGEID", "--type", "Coin", "--id", "99999999999999999999", "--value", "5"}, 1},
        {{"BIGID", "--type", "Coin", "--id", "2147483648", "--value", "5"}, 1},
        {{"NEGID", "--type", "Coin", "--id", "-1", "--value", "5"}, 1},
        {{"HEXID", "--type", "Coin", "--id", "0x10", "--value", "5"}, 1},
        {{"BIGITEM", "--type", "Item", "--id", "1", "--value", "2147483648"}, 1},
        {{"HUGEEXP", "--type", "Coin", "--id", "1", "--value", "5", "--expires", "99999999999999999999"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"add-code"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--db", db_});
        int got = Run(args);
        EXPECT_EQ(c.exit == 2 ? (got != 0 && got != 1 ? 2 : got) : got, c.exit)
            << c.args[0] << ": " << err_.str();
        if (c.exit != 0) {
            EXPECT_NE(err_.str(), "") << c.args[0];
        }
    }
    ASSERT_EQ(Run({"list-codes", "--db", db_}), 0) << err_.str();
    EXPECT_EQ(out_.str(),
              "code\ttype\tid\tvalue\texpires\tredeemed\n"
              "VIP666\tRuby\t1\t5\tnever\t0\n"
              "新年快乐\tCoin\t2\t100\tnever\t0\n"
              "SWORD\tItem\t3\t7010041\tnever\t0\n"
              "MAXID\tItem\t2147483647\t2147483647\tnever\t0\n"
              "HALF\tGoldenIngot\t4\t2.5\t1999999999\t0\n");
}

TEST_F(ServerCliTest, ListCodesCountsRedemptions) {
    ASSERT_EQ(Run({"add-code", "GOOD", "--type", "Coin", "--id", "1", "--value", "10", "--db", db_}), 0);
    {
        CodeStore store;
        std::string err;
        ASSERT_TRUE(store.Open(db_, &err)) << err;
        ASSERT_EQ(store.Redeem("a", "GOOD", 1, nullptr), RedeemResult::OK);
        ASSERT_EQ(store.Redeem("b", "GOOD", 1, nullptr), RedeemResult::OK);
    }
    ASSERT_EQ(Run({"list-codes", "--db", db_}), 0);
    EXPECT_NE(out_.str().find("GOOD\tCoin\t1\t10\tnever\t2\n"), std::string::npos) << out_.str();
}

#ifdef VG_SERVER_BIN
// The program as a child process; its stdout is read through a pipe.
struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;

    bool Start(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        out = fdopen(fds[0], "r");
        return pid > 0;
    }
    std::string ReadLine() {
        char buf[512];
        return out && fgets(buf, sizeof buf, out) ? std::string(buf) : std::string();
    }
    // The exit status, or -1 when it has not ended within the time.
    int Wait(std::chrono::seconds limit) {
        auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out) fclose(out);
    }
};

TEST_F(ServerCliTest, ProgramServesUntilSignalled) {
    ASSERT_EQ(Run({"add-code", "GOOD", "--type", "Ruby", "--id", "1", "--value", "5", "--db", db_}), 0);
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        Child child;
        ASSERT_TRUE(child.Start({VG_SERVER_BIN, "serve", "--listen", "127.0.0.1:0", "--db", db_,
                                 "--sign-in-url", "https://vellumgard.example/s"}));
        std::string line = child.ReadLine();
        const std::string prefix = "vellumgard-server: listening on http://127.0.0.1:";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        int port = std::stoi(line.substr(prefix.size()));
        {
            httplib::Client cli("127.0.0.1", port);
            auto res = cli.Get("/api/CheckAnti.php?b=1.0.0");
            ASSERT_TRUE(res);
            EXPECT_EQ(nlohmann::json::parse(res->body)["SignInUrl"], "https://vellumgard.example/s");
            res = cli.Get("/api/SubmitCheck.php?o=submit_check&id=Android_x&v=GOOD&t=1&e=0");
            ASSERT_TRUE(res);
            EXPECT_EQ(nlohmann::json::parse(res->body)["ret"],
                      sig == SIGTERM ? "OK" : "submit_check_user_ok");
        }
        ASSERT_EQ(kill(child.pid, sig), 0);
        EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 0);
        EXPECT_EQ(child.ReadLine(), "vellumgard-server: stopped\n");
    }
}

TEST_F(ServerCliTest, ProgramFailsOnAPortInUse) {
    GameServer other;
    GameServer::Options o;
    o.port = 0;
    o.dbPath = (dir_ / "other.db").string();
    std::string err;
    ASSERT_TRUE(other.Start(o, &err)) << err;
    Child child;
    ASSERT_TRUE(child.Start(
        {VG_SERVER_BIN, "serve", "--listen", "127.0.0.1:" + std::to_string(other.port()), "--db", db_}));
    EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 1);
}
#endif

}  // namespace
