// Emptying the download folder of the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Common/ToolsManager.h"
#include "TestSupport.h"
#include "platform/engine/Engine.h"

namespace {

namespace fs = std::filesystem;

// Points the engine's static data path at a scratch folder, clears the cache once with no Download
// folder and once with a nested one, then looks at the disk. The path is shared by the whole
// process, so it is saved first and put back last.
TEST(ToolsManagerDownloadTest, ClearDownloadCacheEmptiesTheFolderAndNeverCreatesIt) {
    ScratchDir scratch("vg-download");
    const std::string& dir = scratch.path();
    ASSERT_FALSE(dir.empty());
    std::string saved = platform::Application::persistentDataPath;
    platform::Application::persistentDataPath = dir;

    ToolsManager::ClearDownloadCache();
    EXPECT_FALSE(fs::exists(dir + "/Download"));

    fs::create_directories(dir + "/Download/pack/inner");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // clear runs.
    std::ofstream(dir + "/Download/a.bin") << "a";
    std::ofstream(dir + "/Download/pack/inner/b.bin") << "b";
    std::ofstream(dir + "/SData.txt") << "{}";
    ToolsManager::ClearDownloadCache();
    EXPECT_TRUE(fs::is_directory(dir + "/Download"));
    EXPECT_TRUE(fs::is_empty(dir + "/Download"));
    EXPECT_TRUE(fs::exists(dir + "/SData.txt"));

    platform::Application::persistentDataPath = saved;
}

}  // namespace
