// Building the built-in tables: the time of one Init (only the build is timed, not the
// teardown) and the heap a built table holds. Add a table with one BENCHMARK_TEMPLATE line.
// Live heap bytes are counted by replacing the global operator new/delete for this program.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "Configs/GameConfig.h"

namespace {
std::atomic<long long> g_liveBytes{0};
}  // namespace

// GCC takes free() inside the replaced operator delete for a mismatch once both are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    g_liveBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    g_liveBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

template <class Table>
void BuildTable(benchmark::State& state) {
    for (auto _ : state) {
        auto table = std::make_unique<Table>();
        auto start = std::chrono::steady_clock::now();
        table->Init();
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(table.get());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const long long before = g_liveBytes;
    auto held = std::make_unique<Table>();
    held->Init();
    state.counters["bytes_held"] = static_cast<double>(g_liveBytes - before);
}

}  // namespace

BENCHMARK_TEMPLATE(BuildTable, HeroConfig)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BuildTable, HeroLevelConfig)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BuildTable, MonsterConfig)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BuildTable, DungeonConfig)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BuildTable, ItemConfig)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BuildTable, ItemLevelConfig)->UseManualTime()->Unit(benchmark::kMicrosecond);
