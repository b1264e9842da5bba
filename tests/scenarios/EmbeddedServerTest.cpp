// The game with no server configured runs its own on loopback, with the database in the data
// folder; and one data folder serves one game at a time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The tests run the game as a separate program through the shell, so they judge it by its exit
// code, its output and the files it leaves in the data folder. SetUp rewrites the settings for
// each test.
class EmbeddedServerRun : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty scratch path would make the paths below relative and put the files in the
        // working directory.
        ASSERT_FALSE(dir_.empty());
        // A settings file without serverUrl: nothing points the game anywhere.
        std::ofstream(dir_ / "settings.json") << "{\"requestTimeLimit\": 5}";
    }
    // The extra text goes last, so a caller can end the command with redirections such as 2>&1.
    std::string GameCommand(const std::string& extra) const {
        return std::string(VG_GAME_BIN) + " --headless --data-dir " + data_.string() +
               " --resources " VG_SOURCE_DIR "/resources --settings " + (dir_ / "settings.json").string() +
               " " + extra;
    }
    // True while some process holds the data folder's lock.
    bool FolderLocked() const {
        // Opened without O_CREAT, so the probe never makes the file itself: until a game has
        // created it, the folder counts as free.
        int fd = open((data_ / "vellumgard.lock").c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        // LOCK_NB makes flock fail at once instead of waiting for the holder. If the probe does
        // get the lock, the close below gives it back.
        bool busy = flock(fd, LOCK_EX | LOCK_NB) != 0;
        close(fd);
        return busy;
    }

    // Members are initialised in the order they stand, so scratch_ must come before dir_, and dir_
    // before data_.
    ScratchDir scratch_{"vg-embedded"};
    fs::path dir_ = scratch_.path();
    fs::path data_ = dir_ / "data";
};

TEST_F(EmbeddedServerRun, GameAloneReachesMainAndSaves) {
    std::ofstream(dir_ / "script.txt") << "wait 1.5\n"
                                          "scene Init\n"
                                          "click Canvas/PrivacyView/Window/ButtonPlay2\n"
                                          "wait 3\n"
                                          "scene Main\n"
                                          "wait 3\n"
                                          "quit\n";
    // The exit code covers each step of the script, as a failed one ends the program with 1.
    CommandResult r = RunCommand(GameCommand("--script " + (dir_ / "script.txt").string() + " 2>&1"));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(data_ / "SData.txt"));
    EXPECT_TRUE(fs::exists(data_ / "server.db"));
    EXPECT_FALSE(FolderLocked());  // let go at the end
}

TEST_F(EmbeddedServerRun, AConfiguredServerIsUsedInstead) {
    // Opening the file again truncates what SetUp wrote. The limit of 1 s lets the request fail
    // within the script's wait of 3, before the status text is checked.
    std::ofstream(dir_ / "settings.json")
        << "{\"requestTimeLimit\": 1, \"serverUrl\": \"http://127.0.0.1:9\"}";
    std::ofstream(dir_ / "script.txt") << "wait 1.5\n"
                                          "click Canvas/PrivacyView/Window/ButtonPlay2\n"
                                          "wait 3\n"
                                          "scene Login\n"
                                          "expect Canvas/Status 请检查网络设置\n"
                                          "quit\n";
    CommandResult r = RunCommand(GameCommand("--script " + (dir_ / "script.txt").string() + " 2>&1"));
    EXPECT_EQ(r.code, 0) << r.out;
    // The database appears only when the game runs its own server, so its absence shows that none
    // was started.
    EXPECT_FALSE(fs::exists(data_ / "server.db"));
}

TEST_F(EmbeddedServerRun, SecondGameOnTheSameFolderExitsTwo) {
    fs::create_directories(data_);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // The shell's exec replaces the shell with the game, so the forked pid is the game's own
        // and the SIGKILL below reaches it rather than a parent shell.
        std::string cmd = "exec " + GameCommand("--seconds 1000000000 >/dev/null 2>&1");
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the child without running the test program's
        // own exit handlers.
        _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!FolderLocked() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The result is kept and asserted only after the kill, because a failed ASSERT returns at once
    // and would leave the first game running.
    bool locked = FolderLocked();
    CommandResult second = locked ? RunCommand(GameCommand("--seconds 1 2>&1")) : CommandResult{};
    kill(first, SIGKILL);
    // Waiting reaps the process, so its descriptors are closed and the lock is free before the
    // third run starts.
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(locked) << "the first game never took the lock";
    EXPECT_EQ(second.code, 2) << second.out;
    EXPECT_NE(second.out.find("already running with data folder " + data_.string()), std::string::npos)
        << second.out;
    // The lock goes with the process, however it ends.
    CommandResult third = RunCommand(GameCommand("--seconds 1 2>&1"));
    EXPECT_EQ(third.code, 0) << third.out;
}

}  // namespace
