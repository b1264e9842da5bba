// The whole game in this process, headless: the real scenes and resources, a real game server on
// a free loopback port, a scratch data folder. A test may prepare the save file, starts the game
// from its first scene into "Main", plays it by frames, seconds or script, and reads the live
// record or the file.
//
//   TEST_F(GameFixture, Example) {
//       PrepareSave([](SavedData& d) { d.HeroDatas[1010002].l = 15; });
//       ASSERT_TRUE(StartGame());
//       EXPECT_EQ(Calc().GetHeroAttributes(1010002)->GetVal(AttributeType::ATK), 533);
//       RunSeconds(2);
//       QuitGame();
//       EXPECT_EQ(ReadSave()->HeroDatas[1010002].l, 15);
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Datas/SavedData.h"
#include "GameServer.h"
#include "TestSupport.h"
#include "platform/headless/HeadlessBackend.h"

class CalcManager;
class UserControl;
namespace platform {
class GameObject;
}

class GameFixture : public ::testing::Test {
protected:
    // Set before StartGame.
    struct Options {
        bool consentGiven = true;    // "PrivacyState" already holds "PrivacyOK"
        int complianceResult = 500;  // the store stand-in's first answer
        uint64_t seed = 1;           // the shared random generator
        // The server clock in Unix seconds; empty: the real clock.
        std::function<int64_t()> serverClock;
    } options;

    void SetUp() override;
    void TearDown() override;

    // Writes the save file the next start will find. A file already there (from an earlier
    // StartGame and QuitGame) is read and edited; otherwise edit gets a new record as a first
    // session would have left it: repaired, started once, with the device's id and name.
    void PrepareSave(const std::function<void(SavedData&)>& edit);

    // Starts the game (the first scene, as the program does) and plays until "Main" has run its
    // start-up recalculation; false when it does not get there within maxSeconds of game time.
    bool StartGame(double maxSeconds = 30);
    // Loads the first scene as the program does and returns at once: the test plays the start-up
    // itself (consent, ...), then may wait with InMain().
    bool Launch();
    // "Main" has run its start-up recalculation.
    static bool InMain();
    // Plays frames of 1/45 s; paced to real time while a request is out, as the program is.
    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Plays until done() holds; false when maxSeconds of game time pass first or the game quits.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    // Plays a script of the --script commands (wait, click, tap, expect, ...); "" when it ran
    // to its end, else what went wrong.
    std::string Play(const std::string& script);
    // Quits as the program does (components save on the way out), then every object goes.
    void QuitGame();
    // The game asked to quit (a full reset, a declined consent).
    bool Quitting() const;

    UserControl& User();          // fails the test when there is none
    SavedData& Record();          // the live record
    CalcManager& Calc();          // the live calculator
    std::unique_ptr<SavedData> ReadSave() const;  // the save file as written; null when none
    platform::GameObject* Find(const std::string& path) const;

    std::filesystem::path DataDir() const { return data_; }
    GameServer& Server() { return server_; }
    int64_t ServerNow() const;

private:
    void StartServer();

    ScratchDir scratch_{"vg-game"};
    std::filesystem::path data_;
    GameServer server_;
    std::unique_ptr<platform::HeadlessBackend> backend_;
    bool running_ = false;
};
