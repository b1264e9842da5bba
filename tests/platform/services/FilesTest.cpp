// Data-folder files: atomic replacement that keeps the old file on every failing step,
// length-based reads, folder listing and emptying.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"
#include "platform/services/Files.h"

namespace {

using platform::Files;
namespace fs = std::filesystem;

// Exercises the Files functions on real files in a scratch folder made for each test. Failures are
// forced through the static failStep and short writes through the static maxWriteChunk; TearDown
// puts both back, since they would otherwise reach into later tests. Most checks look at the
// folder afterwards as well as at the returned status, because a write must leave either the old
// or the new content and no temporary. The member scratch must stay declared before dir, which is
// initialised from it.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    void TearDown() override {
        Files::failStep = Files::Step::None;
        Files::maxWriteChunk = 0;
    }
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    ScratchDir scratch{"vg-files"};
    std::string dir = scratch.path();
};

TEST_F(FilesTest, WriteReplacesAndReadGivesEveryByte) {
    std::string path = Path("a.bin");
    // The explicit length of 8 keeps the zero byte and what follows it; built from the literal
    // alone, the string would stop after one.
    std::string data("one\0two\xff", 8);
    ASSERT_TRUE(Files::WriteAtomic(path, "old content that is longer"));
    ASSERT_TRUE(Files::WriteAtomic(path, data));
    EXPECT_EQ(Files::ReadAll(path), data);
    EXPECT_EQ(Files::List(dir), std::vector<std::string>{"a.bin"});
    // Short writes are continued until everything is written.
    Files::maxWriteChunk = 3;
    std::string big(100000, 'x');
    // At 3 bytes a write this takes 33334 writes, the last of a single byte.
    ASSERT_TRUE(Files::WriteAtomic(path, big));
    EXPECT_EQ(Files::ReadAll(path), big);
}

TEST_F(FilesTest, AFailingStepKeepsThePreviousFileAndLeavesNoTemporary) {
    std::string path = Path("SData.txt");
    ASSERT_TRUE(Files::WriteAtomic(path, "previous"));
    for (auto step : {Files::Step::Open, Files::Step::Write, Files::Step::Sync, Files::Step::Close,
                      Files::Step::Rename}) {
        // Each step fails in turn over the same good file, so the old text must survive all five
        // attempts. The listing shows that the temporary is gone even when the failure comes as
        // late as the rename.
        Files::failStep = step;
        auto status = Files::WriteAtomic(path, "new text");
        EXPECT_FALSE(status.ok) << static_cast<int>(step);
        EXPECT_NE(status.error.find(path), std::string::npos) << status.error;
        EXPECT_EQ(Files::ReadAll(path), "previous");
        EXPECT_EQ(Files::List(dir), std::vector<std::string>{"SData.txt"});
    }
}

TEST_F(FilesTest, WriteIntoAMissingFolderFails) {
    auto status = Files::WriteAtomic(Path("no/such/file"), "x");
    EXPECT_FALSE(status.ok);
    EXPECT_FALSE(status.error.empty());
    std::string error;
    EXPECT_FALSE(Files::ReadAll(Path("missing"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, DeleteContentsEmptiesTheFolderOnly) {
    std::string folder = Path("Download");
    fs::create_directories(folder + "/sub/deeper");
    std::ofstream(folder + "/a.txt") << "a";
    std::ofstream(folder + "/sub/deeper/b.txt") << "b";
    EXPECT_EQ(Files::List(folder), (std::vector<std::string>{"a.txt", "sub"}));
    // Nested folders go with their files, while the folder itself stays. For a folder that doesn't
    // exist the call does nothing and doesn't create it.
    Files::DeleteContents(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(Files::List(folder).empty());
    Files::DeleteContents(Path("none"));
    EXPECT_FALSE(Files::Exists(Path("none")));
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndOpeningNeverBlocks) {
    // Opening a fifo for reading normally waits for a writer, and none ever comes here, so a
    // blocking open would hang the test.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    for (const char* name : {"fifo", "folder"}) {
        std::string error;
        Files::ReadError why = Files::ReadError::None;
        EXPECT_FALSE(Files::ReadAll(Path(name), &error, &why)) << name;
        EXPECT_EQ(why, Files::ReadError::NotRegular) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_FALSE(Files::CheckReadable(Path(name))) << name;
    }
    Files::ReadError why = Files::ReadError::None;
    EXPECT_FALSE(Files::ReadAll(Path("none"), nullptr, &why));
    EXPECT_EQ(why, Files::ReadError::Missing);
    // A missing file passes this check although ReadAll reports it as Missing; only something
    // present but unreadable fails it.
    EXPECT_TRUE(Files::CheckReadable(Path("none")));
}

TEST_F(FilesTest, SetAsideCopiesAndStaleTemporaries) {
    std::ofstream(Path("SData.txt")) << "damaged";
    std::string first = Files::SetAside(Path("SData.txt"));
    std::ofstream(Path("SData.txt")) << "damaged again";
    std::string second = Files::SetAside(Path("SData.txt"));
    EXPECT_NE(first, second);  // the same second keeps both
    EXPECT_EQ(Files::SetAsideCopies(Path("SData.txt")), (std::vector<std::string>{first, second}));
    EXPECT_EQ(Files::SetAside(Path("SData.txt")), "");  // nothing left to move
    // A stale temporary has exactly six characters after .tmp, as in A1b2C3 and zzzzzz. The other
    // two names have none and eight, so they stay.
    for (const char* name : {"SData.txt.tmpA1b2C3", "prefs.json.tmpzzzzzz", "keep.tmp", "keep.tmpToolong1"})
        std::ofstream(Path(name)) << "x";
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir), 2);
    EXPECT_TRUE(Files::Exists(Path("keep.tmp")));
    EXPECT_TRUE(Files::Exists(Path("keep.tmpToolong1")));
}

TEST_F(FilesTest, DeleteTellsWhetherAFileWasThere) {
    ASSERT_TRUE(Files::WriteAtomic(Path("x"), "1"));
    EXPECT_TRUE(Files::Delete(Path("x")));
    EXPECT_FALSE(Files::Delete(Path("x")));
    EXPECT_FALSE(Files::Exists(Path("x")));
}

}  // namespace
