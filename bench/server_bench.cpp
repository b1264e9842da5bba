// Loopback load on the game server in the manner of wrk: 64 keep-alive connections driven by an
// asynchronous client send requests back to back for a fixed time. Reports requests/s and latency
// percentiles beside the goals, and beside a minimal Beast server answering a fixed body in the
// same run; the redemption run fails if any redemption was lost or doubled.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Also the tolerance of the redemption check, since each connection has at most one request
// unanswered when the run stops.
constexpr int kConnections = 64;
constexpr size_t kClientThreads = 4;
constexpr size_t kServerThreads = 4;
// Leaves time for connecting and for the first requests before anything is measured.
constexpr auto kWarmUp = std::chrono::milliseconds(300);
constexpr auto kRun = std::chrono::seconds(2);

// ---- the reference: the smallest Beast server, a fixed body, no deadlines -------------------

class MinimalSession : public std::enable_shared_from_this<MinimalSession> {
public:
    explicit MinimalSession(tcp::socket s) : stream_(std::move(s)) {}
    // Reads one request, answers it and calls itself again from the write handler. The handlers
    // hold a shared_ptr to the session, so it lives exactly as long as an operation is pending and
    // is freed after the first error, such as the client closing.
    void Read() {
        // Starts from an empty message, so nothing of the previous request carries over.
        req_ = {};
        http::async_read(stream_, buffer_, req_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return;
            self->res_ = {http::status::ok, self->req_.version()};
            self->res_.set(http::field::content_type, "application/json; charset=utf-8");
            self->res_.body() = "{\"ret\":\"OK\"}";
            self->res_.keep_alive(self->req_.keep_alive());
            // Sets Content-Length from the body; without it the client could not tell where the
            // answer ends on a connection that stays open.
            self->res_.prepare_payload();
            http::async_write(self->stream_, self->res_, [self](beast::error_code ec, size_t) {
                if (!ec) self->Read();
            });
        });
    }

private:
    beast::tcp_stream stream_;
    // Kept between reads because it may already hold bytes beyond the end of the current message.
    beast::flat_buffer buffer_;
    http::request<http::string_body> req_;
    http::response<http::string_body> res_;
};

class MinimalServer {
public:
    MinimalServer()
        : acceptor_(net::make_strand(ioc_), tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)) {
        // Queued before the threads start: run() returns at once when the context has no work.
        Accept();
        for (size_t i = 0; i < kServerThreads; ++i) threads_.emplace_back([this] { ioc_.run(); });
    }
    ~MinimalServer() {
        // Makes run() return even though an accept is still pending; otherwise the joins would
        // wait forever.
        ioc_.stop();
        for (auto& t : threads_) t.join();
    }
    // The constructor binds port 0, so the system picks a free port and this reads it back.
    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void Accept() {
        // Each accepted socket gets its own strand, so the handlers of one session never overlap
        // although several threads run the context.
        acceptor_.async_accept(net::make_strand(ioc_), [this](beast::error_code ec, tcp::socket s) {
            if (ec) return;
            // Turns off Nagle's algorithm, which could hold back small writes and distort the
            // latencies.
            s.set_option(tcp::no_delay(true));
            std::make_shared<MinimalSession>(std::move(s))->Read();
            Accept();
        });
    }
    // Declared first so that it is destroyed last, after the acceptor that uses it.
    net::io_context ioc_;
    tcp::acceptor acceptor_;
    std::vector<std::thread> threads_;
};

// ---- the load: one request in flight per connection ------------------------------------------

struct Load {
    std::function<std::string(uint64_t)> target;  // the request target for request number n
    std::function<void(const std::string&)> check;
};

struct Figures {
    double requestsPerSecond = 0;
    double p50us = 0, p99us = 0;
    uint64_t errors = 0;
};

// One simulated client. It sends the next request only once the last answer is fully read, so the
// load is closed-loop: a slower server also receives fewer requests. Its strand serialises its
// handlers, so latencies and errors need no lock.
class ClientConnection : public std::enable_shared_from_this<ClientConnection> {
public:
    ClientConnection(net::io_context& ioc, const Load& load, std::atomic<uint64_t>& next,
                     std::atomic<bool>& measuring, std::atomic<bool>& stop)
        : stream_(net::make_strand(ioc)), load_(load), next_(next), measuring_(measuring), stop_(stop) {}

    void Start(const tcp::endpoint& at) {
        stream_.async_connect(at, [self = shared_from_this()](beast::error_code ec) {
            if (ec) {
                ++self->errors;
                return;
            }
            self->stream_.socket().set_option(tcp::no_delay(true));
            self->Send();
        });
    }
    // In microseconds; RunLoad reads it only after the client threads are joined.
    std::vector<float> latencies;
    uint64_t errors = 0;

private:
    void Send() {
        if (stop_) return;
        // The shared counter gives every request of a run its own number, whichever connection
        // sends it; the redemption run builds its unique player ids from this. 11 means HTTP/1.1,
        // where connections stay open by default.
        req_ = {http::verb::get, load_.target(next_++), 11};
        req_.set(http::field::host, "127.0.0.1");
        // Taken before the write, so a latency covers sending, serving and reading the whole
        // answer.
        t0_ = Clock::now();
        http::async_write(stream_, req_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return self->Fail();
            self->res_ = {};
            http::async_read(self->stream_, self->buffer_, self->res_, [self](beast::error_code ec, size_t) {
                if (ec) return self->Fail();
                // Decided when the answer arrives: a request sent in the warm-up but answered
                // inside the window is counted.
                if (self->measuring_)
                    self->latencies.push_back(
                        std::chrono::duration<float, std::micro>(Clock::now() - self->t0_).count());
                // Runs for answers outside the window too, and from several threads at once, so a
                // check must be thread-safe.
                if (self->load_.check) self->load_.check(self->res_.body());
                if (!self->res_.keep_alive()) return self->Reconnect();
                self->Send();
            });
        });
    }
    // Errors after the stop come from ending the run and are not counted.
    void Fail() {
        if (!stop_) ++errors;
    }
    // Opens a new connection after the server closes this one; the following request takes a fresh
    // number, so none is repeated.
    void Reconnect() {
        beast::error_code ec;
        stream_.socket().close(ec);
        Start(endpoint_);
    }

    beast::tcp_stream stream_;
    // This and the references below point into RunLoad's frame or its caller's, which outlive the
    // client threads.
    const Load& load_;
    std::atomic<uint64_t>& next_;
    std::atomic<bool>& measuring_;
    std::atomic<bool>& stop_;
    // Filled in by RunLoad before Start, for use by Reconnect.
    tcp::endpoint endpoint_;
    beast::flat_buffer buffer_;
    http::request<http::empty_body> req_;
    http::response<http::string_body> res_;
    Clock::time_point t0_;

    friend Figures RunLoad(int port, const Load& load);
};

// Drives one server for the warm-up plus the measured time, then merges what the connections
// recorded. It blocks for about 2.3 seconds.
Figures RunLoad(int port, const Load& load) {
    net::io_context ioc;
    std::atomic<uint64_t> next{0};
    std::atomic<bool> measuring{false}, stop{false};
    tcp::endpoint at(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    std::vector<std::shared_ptr<ClientConnection>> conns;
    for (int i = 0; i < kConnections; ++i) {
        conns.push_back(std::make_shared<ClientConnection>(ioc, load, next, measuring, stop));
        conns.back()->endpoint_ = at;
        conns.back()->Start(at);
    }
    std::vector<std::thread> threads;
    for (size_t i = 0; i < kClientThreads; ++i) threads.emplace_back([&] { ioc.run(); });
    std::this_thread::sleep_for(kWarmUp);
    // The rate comes from the request counter at both ends of the window, so it counts requests
    // sent rather than answered; with one in flight per connection the two differ by at most 64.
    uint64_t first = next.load();
    measuring = true;
    auto t0 = Clock::now();
    std::this_thread::sleep_for(kRun);
    measuring = false;
    uint64_t last = next.load();
    double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    stop = true;
    ioc.stop();
    // After the joins no handler runs any more, so the connections can be read without locks.
    for (auto& t : threads) t.join();

    Figures f;
    std::vector<float> all;
    for (auto& c : conns) {
        all.insert(all.end(), c->latencies.begin(), c->latencies.end());
        f.errors += c->errors;
    }
    std::sort(all.begin(), all.end());
    // Nearest-rank pick from the sorted list: with 200 samples, 0.50 takes index 100 and 0.99
    // takes index 198. The min keeps the index inside the list, and an empty list gives 0.
    auto pct = [&](double p) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, size_t(p * all.size()))];
    };
    f.requestsPerSecond = (last - first) / seconds;
    f.p50us = pct(0.50);
    f.p99us = pct(0.99);
    return f;
}

void Report(benchmark::State& state, const Figures& f, double goalRate, double goalP99us) {
    state.counters["req_per_s"] = f.requestsPerSecond;
    state.counters["goal_req_per_s"] = goalRate;
    state.counters["p50_us"] = f.p50us;
    state.counters["p99_us"] = f.p99us;
    state.counters["goal_p99_us"] = goalP99us;
    state.counters["errors"] = static_cast<double>(f.errors);
}

// Rate of the reference server, left for BM_ServerCheckAnti. It stays 0 when the reference was
// filtered out, and the ratio is then omitted.
double g_minimalRate = 0;

// A fresh directory for each benchmark, removed with its contents at the end. An empty dir means
// it could not be created, which StartServer checks.
struct ScratchDb {
    std::filesystem::path dir;
    // VG_BENCH_DB_DIR puts the database elsewhere, e.g. on tmpfs to see the cost of syncing to disk.
    ScratchDb() {
        const char* where = std::getenv("VG_BENCH_DB_DIR");
        std::filesystem::path base =
            where && *where ? std::filesystem::path(where) : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "vg-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so tmpl holds the real name afterwards.
        if (mkdtemp(tmpl.data())) dir = tmpl;
    }
    ~ScratchDb() {
        // With an error_code the removal reports failure instead of throwing out of the
        // destructor.
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

bool StartServer(GameServer& server, const ScratchDb& db, benchmark::State& state) {
    GameServer::Options options;
    options.port = 0;
    // As many threads as the reference server, so that the ratio compares like with like.
    options.threads = kServerThreads;
    options.dbPath = (db.dir / "bench.db").string();
    std::string err;
    if (db.dir.empty() || !server.Start(options, &err) ||
        !server.store().AddCode({"BENCH", "Coin", 1, "100", std::nullopt}, 0, &err)) {
        state.SkipWithError(err.c_str());
        return false;
    }
    return true;
}

void BM_ServerMinimalBeast(benchmark::State& state) {
    MinimalServer server;
    Load load{[](uint64_t) { return std::string("/api/CheckAnti.php?b=1.0.0"); }, nullptr};
    Figures f;
    for (auto _ : state) f = RunLoad(server.port(), load);
    g_minimalRate = f.requestsPerSecond;
    Report(state, f, 0, 0);
}

void BM_ServerCheckAnti(benchmark::State& state) {
    ScratchDb db;
    GameServer server;
    if (!StartServer(server, db, state)) return;
    Load load{[](uint64_t) { return std::string("/api/CheckAnti.php?b=1.0.0"); }, nullptr};
    Figures f;
    for (auto _ : state) f = RunLoad(server.port(), load);
    Report(state, f, 100000, 5000);
    if (g_minimalRate > 0) {
        state.counters["of_minimal"] = f.requestsPerSecond / g_minimalRate;
        state.counters["goal_of_minimal"] = 0.8;
    }
}

// A new player with every request; every one must be answered "OK" and stored once.
void BM_ServerRedemption(benchmark::State& state) {
    // Declared before the server so that the server is destroyed first, while its database
    // directory still exists.
    ScratchDb db;
    GameServer server;
    if (!StartServer(server, db, state)) return;
    // Atomic because the client threads run the check concurrently. Together they count every
    // answer read, warm-up included, as the stored rows do.
    std::atomic<uint64_t> ok{0}, other{0};
    Load load{
        [](uint64_t n) {
            return "/api/SubmitCheck.php?o=submit_check&id=Android_" + std::to_string(n) +
                   "&v=BENCH&t=1700000000&e=0";
        },
        [&](const std::string& body) { (body.find("\"ret\":\"OK\"") != std::string::npos ? ok : other)++; }};
    Figures f;
    for (auto _ : state) f = RunLoad(server.port(), load);
    Report(state, f, 20000, 10000);
    int64_t stored = server.store().CountRedemptions("BENCH");
    size_t groups = server.redemptionGroups();
    server.Stop();
    // Average number of redemptions per group: 6000 rows in 300 groups give 20.
    state.counters["rows_per_commit"] = groups ? static_cast<double>(stored) / groups : 0.0;
    // Requests still in flight at the stop may be stored without their answer being read.
    if (other != 0 || f.errors != 0 || stored < static_cast<int64_t>(ok.load()) ||
        stored > static_cast<int64_t>(ok.load()) + kConnections) {
        // Reached when the books do not balance. With 40000 answers of OK, 40000 to 40064 stored
        // rows pass; fewer means a loss, more means doubles.
        std::string why = "lost or doubled redemptions: OK " + std::to_string(ok) + ", other " +
                          std::to_string(other) + ", errors " + std::to_string(f.errors) + ", stored " +
                          std::to_string(stored);
        state.SkipWithError(why.c_str());
    }
    state.counters["stored"] = static_cast<double>(stored);
}

// Registered first so that its rate is known to the next benchmark. One iteration is enough
// because RunLoad itself runs for a fixed time, and real time is used because the work happens on
// other threads.
BENCHMARK(BM_ServerMinimalBeast)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerCheckAnti)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerRedemption)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
