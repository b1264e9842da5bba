// Number and duration texts, day numbers, id lists, random draws and request URLs.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Datas/AppInfo.h"
#include "TestSupport.h"
#include "platform/services/Random.h"

namespace {

// A unit table and, on request, a player record with the notation setting.
class NumFormatTest : public ::testing::Test {
protected:
    // The unit table has to be filled before a test asks for unit notation, since the formatter
    // reaches it through the static GameConfig::Instance.
    void SetUp() override {
        GameConfig::Instance = &config;
        config.m_NumberSystemConfig.Init();
    }
    // Both statics point at members of this fixture and would dangle once it is gone.
    void TearDown() override {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
    // Installs a fresh record, so calling it again within a test switches the notation. 1 asks for
    // scientific form, other values for units.
    void Player(int notation) {
        user.m_SData = std::make_unique<SavedData>();
        user.m_SData->SNumericalUnits = notation;
        UserControl::Instance = &user;
    }
    GameConfig config;
    UserControl user;
};

// One input and its expected text in each of the two notations.
struct FormatRow {
    double num;
    const char* units;
    const char* scientific;
};

const FormatRow kFormatRows[] = {
    {0, "0", "0"},
    {5, "5", "5"},
    {12.5, "12.50", "12.50"},
    {999.4, "999.40", "999.40"},
    {999.5, "1K", "1E+03"},
    {1000, "1K", "1E+03"},
    {1005, "1K", "1.01E+03"},
    {1234, "1.23K", "1.23E+03"},
    {1239, "1.23K", "1.24E+03"},
    {10500, "10.50K", "1.05E+04"},
    {123456789, "123.45M", "1.23E+08"},
    {1E+15, "1Qa", "1E+15"},
    // Unit boundaries, cut digits, the 15-digit form and the end of the unit table.
    {999999, "999.99K", "1E+06"},
    {1000000, "1M", "1E+06"},
    {1E+30, "1No", "1E+30"},
    {123456789012345678.0, "123.45Qa", "1.23E+17"},
    {1E+305, "100Ct", "1E+305"},
    {1E+306, "1E+306", "1E+306"},
    {1.7976931348623157E+308, "1.8E+308", "1.8E+308"},
    // Two decimals rounded half away from zero on the 15-digit form.
    {0.125, "0.13", "0.13"},
    {1.005, "1.01", "1.01"},
    {0.004, "0", "0"},
    // Negative values: the sign before the text of the magnitude.
    {-5, "-5", "-5"},
    {-12.5, "-12.50", "-12.50"},
    {-100, "-100", "-100"},
    {-999.4, "-999.40", "-999.40"},
    {-1234, "-1.23K", "-1.23E+03"},
    {-0.001, "0", "0"},
};

// Runs each row under both settings; the streamed number and notation name the row that fails.
TEST_F(NumFormatTest, TableInBothNotations) {
    for (int notation : {0, 1}) {
        Player(notation);
        for (const FormatRow& r : kFormatRows)
            EXPECT_EQ(ToolsManager::NumFormat(r.num), notation == 1 ? r.scientific : r.units)
                << r.num << " notation " << notation;
    }
}

// Without a player record there is no setting to read, and the formatter must not touch the
// missing object. Large numbers then come out in scientific form, while 12.5 is plain in either
// case.
TEST_F(NumFormatTest, GeneralFormBeforeThePlayerStateExists) {
    EXPECT_EQ(ToolsManager::NumFormat(1234), "1.23E+03");  // no UserControl
    EXPECT_EQ(ToolsManager::NumFormat(12.5), "12.50");
    UserControl::Instance = &user;  // a UserControl without its record
    EXPECT_EQ(ToolsManager::NumFormat(1000000), "1E+06");
    Player(2);  // any setting but 1 asks for units
    EXPECT_EQ(ToolsManager::NumFormat(1000000), "1M");
}

// NumFormat2 keeps the two decimals that NumFormat removes when both are zero: 5.00 against 5. In
// 12.50 just the last digit is zero, so the tail stays; cutting single zeros would give 12.5.
TEST_F(NumFormatTest, OnlyAWholeTwoDecimalTailIsDropped) {
    Player(0);
    EXPECT_EQ(ToolsManager::NumFormat2(5), "5.00");
    EXPECT_EQ(ToolsManager::NumFormat(5), "5");
    EXPECT_EQ(ToolsManager::NumFormat2(12.5), "12.50");
    EXPECT_EQ(ToolsManager::NumFormat2(1000), "1K");
}

// The C library's printf family takes its decimal point from the process locale, so a comma locale
// would turn 12.50 into 12,50 if the formatter relied on it. The test needs such a locale active
// to prove anything.
TEST_F(NumFormatTest, DecimalPointIgnoresTheLocale) {
    // The same locale is spelled differently from system to system; setlocale returns null for a
    // name it cannot load, and the loop stops at the first that works.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* set = nullptr;
    for (const char* n : names)
        if ((set = std::setlocale(LC_ALL, n))) break;
    ScratchDir scratch("vg-locale");  // kept until the locale is no longer used
    if (!set && !scratch.path().empty()) {
        // None installed: compile one into a temporary folder from the system's locale sources.
        const std::string& dir = scratch.path();
        std::string cmd = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            ::setenv("LOCPATH", dir.c_str(), 1);
            // LOCPATH makes glibc look in the scratch folder, so the second attempt can find the
            // locale just compiled there.
            set = std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
    }
    if (!set) GTEST_SKIP() << "no locale with a decimal comma is installed or can be made";
    // Confirms that the comma is really in force; otherwise the checks below would pass without
    // testing anything.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    Player(1);
    EXPECT_EQ(ToolsManager::NumFormat(12.5), "12.50");
    EXPECT_EQ(ToolsManager::NumFormat(1234), "1.23E+03");
    Player(0);
    EXPECT_EQ(ToolsManager::NumFormat(10500), "10.50K");
    EXPECT_EQ(ToolsManager::DoubleToString(0.5), "0.5");
    // The locale belongs to the whole process, so later tests need the default back.
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
}

// Fractions of a second are dropped, so 59.9 reads 59. The limits belong to the smaller form: 60
// is still a bare number and 61 becomes 01:01.
TEST(SecondToHour2, Table) {
    const std::pair<double, const char*> rows[] = {
        {5, "5"},           {60, "60"},         {61, "01:01"},       {3599, "59:59"},   {3600, "60:00"},
        {3660, "01:01:00"}, {86400, "24:00:00"}, {90000, "1:01:00:"}, {90001, "1:01:"}, {90061, "1:01:01:01"},
        {172800, "0"},      {173100, "05:00"},   {59.9, "59"},        {0, "0"},          {45.5, "45"},
    };
    for (const auto& [seconds, text] : rows) EXPECT_EQ(ToolsManager::SecondToHour2(seconds), text) << seconds;
}

// 86399 is one second short of a day and gives 0, 86400 gives 1. For -1 truncation gives 0, where
// rounding down would give -1.
TEST(GetDay, WholeDaysTruncatedTowardZero) {
    EXPECT_EQ(ToolsManager::GetDay(0), 0);
    EXPECT_EQ(ToolsManager::GetDay(86399), 0);
    EXPECT_EQ(ToolsManager::GetDay(86400), 1);
    EXPECT_EQ(ToolsManager::GetDay(-1), 0);
    EXPECT_EQ(ToolsManager::GetDay(1735689600), 20089);  // 2025-01-01
    EXPECT_EQ(ToolsManager::GetDay(4102444800LL), 47482);  // 2100-01-01, past 32-bit seconds
}

// An empty string gives an empty list, not a list holding one 0. Between two commas an empty piece
// does count, as 0, so the pieces after it keep their positions.
TEST(StringToListInt, Pieces) {
    EXPECT_TRUE(ToolsManager::StringToListInt("").empty());
    EXPECT_EQ(ToolsManager::StringToListInt("3"), std::vector<int>{3});
    EXPECT_EQ(ToolsManager::StringToListInt("7010001,-2,30"), (std::vector<int>{7010001, -2, 30}));
    EXPECT_EQ(ToolsManager::StringToListInt("1,,2"), (std::vector<int>{1, 0, 2}));  // empty piece kept
}

// Parsing reads the longest number at the front and ignores what follows. A leading plus sign or
// blank already makes it fail, and 1e999, too large for a double, gives 0 and not infinity.
TEST(ParseDouble, TableNumbersAndZeroOnFailure) {
    EXPECT_EQ(ToolsManager::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(ToolsManager::ParseDouble("-2.5"), -2.5);
    EXPECT_EQ(ToolsManager::ParseDouble("9999999999"), 9999999999.0);
    EXPECT_EQ(ToolsManager::ParseDouble("1.5E+20"), 1.5e20);
    EXPECT_EQ(ToolsManager::ParseDouble("2.5x"), 2.5);  // the number at the front
    for (const char* bad : {"", "x", "+1", " 1", "1e999"})
        EXPECT_EQ(ToolsManager::ParseDouble(bad), 0) << bad;
}

class GetRandomTest : public ::testing::Test {
protected:
    // The random source is shared, so a script installed by one test must not feed the next.
    void TearDown() override { platform::Random::SetSource(nullptr); }
};

// The top is exclusive for integers: (0, 1) can give nothing but 0, and (1, 101) covers 1 to 100.
// Equal bounds return the bound itself.
TEST_F(GetRandomTest, IntegerBoundsExcludeTheTop) {
    platform::Random::Seed(42);
    bool low = false, high = false;
    // With 100 equally likely values, 2000 draws miss a given one with a chance of about 2 in a
    // billion, and the fixed seed makes the result repeatable.
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(ToolsManager::GetRandom(0, 1), 0);
        const int r = ToolsManager::GetRandom(1, 101);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 100);
        low |= r == 1;
        high |= r == 100;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(ToolsManager::GetRandom(7, 7), 7);
}

// Float arguments select the other overload, where both ends can occur and the larger bound may
// come first.
TEST_F(GetRandomTest, FloatBoundsBothIncludedInEitherOrder) {
    platform::Random::Seed(1);
    for (int i = 0; i < 2000; ++i) {
        const float z = ToolsManager::GetRandom(-1.0f, -3.0f);
        ASSERT_GE(z, -3.0f);
        ASSERT_LE(z, -1.0f);
    }
    // Seeded draws can hardly be expected to land exactly on an end, so a script supplies both end
    // values and they must come through unchanged.
    auto script = std::make_shared<platform::ScriptedRandom>();
    script->floats = {100.0f, 0.0f};
    platform::Random::SetSource(script);
    EXPECT_EQ(ToolsManager::GetRandom(0.0f, 100.0f), 100.0f);
    EXPECT_EQ(ToolsManager::GetRandom(0.0f, 100.0f), 0.0f);
}

// Seeding again restarts the sequence, so the second run of twenty draws must equal the first.
TEST_F(GetRandomTest, SeedRepeatsTheDraws) {
    std::vector<int> a, b;
    platform::Random::Seed(9);
    for (int i = 0; i < 20; ++i) a.push_back(ToolsManager::GetRandom(0, 1000));
    platform::Random::Seed(9);
    for (int i = 0; i < 20; ++i) b.push_back(ToolsManager::GetRandom(0, 1000));
    EXPECT_EQ(a, b);
}

class GetUrlTest : public ::testing::Test {
protected:
    // The server address is static state that the test below changes, so it is set again here,
    // along with the pointer to the test's local UserControl.
    void TearDown() override {
        UserControl::Instance = nullptr;
        AppInfo::SetServer("http://127.0.0.1:85");
    }
};

// An unescaped & or = inside a value would split the query into wrong fields. The id a&b c=d
// becomes a%26b%20c%3Dd, Chinese characters become their UTF-8 bytes, and the marks ~ . _ - pass
// through unchanged.
TEST_F(GetUrlTest, EveryInsertedValueIsPercentEncoded) {
    UserControl user;
    user.m_SData = std::make_unique<SavedData>();
    user.m_SData->OpenID = "a&b c=d";
    user.m_SData->GoldenIngot = -5;  // a negative balance is sent as 0
    UserControl::Instance = &user;
    // The address ends in a slash, yet the URL expected below has a single one before api.
    AppInfo::SetServer("http://127.0.0.1:8585/");
    // The URL carries the time of the call, which cannot be known exactly; readings before and
    // after it give the range t must lie in.
    const int64_t before = user.GetTime();
    const std::string url = ToolsManager::GetUrl(AppInfo::SUBMIT_CHECK_URL, "礼包 1&x=y~._-");
    const int64_t after = user.GetTime();
    const std::string head =
        "http://127.0.0.1:8585/api/SubmitCheck.php?o=submit_check&id=a%26b%20c%3Dd"
        "&v=%E7%A4%BC%E5%8C%85%201%26x%3Dy~._-&t=";
    ASSERT_EQ(url.substr(0, head.size()), head);
    const size_t amp = url.find("&e=", head.size());
    ASSERT_NE(amp, std::string::npos);
    // The digits between the fixed head and the next parameter are the time value.
    const int64_t t = std::stoll(url.substr(head.size(), amp - head.size()));
    EXPECT_GE(t, before);
    EXPECT_LE(t, after);
    EXPECT_EQ(url.substr(amp), "&e=0");
    // Setting the server also rebuilds the other addresses; this one keeps its placeholder for a
    // later FormatText.
    EXPECT_EQ(AppInfo::CHECK_ANTI_URL, "http://127.0.0.1:8585/api/CheckAnti.php?b={0}");
}

// Arguments are picked by index, so they may repeat or come in any order. Doubled braces give
// literal ones. An index past the arguments, a name that is no number and an unclosed brace stay
// in the text and raise no error.
TEST(FormatText, PlaceholdersAndBraces) {
    EXPECT_EQ(ToolsManager::FormatText("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(ToolsManager::FormatText("{{0}} {0}", {"x"}), "{0} x");
    EXPECT_EQ(ToolsManager::FormatText("{2} {x} {", {"a"}), "{2} {x} {");  // kept as written
}

}  // namespace
