// The engine log: three levels to standard error, silent once switched off.
#include <gtest/gtest.h>

#include "Common/OutLog.h"

namespace {

TEST(OutLogTest, WritesEachLevelUntilSwitchedOff) {
    bool saved = OutLog::logEnabled;
    OutLog::logEnabled = true;
    testing::internal::CaptureStderr();
    OutLog::Log("a");
    OutLog::LogWarning("b");
    OutLog::LogError("c");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] a\n[warning] b\n[error] c\n");
    OutLog::logEnabled = false;
    testing::internal::CaptureStderr();
    OutLog::LogError("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    OutLog::logEnabled = saved;
}

}  // namespace
