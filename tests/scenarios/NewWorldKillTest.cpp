// A new world cut short: the game program, run headless from a late-game save, is killed at
// moments between the start button and the report's claim. The file left is the old world or
// the new one, never a mix, with everything a new world keeps; the next start grants the gifts
// exactly once.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "GameFixture.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

// ButtonCancel in the confirmation is the button that goes ahead with the new world. The 8 seconds
// after it cover the reload and the report, the next click claims the gifts, and the last 6
// seconds leave time for a save before quitting.
const char* const kScript =
    "wait 2\nscene Main\n"
    "click Canvas/BaseControl/LiftBarView/ButtonMap\nwait 0.5\n"
    "click \"PopupCanvas/UIControl/MapView(Clone)/Buttons/Button\"\nwait 0.5\n"
    "click TipsCanvas/TipsControl/ConfirmMap/Buttons/ButtonCancel\nwait 8\n"
    "click TipsCanvas/TipsControl/NewMap/View/Buttons/Button\nwait 6\nquit\n";

// A file that can't be opened gives an empty string, which the caller meets as a failed parse.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game on data; kills it after killAfter when that is set. The wall time it ran.
double RunGame(const fs::path& data, const fs::path& script, std::optional<std::chrono::microseconds> killAfter) {
    // The clock starts before the fork, so the time returned includes the program's start-up. The
    // kill delay also runs from the fork, which makes the two comparable.
    const auto start = std::chrono::steady_clock::now();
    // The log lies beside the data directory, one per round, and is overwritten at each run.
    const fs::path log = data.parent_path() / "game.log";
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            // Standard output and error both go to the log, which is printed when the whole run
            // leaves no readable save.
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execl(VG_GAME_BIN, VG_GAME_BIN, "--headless", "--data-dir", data.c_str(), "--resources",
              VG_SOURCE_DIR "/resources", "--script", script.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the child without running the exit handlers it
        // copied from the test process.
        _exit(127);
    }
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        // The child has not been waited for yet, so its pid can't have passed to another process,
        // even if the game has already ended by itself.
        kill(pid, SIGKILL);
    }
    int status = 0;
    // Once this returns the game has ended and can no longer write, so the save can be read.
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class NewWorldKillScenario : public GameFixture {};

// One full run measures how long the script takes, then six runs are killed at random points of
// that span. Each file left behind is checked by itself, then loaded by a game started in this
// process to see that a pending report pays out.
TEST_F(NewWorldKillScenario, AKillAnywhereLeavesOneWholeWorldAndTheGiftsGoOnce) {
    PrepareSave([](SavedData& d) {
        d.GoldenCoin = 1e13;
        d.MaxLayer = 120;
        d.HMaxLayer = 160;
        d.IsKillNum = 1234;
        d.GoldenIngot = 50;
        d.Ruby = 30;
        d.Pearl = 7;
        d.ItemDatas[7010001].l = 5;
        d.FetterDatas.begin().value() = InfoState::B;
        d.AchievementDatas.begin().value().begin().value().T = RewardType::E;
        d.LastSavedTimer = static_cast<int64_t>(std::time(nullptr)) + 100000;  // no offline window
    });
    // The prepared save is kept as bytes, so every round starts from an identical file.
    const std::string fixture = ReadText(DataDir() / "SData.txt");
    const std::unique_ptr<SavedData> before = ReadSave();
    ASSERT_TRUE(before);
    ScratchDir work("vg-kill");
    const fs::path script = fs::path(work.path()) / "script.txt";
    std::ofstream(script) << kScript;
    auto fresh = [&](int round) {
        fs::path data = fs::path(work.path()) / std::to_string(round) / "data";
        fs::create_directories(data);
        // The temporary streams close at the end of their statements, so both files are complete
        // before the game starts.
        std::ofstream(data / "SData.txt", std::ios::binary) << fixture;
        std::ofstream(data / "prefs.json") << "{\"PrivacyState\": \"PrivacyOK\"}";
        return data;
    };
    // These values must hold whichever world the file contains, so the same check serves after the
    // kill and after the next start.
    auto kept = [&](const SavedData& d, const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(d.GoldenIngot, 50);
        EXPECT_EQ(d.Ruby, 30);
        EXPECT_EQ(d.Pearl, 7);
        // The record depth may pass 160 if the dungeon gets deeper than that during the run, but
        // it can never fall below the current depth.
        EXPECT_EQ(d.HMaxLayer, std::max(160, d.MaxLayer));
        EXPECT_EQ(d.OpenID, before->OpenID);
        EXPECT_EQ(d.ItemDatas.at(7010001).l, 5);
        EXPECT_EQ(d.FetterDatas.begin()->second, InfoState::B);
        EXPECT_EQ(d.AchievementDatas.begin()->second.begin()->second.T, RewardType::E);
    };

    // One whole run: the new world, its report claimed, saved.
    const double span = RunGame(fresh(0), script, std::nullopt);
    {
        auto d = platform::json::FromJson<SavedData>(ReadText(fs::path(work.path()) / "0/data/SData.txt"));
        ASSERT_TRUE(d) << ReadText(fs::path(work.path()) / "0/game.log");
        EXPECT_EQ(d->MagicArrayNum, 1);
        EXPECT_FALSE(d->IsNewMapReward);
        EXPECT_EQ(d->ItemDatas.at(7010066).l, 1);
        kept(*d, "whole run");
    }

    int outcomes[3] = {0, 0, 0};  // old world, new world with its gifts pending, gifts taken
    std::mt19937 rng(20251231);
    // For a full run of 30 seconds the kills fall between 9 and 30 seconds. The seed is fixed, but
    // the moments still shift with the measured span.
    std::uniform_real_distribution<double> when(0.3 * span, span);
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        const fs::path data = fresh(round);
        RunGame(data, script, std::chrono::microseconds(static_cast<int64_t>(when(rng) * 1e6)));
        auto d = platform::json::FromJson<SavedData>(ReadText(data / "SData.txt"));
        ASSERT_TRUE(d) << "the file must read as a whole record";
        kept(*d, "after the kill");
        const bool newWorld = d->MagicArrayNum == 1;
        if (newWorld) {
            // The old world held 1e13 coins, so a new world that still had them would be a mix of
            // the two.
            EXPECT_EQ(d->GoldenCoin < 1e13, true);
            EXPECT_GE(d->IsLayerNum, 120);
        } else {
            EXPECT_EQ(d->MagicArrayNum, 0);
            EXPECT_GE(d->MaxLayer, 120);
            EXPECT_FALSE(d->IsNewMapReward);
        }
        const bool pending = d->IsNewMapReward;
        // An old world counts under 0, a new world with its report pending under 1, and one whose
        // gifts are taken under 2.
        ++outcomes[!newWorld ? 0 : pending ? 1 : 2];
        const int diamond = d->ItemDatas.at(7010066).l;
        // Item 7010066 is one of the gifts. It must be there only when the report is no longer
        // pending, so the flag and the gift have to reach the file together.
        EXPECT_EQ(diamond, newWorld && !pending ? 1 : 0);

        // The next start: a pending report is shown again and its gifts go once.
        fs::copy_file(data / "SData.txt", DataDir() / "SData.txt", fs::copy_options::overwrite_existing);
        ASSERT_TRUE(StartGame());
        // The loaded record must agree with the file: a report is waiting only if the kill left it
        // waiting.
        EXPECT_EQ(Record().IsNewMapReward, pending);
        if (pending) {
            ASSERT_EQ(Play("wait 7\nclick TipsCanvas/TipsControl/NewMap/View/Buttons/Button\n"), "");
        }
        RunSeconds(6);
        QuitGame();
        auto after = ReadSave();
        ASSERT_TRUE(after);
        EXPECT_FALSE(after->IsNewMapReward);
        // One in any new world, whether the gifts were taken before the kill or just now; a second
        // grant would make it 2.
        EXPECT_EQ(after->ItemDatas.at(7010066).l, newWorld ? 1 : 0);
        kept(*after, "after the next start");
    }
    // The split between the three cases is printed, not asserted, because it depends on where the
    // random kills land.
    std::printf("kills left %d old worlds, %d with the gifts pending, %d with them taken\n", outcomes[0], outcomes[1],
                outcomes[2]);
}

}  // namespace
