// The long soak, outside the default run (scripts/soak runs it): game hours headless with the
// auto-summon on and nobody at the controls. Resident memory and the cost of a frame are sampled
// every game hour; their slopes must stay flat, nothing may reach stderr, and the save must read
// back whole at the end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "platform/json/Json.h"

namespace {

double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (4096.0 / (1024 * 1024));
}

// Least-squares slope of ys over 0, 1, 2, ...
double Slope(const std::vector<double>& ys) {
    const double n = static_cast<double>(ys.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < ys.size(); ++i) {
        sx += i;
        sy += ys[i];
        sxx += static_cast<double>(i) * i;
        sxy += i * ys[i];
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

class Soak : public GameFixture {};

TEST_F(Soak, DISABLED_GameHoursWithAutoSummon) {
    const char* env = std::getenv("VG_SOAK_HOURS");
    const int hours = env ? std::atoi(env) : 24;
    ASSERT_GT(hours, 0);
    options.seed = 24;
    PrepareSave([](SavedData& d) {
        // A player well into the game: the warrior and the first ten soldiers strong enough to
        // keep the tower growing, the unit caps raised; every hero's switch is on.
        d.HeroDatas[1010000].l = 300;
        for (int id = 1010001; id <= 1010010; ++id) d.HeroDatas[id].l = 150;
        for (int id : {2010001, 2010008}) d.BuildingDatas[id].l = 20;
        for (auto it = d.HeroDatas.begin(); it != d.HeroDatas.end(); ++it) it.value().a = 1;
    });
    testing::internal::CaptureStderr();
    ASSERT_TRUE(StartGame());
    std::vector<double> rss, frameMs;
    constexpr int kFramesAnHour = 3600 * 45;
    std::printf("hour  rss_MB  frame_ms  max_layer  kills\n");
    for (int h = 1; h <= hours; ++h) {
        auto a = std::chrono::steady_clock::now();
        RunFrames(kFramesAnHour);
        auto b = std::chrono::steady_clock::now();
        ASSERT_FALSE(Quitting());
        rss.push_back(ResidentMB());
        frameMs.push_back(std::chrono::duration<double, std::milli>(b - a).count() / kFramesAnHour);
        std::printf("%4d  %6.1f  %8.4f  %9d  %.0f\n", h, rss.back(), frameMs.back(), Record().MaxLayer, Record().HkillNum);
        std::fflush(stdout);
    }
    ASSERT_TRUE(User().SaveNow("soak"));
    auto saved = ReadSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*platform::json::ToJson(*saved), *platform::json::ToJson(Record()));
    QuitGame();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    // Past the first hours (the tower and its pools grow to their working size) nothing grows.
    std::vector<double> lateRss(rss.begin() + rss.size() / 4, rss.end());
    std::vector<double> lateFrame(frameMs.begin() + frameMs.size() / 4, frameMs.end());
    std::printf("rss slope %.3f MB/hour (all hours %.3f), frame slope %.5f ms/hour (all hours %.5f)\n",
                Slope(lateRss), Slope(rss), Slope(lateFrame), Slope(frameMs));
    if (lateRss.size() >= 4) {
        EXPECT_LT(Slope(lateRss), 0.5);  // MB an hour
        EXPECT_LT(Slope(lateFrame), frameMs.front() * 0.05);
    }
}

}  // namespace
