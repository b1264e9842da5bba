// Load on the gift-code redemption endpoint over loopback, in the manner of wrk: a few keep-alive
// connections send a fixed number of requests back to back. Reports requests/s and latency
// percentiles (never asserted) and fails the run if any redemption was lost or doubled.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"

namespace {

// Every player sends the code twice, on two different connections, so the pair races.
void BM_ServerRedemption(benchmark::State& state) {
    const int connections = static_cast<int>(state.range(0));
    const int players = 10000;
    const int requests = players * 2;

    std::string tmpl = (std::filesystem::temp_directory_path() / "vg-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = tmpl;
    GameServer server;
    GameServer::Options options;
    options.port = 0;
    options.dbPath = (dir / "bench.db").string();
    std::string err;
    if (!server.Start(options, &err) ||
        !server.store().AddCode({"BENCH", "Coin", 1, "100", std::nullopt}, 0, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }

    std::atomic<int> ok{0}, already{0}, other{0};
    std::vector<std::vector<double>> latencies(connections);
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c)
            threads.emplace_back([&, c] {
                httplib::Client cli("127.0.0.1", server.port());
                cli.set_keep_alive(true);
                cli.set_tcp_nodelay(true);
                auto& lat = latencies[c];
                lat.reserve(requests / connections + 1);
                // Request r goes to connection r % connections; player r / 2.
                for (int r = c; r < requests; r += connections) {
                    std::string path = "/api/SubmitCheck.php?o=submit_check&id=Android_" +
                                       std::to_string(r / 2) + "&v=BENCH&t=1700000000&e=0";
                    auto t0 = std::chrono::steady_clock::now();
                    auto res = cli.Get(path.c_str());
                    lat.push_back(
                        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                            .count());
                    std::string body = res ? res->body : "";
                    if (body.find("\"ret\":\"OK\"") != std::string::npos)
                        ++ok;
                    else if (body.find("\"ret\":\"submit_check_user_ok\"") != std::string::npos)
                        ++already;
                    else
                        ++other;
                }
            });
        for (auto& t : threads) t.join();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    auto pct = [&](double p) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, size_t(p * all.size()))];
    };
    state.counters["req_per_s"] = requests / seconds;
    state.counters["p50_us"] = pct(0.50);
    state.counters["p99_us"] = pct(0.99);
    state.counters["max_us"] = all.empty() ? 0.0 : all.back();
    int64_t stored = server.store().CountRedemptions("BENCH");
    server.Stop();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (ok != players || already != players || other != 0 || stored != players) {
        std::string why = "lost or doubled redemptions: OK " + std::to_string(ok) + ", already " +
                          std::to_string(already) + ", other " + std::to_string(other) + ", stored " +
                          std::to_string(stored) + " of " + std::to_string(players) + " players";
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_ServerRedemption)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
