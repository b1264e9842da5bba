// The listener against idle, slow and too many clients: every connection has its deadlines, and
// none of them holds up a normal request.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "TestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A blocking loopback connection; -1 on failure.
int Connect(int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Waits up to limit for data or the end; what was read ("" at the end), or nullopt on timeout.
std::optional<std::string> ReadSome(int fd, milliseconds limit) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(limit.count())) <= 0) return std::nullopt;
    char buf[4096];
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Reads until the peer closes; "" if it does not within limit.
std::string ReadAll(int fd, milliseconds limit, bool* closed) {
    std::string all;
    auto end = Clock::now() + limit;
    *closed = false;
    while (Clock::now() < end) {
        auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
        auto got = ReadSome(fd, left);
        if (!got) break;
        if (got->empty()) {
            *closed = true;
            break;
        }
        all += *got;
    }
    return all;
}

const char kCheckAnti[] = "GET /api/CheckAnti.php?b=1.0.0 HTTP/1.1\r\nHost: x\r\n\r\n";

#ifdef VG_SERVER_BIN
// vellumgard-server serve in a child process on a free loopback port.
struct ServerProcess {
    pid_t pid = -1;
    int port = 0;
    FILE* out = nullptr;

    bool Start(const std::vector<std::string>& extra) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            std::vector<std::string> args{VG_SERVER_BIN, "serve", "--listen", "127.0.0.1:0"};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(VG_SERVER_BIN, argv.data());
            _exit(127);
        }
        close(fds[1]);
        out = fdopen(fds[0], "r");
        char line[256] = {};
        if (out && fgets(line, sizeof line, out)) {
            std::string l(line);
            size_t colon = l.rfind(':');
            if (colon != std::string::npos) port = std::atoi(l.c_str() + colon + 1);
        }
        return port > 0;
    }
    void Kill(int sig) {
        if (pid > 0) {
            kill(pid, sig);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~ServerProcess() {
        Kill(SIGKILL);
        if (out) fclose(out);
    }
};
#endif

class ListenerTest : public ::testing::Test {
protected:
    void Start() {
        options_.port = 0;
        options_.dbPath = scratch_.path() + "/codes.db";
        options_.threads = 2;
        std::string err;
        ASSERT_TRUE(server_.Start(options_, &err)) << err;
    }
    void TearDown() override {
        for (int fd : fds_) close(fd);
        server_.Stop();
    }
    // A normal request on a new connection: its time, or a huge one on failure.
    milliseconds TimedCheckAnti() {
        auto t0 = Clock::now();
        httplib::Client cli("127.0.0.1", server_.port());
        cli.set_connection_timeout(10);
        auto res = cli.Get("/api/CheckAnti.php?b=1.0.0");
        if (!res || res->status != 200 || res->body.find("\"Times\"") == std::string::npos)
            return milliseconds(999999);
        return std::chrono::duration_cast<milliseconds>(Clock::now() - t0);
    }

    ScratchDir scratch_{"vg-listen"};
    GameServer::Options options_;
    GameServer server_;
    std::vector<int> fds_;
};

TEST_F(ListenerTest, IdleConnectionsDoNotDelayOthers) {
    Start();
    for (int i = 0; i < 2000; ++i) {
        int fd = Connect(server_.port());
        ASSERT_GE(fd, 0) << "connection " << i;
        fds_.push_back(fd);
    }
    // Half of them have sent part of a request and stopped.
    for (size_t i = 0; i < fds_.size(); i += 2) ASSERT_EQ(send(fds_[i], "GET /api/Che", 12, 0), 12);
    // A server that serves idle sockets first takes seconds here; the latency goal itself is the bench's.
    for (int i = 0; i < 3; ++i) EXPECT_LT(TimedCheckAnti().count(), 1000);
}

TEST_F(ListenerTest, SlowHeadersAreCutOffByTheDeadline) {
    options_.headerTimeout = milliseconds(1500);
    Start();
    int fd = Connect(server_.port());
    ASSERT_GE(fd, 0);
    fds_.push_back(fd);
    // One byte every half second would take 25 s for this request.
    auto t0 = Clock::now();
    bool closed = false;
    std::string got;
    for (size_t i = 0; i < sizeof kCheckAnti - 1 && !closed; ++i) {
        if (send(fd, kCheckAnti + i, 1, MSG_NOSIGNAL) != 1) break;
        if (auto r = ReadSome(fd, milliseconds(500)); r) {
            closed = r->empty();
            got += *r;
        }
    }
    auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - t0);
    EXPECT_EQ(got, "");
    EXPECT_GE(took.count(), 1400);
    EXPECT_LT(took.count(), 3000);
    EXPECT_LT(TimedCheckAnti().count(), 1000);
}

TEST_F(ListenerTest, KeptAliveConnectionsEndWhenIdleOrAfterAHundredRequests) {
    options_.idleTimeout = milliseconds(500);
    Start();
    int fd = Connect(server_.port());
    ASSERT_GE(fd, 0);
    fds_.push_back(fd);
    ASSERT_EQ(send(fd, kCheckAnti, sizeof kCheckAnti - 1, 0), static_cast<ssize_t>(sizeof kCheckAnti - 1));
    auto first = ReadSome(fd, milliseconds(2000));
    ASSERT_TRUE(first && first->rfind("HTTP/1.1 200", 0) == 0) << (first ? *first : "no reply");
    bool closed = false;
    auto t0 = Clock::now();
    ReadAll(fd, milliseconds(3000), &closed);
    EXPECT_TRUE(closed);
    EXPECT_LT(Clock::now() - t0, milliseconds(1500));

    // 101 requests sent at once: 100 replies, the last saying it closes, then the end.
    int fd2 = Connect(server_.port());
    ASSERT_GE(fd2, 0);
    fds_.push_back(fd2);
    std::string many;
    for (int i = 0; i < 101; ++i) many += kCheckAnti;
    ASSERT_EQ(send(fd2, many.data(), many.size(), 0), static_cast<ssize_t>(many.size()));
    std::string all = ReadAll(fd2, milliseconds(5000), &closed);
    EXPECT_TRUE(closed);
    size_t replies = 0;
    for (size_t at = all.find("HTTP/1.1 200"); at != std::string::npos; at = all.find("HTTP/1.1 200", at + 1))
        ++replies;
    EXPECT_EQ(replies, 100u);
    size_t last = all.rfind("HTTP/1.1 200");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(all.find("Connection: close", last), std::string::npos);
}

#ifdef VG_SERVER_BIN
// The server in a process of its own, so that both ends of 10,001 connections fit the limits.
TEST(ListenerLimit, SurplusConnectionsAreRefusedAndTheServerGoesOn) {
    constexpr int kLimit = 10000;
    rlimit lim{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &lim), 0);
    if (lim.rlim_cur < kLimit + 200 && lim.rlim_max >= kLimit + 200) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
    if (lim.rlim_cur < kLimit + 200) GTEST_SKIP() << "descriptor limit " << lim.rlim_cur;

    ScratchDir dir("vg-limit");
    ServerProcess server;
    ASSERT_TRUE(server.Start({"--db", dir.path() + "/codes.db", "--max-connections", std::to_string(kLimit)}))
        << "the server did not say where it listens";
    const int port = server.port;
    std::vector<int> fds;
    auto cleanup = [&] {
        for (int fd : fds) close(fd);
        server.Kill(SIGTERM);
    };

    // Connections past the limit are closed at once; the ones held see nothing.
    int refused = 0;
    for (int i = 0; i < kLimit + 1; ++i) {
        int fd = Connect(port);
        if (fd < 0) break;
        fds.push_back(fd);
    }
    std::vector<pollfd> polls;
    for (int fd : fds) polls.push_back({fd, POLLIN, 0});
    // The server accepts them in order; the refused one ends within the wait.
    auto until = Clock::now() + std::chrono::seconds(2);
    while (refused == 0 && Clock::now() < until) {
        poll(polls.data(), polls.size(), 100);
        refused = 0;
        for (auto& p : polls) refused += (p.revents & (POLLIN | POLLHUP)) != 0;
    }
    poll(polls.data(), polls.size(), 200);
    refused = 0;
    for (auto& p : polls) refused += (p.revents & (POLLIN | POLLHUP)) != 0;
    size_t opened = fds.size();

    // A held connection is answered; and once some go, new ones are served again.
    std::string reply;
    if (!fds.empty() && send(fds.front(), kCheckAnti, sizeof kCheckAnti - 1, MSG_NOSIGNAL) > 0)
        reply = ReadSome(fds.front(), milliseconds(2000)).value_or("");
    for (size_t i = 1; i < 11 && i < fds.size(); ++i) close(fds[i]);
    fds.erase(fds.begin() + 1, fds.begin() + std::min<size_t>(11, fds.size()));
    std::this_thread::sleep_for(milliseconds(100));
    int fresh = Connect(port);
    std::string freshReply;
    if (fresh >= 0 && send(fresh, kCheckAnti, sizeof kCheckAnti - 1, MSG_NOSIGNAL) > 0)
        freshReply = ReadSome(fresh, milliseconds(2000)).value_or("");
    if (fresh >= 0) close(fresh);
    cleanup();

    EXPECT_EQ(opened, static_cast<size_t>(kLimit + 1));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_EQ(freshReply.rfind("HTTP/1.1 200", 0), 0u) << freshReply;
}

// Killed in the middle of a storm of redemptions: every player who heard "OK" has the row.
TEST(ListenerCrash, EveryOkIsStoredWhenTheServerIsKilled) {
    ScratchDir dir("vg-crash");
    const std::string db = dir.path() + "/codes.db";
    {
        CodeStore store;
        std::string err;
        ASSERT_TRUE(store.Open(db, &err)) << err;
        ASSERT_TRUE(store.AddCode({"GOOD", "Coin", 1, "10", std::nullopt}, 0, &err)) << err;
    }
    ServerProcess server;
    ASSERT_TRUE(server.Start({"--db", db}));
    constexpr int kClients = 8;
    std::vector<std::vector<int>> okPlayers(kClients);
    std::atomic<bool> stop{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            httplib::Client cli("127.0.0.1", server.port);
            cli.set_keep_alive(true);
            for (int i = 0; !stop; ++i) {
                int player = i * kClients + c;
                auto res =
                    cli.Get(("/api/SubmitCheck.php?o=submit_check&id=p" + std::to_string(player) + "&v=GOOD")
                                .c_str());
                if (!res) break;
                if (res->body.find("\"ret\":\"OK\"") != std::string::npos) okPlayers[c].push_back(player);
            }
        });
    std::this_thread::sleep_for(milliseconds(300));
    server.Kill(SIGKILL);
    stop = true;
    for (auto& t : clients) t.join();

    CodeStore store;
    std::string err;
    ASSERT_TRUE(store.Open(db, &err)) << err;
    size_t oks = 0;
    for (auto& list : okPlayers)
        for (int player : list) {
            ++oks;
            EXPECT_EQ(store.Lookup("p" + std::to_string(player), "GOOD", 0, nullptr),
                      RedeemResult::AlreadyRedeemed)
                << "player " << player << " heard OK but has no row";
        }
    EXPECT_GT(oks, 0u);
    EXPECT_GE(store.CountRedemptions("GOOD"), static_cast<int64_t>(oks));
}
#endif

}  // namespace
