// Routing and the server's life cycle (see the header).
#include "GameServer.h"

#include <algorithm>
#include <atomic>
#include <thread>

GameServer::GameServer() = default;
GameServer::~GameServer() { Stop(); }

int64_t GameServer::Now() const {
    if (options_.clock) return options_.clock();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
// Shared by every GameServer in the process, so no two starts get the same number; the first is 1,
// which leaves 0 for a cache not yet filled.
std::atomic<uint64_t> g_starts{0};
}

Reply GameServer::CheckAntiNow() const {
    // The reply changes once a second: each socket thread keeps the last one it made.
    struct Cached {
        uint64_t start = 0;
        int64_t now = 0;
        Reply reply;
    };
    thread_local Cached cache;
    int64_t now = Now();
    // The thread's cache outlives a server, so the second alone is not enough: a restart within
    // the same second may carry other settings. The empty body catches a fresh cache when start_
    // and the clock are both 0.
    if (cache.start != start_ || cache.now != now || cache.reply.body.empty())
        cache = {start_, now, Handlers::CheckAnti(options_.checkAnti, now)};
    return cache.reply;
}

void GameServer::Handle(std::string_view path, std::string_view query, const HttpListener::Respond& respond) {
    if (path == Handlers::kCheckAntiPath) return respond(CheckAntiNow());
    if (path != Handlers::kSubmitCheckPath) return respond(Reply{404, ""});
    auto parsed = Handlers::ParseSubmitCheck(ParseQuery(query));
    if (auto* reply = std::get_if<Reply>(&parsed)) return respond(std::move(*reply));
    auto& req = std::get<RedeemRequest>(parsed);
    // The callback holds its own copy of respond, since the caller's reference may be gone by the
    // time the redemption is decided.
    bool queued = pool_.Submit(std::move(req.openId), std::move(req.code), Now(),
                               [respond](RedeemResult r, const GiftCode* reward) {
                                   respond(Handlers::SubmitCheckAnswer(r, reward));
                               });
    if (!queued) respond(Handlers::SubmitCheckFailed());
}

bool GameServer::Start(const Options& options, std::string* error) {
    // Ends an earlier run first, so no socket thread reads options_ while it is replaced.
    Stop();
    options_ = options;
    start_ = ++g_starts;
    std::string dbError;
    // This connection creates or migrates the database before the pool opens its own.
    if (!store_.Open(options_.dbPath, &dbError)) {
        if (error) *error = options_.dbPath + ": " + dbError;
        return false;
    }
    RedeemPool::Options pool;
    pool.readers = std::max<size_t>(1, options_.dbThreads);
    if (!pool_.Start(options_.dbPath, pool, &dbError)) {
        if (error) *error = options_.dbPath + ": " + dbError;
        store_.Close();
        return false;
    }
    HttpListener::Options http;
    http.host = options_.host;
    http.port = options_.port;
    // hardware_concurrency may return 0, which the clamp turns into 1; 6 cores give 3 threads, 16
    // give 4.
    http.threads = options_.threads ? options_.threads
                                    : std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
    http.maxConnections = options_.maxConnections;
    http.headerTimeout = options_.headerTimeout;
    http.bodyTimeout = options_.bodyTimeout;
    http.idleTimeout = options_.idleTimeout;
    // respond is taken by value and passed on by reference, so it is still usable in the catch.
    auto handler = [this](std::string_view path, std::string_view query, HttpListener::Respond respond) {
        try {
            Handle(path, query, respond);
        } catch (...) {
            respond(Handlers::SubmitCheckFailed());
        }
    };
    // Started last: requests can arrive at once and need the pool running.
    if (!listener_.Start(http, handler, error)) {
        pool_.Stop();
        store_.Close();
        return false;
    }
    return true;
}

void GameServer::Stop() {
    // The socket threads first, then the redemptions in hand (their replies go nowhere), then
    // the connections.
    listener_.Halt();
    pool_.Stop();
    // Only now is the io_context destroyed: replies from the pool's last redemptions were still
    // being posted to it.
    listener_.Stop();
    store_.Close();
}

// The listener starts last and halts first, so its state speaks for the whole server.
bool GameServer::Running() const { return listener_.Running(); }
