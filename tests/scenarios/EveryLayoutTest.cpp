// Every scene and template under resources/ loads without a layout error, so a broken layout never
// lands. A JSON file there that is no layout (a data file) goes in kNotLayouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"

using namespace platform;

namespace {

const std::set<std::string> kNotLayouts = {};

TEST(EveryLayoutTest, EverySceneAndTemplateLoadsWithoutErrors) {
    std::string saved = Resources::root;
    Resources::root = VG_SOURCE_DIR "/resources";
    Layouts::ClearCache();
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Resources::root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = std::filesystem::relative(e.path(), Resources::root).generic_string();
        if (!kNotLayouts.count(rel)) files.push_back(rel);
    }
    std::sort(files.begin(), files.end());
    EXPECT_TRUE(std::find(files.begin(), files.end(), "Scenes/Init.json") != files.end());
    for (const auto& f : files)
        for (const auto& err : Layouts::Check(f)) ADD_FAILURE() << err.ToString();
    Resources::root = saved;
    Layouts::ClearCache();
}

}  // namespace
