// The save record's life: first start, reloads, repair of entries, autosave, new world,
// full reset, delayed recalculation, damaged files and kills in the middle of a save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "Common/ToolsJson.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/DebugLogControl.h"
#include "Controls/LoginControl.h"
#include "game/Controls/AlertLayer.h"
#include "Controls/UserControl.h"
#include "TestSupport.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Text.h"
#include "platform/services/SaveWriter.h"

namespace fs = std::filesystem;
using platform::Engine;

namespace {

// Exactly midnight, so the day arithmetic in the tests is easy to follow: kT0 + 3600 is still day
// 20453, while kT0 + 86400 + 10 falls on day 20454.
constexpr int64_t kT0 = 1767139200;  // 2025-12-31 00:00 UTC, day 20453
const char* kGuid = "Android_0123456789abcdef0123456789abcdef";

// SetUp builds the login and user components but does not call Init. Each test calls it, so a test
// can first put a damaged file, a FIFO or stale temporaries in the folder and see how the load
// deals with them.
class UserControlTest : public TablesFixture {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        GameConfig::Instance = tables_;
        tables_->m_CurrentTimer = 1;  // the table build has taken a second by the time "Main" loads
        // An empty path would turn the prefix set below into "/", and the save files would then be
        // looked for in the root folder. A fatal assertion here stops the test before that.
        ASSERT_FALSE(dir_.empty());
        platform::Application::persistentDataPath = dir_.string();
        platform::Application::quitRequested = false;
        platform::Application::exitCode = 0;
        ToolsJson::fullPath = dir_.string() + "/";
        // The server clock is Times plus the real time passed since RunTimer. A start value left
        // over from another test would shift every timestamp that is compared with kT0.
        platform::Time::realtimeSinceStartup = 0;

        login_ = Engine::Get().CreateObject("LoginControl")->AddComponent<LoginControl>();
        login_->OpenID = kGuid;
        login_->UserName = "Vellumgard";
        login_->m_CheckAntiInfo->Times = kT0;
        user_ = Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        // Gives alerts somewhere to appear, so that AlertTexts can return what the player would
        // have been shown.
        MakeAlertLayer();
    }
    void TearDown() override {
        // Waits for queued background writes while the scratch folder still exists, since its
        // member is destroyed only after TearDown. The failure step is cleared after that, because
        // it is static and would carry over into the next test.
        platform::SaveWriter::Flush();
        platform::Files::failStep = platform::Files::Step::None;
        Engine::Get().Reset();
        platform::Application::quitRequested = false;
    }

    // Moves only the server clock, which timestamps and day numbers come from. The game's own
    // seconds are counted by m_CurrentTimer, which NextSecond moves, so the two can be tested
    // apart.
    void SetClock(int64_t t) { login_->m_CheckAntiInfo->Times = t; }
    // Valid only while a record exists. After a full reset or a refused load GetSData returns
    // null, so those tests check the pointer instead of calling this. Take the reference again
    // after Init, as it loads the record anew.
    SavedData& Data() { return *user_->GetSData(); }
    fs::path SavePath() const { return dir_ / "SData.txt"; }
    // Reads in binary so that comparisons are byte for byte. If the file does not exist, the
    // result is an empty string, not an error.
    std::string SaveText() const {
        std::ifstream in(SavePath(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // One game second passes and the per-second loop runs.
    void NextSecond() {
        // The timer has to move before CheckUpdate runs. A further CheckUpdate with the same timer
        // value does not count another second, which the failing-save test relies on.
        tables_->m_CurrentTimer += 1;
        user_->CheckUpdate();
        platform::SaveWriter::Flush();  // the autosave is written in the background
    }

    // Must stay above dir_: members are initialised in the order they are declared, and dir_ takes
    // its value from scratch_.path().
    ScratchDir scratch_{"vg-user"};
    fs::path dir_ = scratch_.path();
    LoginControl* login_ = nullptr;
    UserControl* user_ = nullptr;
};

// The one-line form of a new record after CheckData, composed from the record's data model.
std::string ExpectedFirstSave(const GameConfig& g, int64_t now) {
    // Whole days since the epoch, rounded down by integer division: 1767139200 / 86400 = 20453.
    const int day = static_cast<int>(now / 86400);
    const std::string t = std::to_string(now);
    std::string s = "{\"AchievementDatas\":{";
    bool firstType = true;
    // Groups and rows are written in the order the table yields them, so the text matches only if
    // the record keeps that order too. The enum-keyed outer map becomes a JSON object, the
    // id-keyed inner one an array of Key/Value pairs.
    for (const auto& [type, rows] : g.m_AchievementConfig.GetAch()) {
        s += std::string(firstType ? "" : ",") + "\"" + ToString(type) + "\":[";
        firstType = false;
        bool first = true;
        for (const auto& [id, row] : rows) {
            s += std::string(first ? "" : ",") + "{\"Key\":" + std::to_string(id) + ",\"Value\":{\"T\":\"" +
                 ToString(row.rewardType) + "\"}}";
            first = false;
        }
        s += "]";
    }
    // The number form follows the field type: floating-point zeros are written as 0.0 and integer
    // zeros as 0. GameTimer and MagicArrayTimer are already 1, because the save is made after the
    // first game second has been counted.
    s += "},\"Version\":\"" + platform::Application::version + "\",\"OpenID\":\"" + kGuid +
         "\",\"Name\":\"VmVsbHVtZ2FyZA==\",\"IsGameState\":\"Empty\",\"IsADType\":\"Empty\",\"IsLayerNum\":0,"
         "\"IsKillNum\":0.0,\"FirstStartTimer\":" + t + ",\"LastStartTimer\":" + t + ",\"LastSavedTimer\":" + t +
         ",\"StartCount\":1,\"LoginDay\":" + std::to_string(day) +
         ",\"LoginDayCount\":1,\"GameTimer\":1,\"MagicArrayNum\":0,\"MagicArrayTimer\":1,"
         "\"MagicArrayNumUpTimer\":" + t +
         ",\"GoldenCoin\":0.0,\"HGoldenCoin\":0.0,\"GoldenIngot\":0,\"HGoldenIngot\":0.0,\"RGoldenIngot\":0,"
         "\"Ruby\":0,\"HRuby\":0.0,\"RRuby\":0,\"Pearl\":0,\"HPearl\":0.0,\"NewTaskTimer\":0,\"NewTaskIsLayer\":0,"
         "\"NewTaskInfos\":{},\"ADExp\":0.0,\"ADTimer\":0,\"ADCount\":0,\"PaperDay\":0,\"SignDay\":0,"
         "\"BonusDay\":0,\"BonusCount\":0,\"BonusTimer\":0,\"AbyssDay\":";
    // Writes an integer-keyed map the way the serializer does. The pair {10, "0"} gives
    // [{"Key":10,"Value":0}], but an empty map gives {} and not [].
    auto keyValues = [](const std::vector<std::pair<int, std::string>>& kv) {
        if (kv.empty()) return std::string("{}");
        std::string a = "[";
        for (size_t i = 0; i < kv.size(); ++i)
            a += std::string(i ? "," : "") + "{\"Key\":" + std::to_string(kv[i].first) + ",\"Value\":" + kv[i].second + "}";
        return a + "]";
    };
    std::vector<std::pair<int, std::string>> abyss;
    for (const auto& [floor, row] : g.m_TaskConfig.GetAbyssInfos()) abyss.push_back({floor, "0"});
    s += keyValues(abyss);
    s += ",\"Store1\":0,\"Store2\":0,\"Store4\":0,\"ChestNum\":0.0,\"RChestNum\":0.0,\"NewTaskNum\":0,"
         "\"MaxLayer\":0,\"HMaxLayer\":0,\"HkillNum\":0.0,\"TCID\":0,\"SMusic\":0,\"SSound\":0,\"SBoss\":0,"
         "\"SVolume\":50,\"SNumericalUnits\":0,\"SLanguage\":0,\"SFpsUnits\":0,\"SHHM\":1,\"SBHM\":1,"
         "\"Chests\":[],\"ADS\":{";
    // These names must stand in the order in which the record writes its ad entries, since the
    // whole text is compared.
    const char* ads[] = {"UpgradeSkills", "OpenChest", "Bonus", "Store1", "Store2",
                         "Store3", "Store4", "Store5", "NewWorld", "Achievement"};
    // Each ad counter starts on the current day with nothing used and a maximum of 5, so the first
    // save depends on the clock here as well.
    for (int i = 0; i < 10; ++i)
        s += std::string(i ? "," : "") + "\"" + ads[i] + "\":{\"d\":" + std::to_string(day) + ",\"t\":0,\"c\":0,\"m\":5}";
    s += "},\"LayerChest\":{},\"BuildingDatas\":";
    std::vector<std::pair<int, std::string>> buildings, heroes, bonds, items;
    for (const auto& [id, row] : g.m_BuildingConfig.GetBuildingInfo()) buildings.push_back({id, "{\"l\":0,\"t\":0,\"t2\":0}"});
    for (const auto& [id, row] : g.m_HeroConfig.GetHeroInfos()) {
        // These four heroes are owned from the start at level 1. Every other hero in the table
        // gets an entry too, at level 0.
        bool one = id == 1000001 || id == 1000002 || id == 1000003 || id == 1010000;
        std::vector<std::pair<int, std::string>> skills;
        for (int sk : row.skills) skills.push_back({sk, "0"});
        heroes.push_back({id, std::string("{\"l\":") + (one ? "1" : "0") + ",\"t\":0.0,\"a\":1,\"n\":0.0,\"s\":" +
                                  keyValues(skills) + "}"});
    }
    // Bonds flagged 1 in the table start as "U" and the rest as "N". The new-world test depends on
    // this when it picks a bond whose state must fall back.
    for (const auto& [id, row] : g.m_TCConfig.GetFetters()) bonds.push_back({id, row.flag == 1 ? "\"U\"" : "\"N\""});
    for (const auto& [id, row] : g.m_ItemConfig.GetItemInfos()) items.push_back({id, "{\"l\":0,\"t\":-1}"});
    s += keyValues(buildings) + ",\"HeroDatas\":" + keyValues(heroes) + ",\"FetterDatas\":" + keyValues(bonds) +
         ",\"ItemDatas\":" + keyValues(items) + ",\"NoviceStep\":{";
    bool first = true;
    for (const auto& [step, row] : g.m_TaskConfig.GetTaskInfos()) {
        s += std::string(first ? "" : ",") + "\"" + ToString(step) + "\":{\"v\":0.0,\"S\":\"N\"}";
        first = false;
    }
    return s + "},\"CDKPending\":[],\"IsNewMapReward\":false}";
}

TEST_F(UserControlTest, FirstStartMakesTheRecordAndSavesOnTheFirstSecond) {
    // Init alone creates the record in memory. The checks up to the missing-file one show that
    // nothing has reached the disk yet.
    user_->Init(nullptr);
    SavedData& d = Data();
    EXPECT_EQ(d.OpenID, kGuid);
    EXPECT_EQ(user_->GetName(), "Vellumgard");
    EXPECT_EQ(d.StartCount, 1);
    EXPECT_EQ(d.LoginDayCount, 1);
    EXPECT_EQ(d.LoginDay, kT0 / 86400);
    EXPECT_EQ(d.FirstStartTimer, kT0);
    // Hero 1000004 below is the counterpart: it has an entry like all table heroes, but at level
    // 0.
    for (int id : {1000001, 1000002, 1000003, 1010000}) EXPECT_EQ(d.HeroDatas.at(id).l, 1) << id;
    EXPECT_EQ(d.HeroDatas.at(1000004).l, 0);
    EXPECT_EQ(d.HeroDatas.size(), tables_->m_HeroConfig.GetHeroInfos().size());
    EXPECT_EQ(d.ItemDatas.size(), tables_->m_ItemConfig.GetItemInfos().size());
    EXPECT_EQ(d.BuildingDatas.size(), tables_->m_BuildingConfig.GetBuildingInfo().size());
    EXPECT_EQ(d.FetterDatas.size(), tables_->m_TCConfig.GetFetters().size());
    EXPECT_EQ(d.NoviceStep.size(), 14u);
    EXPECT_EQ(d.ADS.size(), 10u);
    EXPECT_FALSE(fs::exists(SavePath()));

    NextSecond();  // the save mark starts at 1: the first second saves
    ASSERT_TRUE(fs::exists(SavePath()));
    std::string expected = ExpectedFirstSave(*tables_, kT0);
    std::string actual = SaveText();
    // The form of std::mismatch with both end iterators stops at the end of the shorter text, so a
    // truncated save is handled as well. The offset is used only in the failure message.
    size_t at = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first - expected.begin();
    // Prints 80 characters starting 40 before the difference, or from the beginning when the
    // difference lies within the first 40. The whole record would be too long to compare by eye.
    EXPECT_EQ(actual, expected) << "first difference at " << at << ": ..." << expected.substr(at > 40 ? at - 40 : 0, 80);

    // Loading it again gives an equal record.
    auto back = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
    ASSERT_NE(back, nullptr);
    // Parsing and writing again must give the same bytes, which shows that no field is lost or
    // changes its form on a reload.
    EXPECT_EQ(*platform::json::ToJson(*back), SaveText());
}

TEST_F(UserControlTest, SavesEveryFiveSecondsAndTicksCooldownsOnOddSeconds) {
    user_->Init(nullptr);
    std::vector<int> saves;
    for (int i = 0; i < 12; ++i) {
        // Removing the file before each second means that its presence afterwards proves a save in
        // that very second, not an earlier one.
        fs::remove(SavePath());
        NextSecond();
        if (fs::exists(SavePath())) saves.push_back(tables_->m_CurrentTimer);
    }
    // The timer starts at 1, so the twelve calls cover seconds 2 to 13. The first one saves, and
    // then every fifth: 2, 7, 12.
    EXPECT_EQ(saves, (std::vector<int>{2, 7, 12}));
    // GameTimer counts the seconds that were run, not the value of m_CurrentTimer, which stands at
    // 13 by now.
    EXPECT_EQ(Data().GameTimer, 12);
    // A key blocked for 3 ticks (a tick every odd second) is free again after the third.
    EXPECT_FALSE(user_->CheckClickDelayManager("CDK", 3));
    // The first call returned false, meaning not blocked, and at the same time started the block.
    // So the same key is refused here.
    EXPECT_TRUE(user_->CheckClickDelayManager("CDK", 3));
    for (int i = 0; i < 6; ++i) NextSecond();  // 15, 17, 19 tick
    EXPECT_FALSE(user_->CheckClickDelayManager("CDK", 3));
}

TEST_F(UserControlTest, SameDayAndNextDayLoads) {
    user_->Init(nullptr);
    Data().ADS[ADType::Bonus].c = 3;
    // Init reads the record back from disk, so changes made in memory have to be saved before the
    // next Init can stand for a restart.
    ASSERT_TRUE(user_->SaveNow("test"));

    SetClock(kT0 + 3600);
    user_->Init(nullptr);
    EXPECT_EQ(Data().StartCount, 2);
    EXPECT_EQ(Data().LoginDayCount, 1);
    // Within one day the used count survives a restart. After the day change further down it is 0
    // and its day stamp has moved to 20454.
    EXPECT_EQ(Data().ADS[ADType::Bonus].c, 3);
    EXPECT_EQ(Data().LastStartTimer, kT0 + 3600);
    ASSERT_TRUE(user_->SaveNow("test"));

    SetClock(kT0 + 86400 + 10);
    user_->Init(nullptr);
    EXPECT_EQ(Data().StartCount, 3);
    EXPECT_EQ(Data().LoginDayCount, 2);
    EXPECT_EQ(Data().LoginDay, kT0 / 86400 + 1);
    EXPECT_EQ(Data().ADS[ADType::Bonus].c, 0);
    EXPECT_EQ(Data().ADS[ADType::Bonus].d, kT0 / 86400 + 1);
}

TEST_F(UserControlTest, MissingEntriesComeBackAndUnknownOnesStay) {
    user_->Init(nullptr);
    SavedData& d = Data();
    d.HeroDatas.erase(1000004);
    d.ItemDatas.erase(d.ItemDatas.begin()->first);
    // The index operator creates the entry here. Loading must keep it although the table has no
    // such hero, so progress is not dropped when a row disappears.
    d.HeroDatas[9999999].l = 7;  // a hero no longer in the table
    d.HeroDatas[1010000].s.clear();  // skills added to the table later are not added
    // An iterator's second is read-only in this ordered map, so changes go through value().
    d.BuildingDatas.begin().value().t = kT0 + 500;
    d.BuildingDatas.begin().value().t2 = kT0 + 100;  // a divine skill running at quit
    ASSERT_TRUE(user_->SaveNow("test"));

    user_->Init(nullptr);
    SavedData& e = Data();
    EXPECT_EQ(e.HeroDatas.at(1000004).l, 0);
    EXPECT_EQ(e.ItemDatas.size(), tables_->m_ItemConfig.GetItemInfos().size());
    EXPECT_EQ(e.HeroDatas.at(9999999).l, 7);
    EXPECT_TRUE(e.HeroDatas.at(1010000).s.empty());
    // The clock still stands at kT0, so t2 at kT0 + 100 had not run out. It is cleared because of
    // the load itself, while the later time t is kept.
    EXPECT_EQ(e.BuildingDatas.begin()->second.t2, 0);
    EXPECT_EQ(e.BuildingDatas.begin()->second.t, kT0 + 500);
}

TEST_F(UserControlTest, NewWorldNeedsCoinsAndFromTheSixthWorldLayerHundred) {
    user_->Init(nullptr);
    struct Case {
        double coins;
        int worlds;
        int layer;
        bool ok;
    };
    // The coin limit is inclusive at 1e13 and is tested before any world count matters. With 4
    // worlds behind the player layer 0 is enough; with 5 the layer must be at least 100, so 99
    // fails and 100 passes.
    const Case cases[] = {{9.99e12, 0, 500, false}, {1e13, 4, 0, true}, {1e13, 5, 99, false}, {1e13, 5, 100, true}};
    for (const Case& c : cases) {
        Data().GoldenCoin = c.coins;
        Data().MagicArrayNum = c.worlds;
        Data().MaxLayer = c.layer;
        EXPECT_EQ(user_->CheckMapView(false), c.ok) << c.coins << " " << c.worlds << " " << c.layer;
    }
    // With false as argument the check only answers. The refusals above must not have raised an
    // alert.
    EXPECT_TRUE(AlertTexts().empty());
    // The last case left 5 worlds and layer 100 in place, so the coins are the only condition that
    // fails and the alert must name them.
    Data().GoldenCoin = 1;
    EXPECT_FALSE(user_->CheckMapView(true));
    EXPECT_EQ(AlertTexts().back(), "开启新世界需要金币达到" + ToolsManager::NumFormat(1e13));
    Data().GoldenCoin = 1e13;
    Data().MagicArrayNum = 5;
    Data().MaxLayer = 3;
    EXPECT_FALSE(user_->CheckMapView(true));
    EXPECT_EQ(AlertTexts().back(), "开启新世界需要达到最小层数100层");
}

TEST_F(UserControlTest, NewWorldResetsTheWorldAndKeepsTheRest) {
    user_->Init(nullptr);
    SavedData& d = Data();
    // Fields are given values that differ from those of a fresh world, so that the checks can tell
    // a reset field from a kept one.
    d.GoldenCoin = 2e13;
    d.HGoldenCoin = 5e13;
    d.GoldenIngot = 40;
    d.RGoldenIngot = 12;
    d.Ruby = 9;
    d.RRuby = 3;
    d.Pearl = 6;
    d.MaxLayer = 230;
    d.HMaxLayer = 230;
    d.RChestNum = 4;
    d.ChestNum = 4;
    d.Chests = {7010001};
    d.Store1 = d.Store2 = d.Store4 = 3;
    d.SHHM = d.SBHM = 100;
    d.TCID = 10003;
    d.LayerChest[10] = 1;
    d.ADS[ADType::Store1].c = 4;
    d.ADS[ADType::Bonus].c = 2;
    d.HeroDatas[1010000].l = 900;
    d.HeroDatas[1000004].l = 3;
    d.HeroDatas[1010000].t = 4.5f;
    d.HeroDatas[1010000].a = 0;
    // Zero stands for a hero without skills in the table. The skill checks are then skipped
    // instead of failing on a missing entry.
    int skill = d.HeroDatas[1010000].s.empty() ? 0 : d.HeroDatas[1010000].s.begin()->first;
    if (skill) d.HeroDatas[1010000].s[skill] = 8;
    d.ItemDatas.begin().value().l = 5;
    int bought = 0, unlocked = 0;
    // Prepares two bonds: the first becomes B, and the next one not flagged 1 becomes U. Flagged
    // bonds are passed over because they start as U anyway, so a reset to N could not be seen on
    // them.
    for (auto it = d.FetterDatas.begin(); it != d.FetterDatas.end(); ++it) {
        if (!bought) {
            bought = it->first;
            it.value() = InfoState::B;
        } else if (!unlocked && tables_->m_TCConfig.GetFetters(it->first)->flag != 1) {
            unlocked = it->first;
            it.value() = InfoState::U;
        }
    }
    d.AchievementDatas.begin().value().begin().value().T = RewardType::E;
    int worlds = d.MagicArrayNum;
    // Moves the clock away from the creation time, so the new MagicArrayNumUpTimer can be told
    // from the old one.
    SetClock(kT0 + 777);

    user_->NewWorld(ADType::NewWorld);

    // Saved before "Main" reloads, marked as a restart.
    auto saved = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->IsGameState, GameState::ReStartGame);
    EXPECT_EQ(saved->IsADType, ADType::NewWorld);
    // Holds the layer reached in the world just left. It has to be taken before MaxLayer is
    // cleared, which the save shows as 0.
    EXPECT_EQ(saved->IsLayerNum, 230);
    EXPECT_EQ(saved->GoldenCoin, 0);
    EXPECT_EQ(saved->MaxLayer, 0);
    EXPECT_EQ(saved->RGoldenIngot, 0);
    EXPECT_EQ(saved->RRuby, 0);
    EXPECT_EQ(saved->RChestNum, 0);
    EXPECT_TRUE(saved->LayerChest.empty());
    // The saved map is empty rather than filled with level 0 entries. Init adds the missing
    // buildings from the table, as the last check confirms.
    EXPECT_TRUE(saved->BuildingDatas.empty());
    EXPECT_EQ(saved->Store1 + saved->Store2 + saved->Store4, 0);
    EXPECT_EQ(saved->SHHM, 1);
    EXPECT_EQ(saved->SBHM, 1);
    EXPECT_EQ(saved->TCID, 0);
    EXPECT_EQ(saved->MagicArrayNum, worlds + 1);
    EXPECT_EQ(saved->MagicArrayTimer, 0);
    EXPECT_EQ(saved->MagicArrayNumUpTimer, kT0 + 777);
    EXPECT_EQ(saved->ADS.at(ADType::Store1).c, 0);
    // Only some ad counters belong to the world: Store1 goes back to 0 while Bonus keeps its 2
    // uses, so a new world does not hand out fresh daily bonuses.
    EXPECT_EQ(saved->ADS.at(ADType::Bonus).c, 2);
    // Levels go back to their start values, 1 for this starting hero and 0 for 1000004, and the
    // timer and the a flag are restored. The skill level of 8 checked below stays.
    EXPECT_EQ(saved->HeroDatas.at(1010000).l, 1);
    EXPECT_EQ(saved->HeroDatas.at(1010000).t, 0);
    EXPECT_EQ(saved->HeroDatas.at(1010000).a, 1);
    EXPECT_EQ(saved->HeroDatas.at(1000004).l, 0);
    if (skill) {
        EXPECT_EQ(saved->HeroDatas.at(1010000).s.at(skill), 8);
    }
    EXPECT_EQ(saved->FetterDatas.at(bought), InfoState::B);
    if (unlocked) {
        EXPECT_EQ(saved->FetterDatas.at(unlocked), InfoState::N);
    }
    // Kept: currencies, "ever" totals, items, chests, achievements, the deepest layer ever.
    EXPECT_EQ(saved->GoldenIngot, 40);
    EXPECT_EQ(saved->Ruby, 9);
    EXPECT_EQ(saved->Pearl, 6);
    EXPECT_EQ(saved->HGoldenCoin, 5e13);
    EXPECT_EQ(saved->HMaxLayer, 230);
    EXPECT_EQ(saved->ChestNum, 4);
    EXPECT_EQ(saved->Chests, (std::vector<int>{7010001}));
    EXPECT_EQ(saved->ItemDatas.begin()->second.l, 5);
    EXPECT_EQ(saved->AchievementDatas.begin()->second.begin()->second.T, RewardType::E);

    // The reload brings every building back at level 0.
    user_->Init(nullptr);
    EXPECT_EQ(Data().BuildingDatas.size(), tables_->m_BuildingConfig.GetBuildingInfo().size());
}

TEST_F(UserControlTest, FullResetLeavesNoSaveAndNoPreferences) {
    // Stored only so that its absence after the reset proves that the preferences were wiped along
    // with the save.
    platform::Preferences::Get().SetString("PrivacyState", "PrivacyOK");
    user_->Init(nullptr);
    ASSERT_TRUE(user_->SaveNow("test"));
    user_->SetGameState(GameState::DelReStartGame);
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_FALSE(platform::Preferences::Get().HasKey("PrivacyState"));
    // With the record gone, the later second and the quit handler have nothing to write, so they
    // cannot bring the deleted file back.
    EXPECT_EQ(user_->GetSData(), nullptr);
    EXPECT_TRUE(platform::Application::quitRequested);
    NextSecond();  // no record: nothing is written on the way out
    user_->OnApplicationQuit();
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(UserControlTest, TwoDelayedRecalculationsBothRun) {
    user_->Init(nullptr);
    user_->CalcStartCoroutine(CalcType::Init, 0.1f);
    Engine::Get().Tick(0.05f);
    // Started 0.05 s after the first, while that one is still waiting. The first is due at 0.10 s
    // and the second at 0.15 s, and starting the second must not cancel or replace the first.
    user_->CalcStartCoroutine(CalcType::HeroUpgrade, 0.1f);
    EXPECT_NE(user_->m_PendingCalc, 0);
    // Another 0.5 s, well past both due times. The pending count must return to 0 and the run
    // count must stop at 2.
    for (int i = 0; i < 10; ++i) Engine::Get().Tick(0.05f);
    EXPECT_EQ(user_->m_CalcRuns, 2);
    EXPECT_EQ(user_->m_PendingCalc, 0);
}

TEST_F(UserControlTest, DamagedSaveIsKeptAsideBeforeTheNextSave) {
    {
        // The inner block closes the stream, so the text is on disk before Init reads it.
        std::ofstream out(SavePath());
        out << "{\"GoldenIngot\":\"5\"";  // damaged by hand
    }
    user_->Init(nullptr);
    EXPECT_EQ(Data().StartCount, 1);  // a new record
    NextSecond();
    ASSERT_TRUE(fs::exists(SavePath()));
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().rfind("SData.txt.unreadable-", 0) == 0) {
            ++aside;
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "{\"GoldenIngot\":\"5\"");
        }
    // Exactly one copy: the damaged text is set aside once, and the save made a second later
    // neither overwrites it nor adds another.
    EXPECT_EQ(aside, 1);
}

TEST_F(UserControlTest, AFailingSaveIsReportedAtTheStartOfARunThenOnceAMinute) {
    user_->Init(nullptr);
    platform::GameObject* panel = Engine::Get().CreateObject("DebugLog");
    auto* log = panel->AddComponent<DebugLogControl>();
    log->m_Log = platform::Handle<platform::Text>(Engine::Get().CreateObject("Log")->AddComponent<platform::Text>());
    // Counts occurrences by resuming the search one character after each hit. It serves both the
    // captured stderr and the text of the log panel.
    auto count = [](const std::string& text) {
        size_t n = 0;
        for (size_t at = text.find("save failed"); at != std::string::npos; at = text.find("save failed", at + 1)) ++n;
        return n;
    };
    // NextSecond flushes the writer, so a save's result is ready when it returns, and the extra
    // CheckUpdate collects it. Real time moves along by one second per turn because the
    // once-a-minute limit is measured on it.
    auto run = [&](int seconds) {
        testing::internal::CaptureStderr();
        for (int i = 0; i < seconds; ++i) {
            NextSecond();
            user_->CheckUpdate();  // results come back on the next frame
            platform::Time::realtimeSinceStartup += 1;
        }
        return testing::internal::GetCapturedStderr();
    };
    platform::Files::failStep = platform::Files::Step::Write;  // a full disk
    EXPECT_EQ(count(run(30)), 1u);   // six failed saves, one line
    // The first failure is at timer 2 and real time 0. This run covers timers 32 to 66, and the
    // save at timer 62 falls at real time 60, just one minute later. The other failures in between
    // stay silent.
    EXPECT_EQ(count(run(35)), 1u);   // a minute after the first: once more
    EXPECT_EQ(Data().GameTimer, 65);  // the game runs on
    platform::Files::failStep = platform::Files::Step::None;
    // The save at timer 67 succeeds. That ends the run of failures and so also resets the
    // one-minute limit.
    EXPECT_EQ(count(run(5)), 0u);
    EXPECT_TRUE(fs::exists(SavePath()));
    platform::Files::failStep = platform::Files::Step::Sync;
    // Real time is 70 here, only 10 seconds after the last report. It is still reported at once,
    // because a successful save lies in between.
    EXPECT_EQ(count(run(5)), 1u);  // a new run of failures is reported at once
    EXPECT_EQ(count(log->m_Log->text), 3u);
}

TEST_F(UserControlTest, AnUnchangedRecordIsNotWrittenAgain) {
    user_->Init(nullptr);
    ASSERT_TRUE(user_->SaveNow("test"));
    // The ticket moves when a write is handed over, so comparing it shows whether a save really
    // wrote. The return value cannot tell, as an unchanged record also gives true.
    uint64_t ticket = user_->m_SaveTicket;
    ASSERT_TRUE(user_->SaveNow("test"));  // same second, same record
    EXPECT_EQ(user_->m_SaveTicket, ticket);
    Data().Ruby = 5;
    ASSERT_TRUE(user_->SaveNow("test"));
    EXPECT_GT(user_->m_SaveTicket, ticket);
    // After a failed write the same text is written again.
    platform::Files::failStep = platform::Files::Step::Rename;
    Data().Ruby = 6;
    EXPECT_FALSE(user_->SaveNow("test"));
    platform::Files::failStep = platform::Files::Step::None;
    // The record has not changed since the failed attempt. It is written only if the text
    // remembered for comparison is the last one that reached the disk, not the last one tried.
    EXPECT_TRUE(user_->SaveNow("test"));
    EXPECT_EQ(ToolsJson::LoadJsonFile<SavedData>("SData.txt")->Ruby, 6);
}

TEST_F(UserControlTest, ANewWorldThatCannotBeSavedChangesNothingAndCanBeTriedAgain) {
    user_->Init(nullptr);
    Data().GoldenCoin = 2e13;
    Data().MaxLayer = 120;
    ASSERT_TRUE(user_->SaveNow("test"));
    const std::string onDisk = SaveText();
    // Comparing the complete JSON catches any field left half reset, not just the few that a test
    // would list.
    const std::string before = *platform::json::ToJson(Data());
    // The data folder turns read-only (as root, chmod does not stop a write: fail the step).
    platform::Files::failStep = platform::Files::Step::Open;
    testing::internal::CaptureStderr();
    user_->NewWorld(ADType::NewWorld);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("new world not started"), std::string::npos) << err;
    EXPECT_EQ(*platform::json::ToJson(Data()), before);
    EXPECT_EQ(SaveText(), onDisk);
    EXPECT_EQ(AlertTexts().back(), "未知错误");
    // Gives a scene load that might have been requested the frame it needs to take effect. Without
    // this tick the scene check would prove nothing.
    Engine::Get().Tick(0.02f);
    EXPECT_NE(Engine::Get().currentScene(), "Main");  // no reload: the scene runs on

    platform::Files::failStep = platform::Files::Step::None;
    user_->NewWorld(ADType::NewWorld);
    auto saved = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->IsGameState, GameState::ReStartGame);
    // One and not two: the failed attempt must not have counted as a world.
    EXPECT_EQ(saved->MagicArrayNum, 1);
    EXPECT_EQ(saved->GoldenCoin, 0.0);
    EXPECT_EQ(saved->IsLayerNum, 120);
}

TEST_F(UserControlTest, ADamagedSaveIsNamedInAnAlertOnceMainIsUp) {
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // Init opens it.
    std::ofstream(SavePath()) << "{\"Ruby\":";
    testing::internal::CaptureStderr();
    user_->Init(nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SData.txt.unreadable-"), std::string::npos) << err;
    // Init only reports to stderr and keeps the message back. The first CheckUpdate shows it, and
    // the second must not repeat it.
    EXPECT_TRUE(AlertTexts().empty());
    user_->CheckUpdate();
    ASSERT_EQ(AlertTexts().size(), 1u);
    EXPECT_EQ(AlertTexts()[0].rfind("存档无法读取，已开始新游戏\n副本：SData.txt.unreadable-", 0), 0u) << AlertTexts()[0];
    user_->CheckUpdate();
    EXPECT_EQ(AlertTexts().size(), 1u);
}

TEST_F(UserControlTest, ASaveThatIsNoRegularFileIsLeftAloneAndTheGameStops) {
    // Opening a FIFO for reading normally blocks until someone opens it for writing. The load
    // therefore has to find out the file type without waiting.
    ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    user_->Init(nullptr);  // must not hang on the FIFO
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    EXPECT_EQ(user_->GetSData(), nullptr);
    EXPECT_TRUE(platform::Application::quitRequested);
    EXPECT_EQ(platform::Application::exitCode, 2);
    // Quitting without a record must not write a save, which would replace the FIFO. The count of
    // 1 below also rules out copies and temporaries.
    user_->OnApplicationQuit();
    EXPECT_TRUE(fs::is_fifo(SavePath()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(UserControlTest, LoadedValuesAreRepaired) {
    user_->Init(nullptr);
    // Each case puts the raw text written in place of one member's value in a good save, loads it
    // and compares the member with repaired. The reader returns double so that int and
    // floating-point members share one table.
    struct Case {
        const char* member;
        const char* written;
        std::function<double(const SavedData&)> read;
        double repaired;
    };
    const std::vector<Case> cases = {
        {"GoldenCoin", "NaN", [](const SavedData& d) { return d.GoldenCoin; }, 0},
        {"GoldenCoin", "Infinity", [](const SavedData& d) { return d.GoldenCoin; }, 0},
        {"HGoldenCoin", "-1E+20", [](const SavedData& d) { return d.HGoldenCoin; }, 0},
        {"GoldenIngot", "-5", [](const SavedData& d) { return d.GoldenIngot; }, 0},
        {"Ruby", "-1", [](const SavedData& d) { return d.Ruby; }, 0},
        {"Pearl", "-2147483648", [](const SavedData& d) { return d.Pearl; }, 0},
        {"GoldenCoin", "12.5", [](const SavedData& d) { return d.GoldenCoin; }, 12.5},
        {"StartCount", "2147483647", [](const SavedData& d) { return d.StartCount; }, 2147483647},
        {"LoginDayCount", "2147483647", [](const SavedData& d) { return d.LoginDayCount; }, 2147483647},
    };
    ASSERT_TRUE(user_->SaveNow("test"));
    const std::string good = SaveText();
    for (const auto& c : cases) {
        std::string text = good;
        std::string key = std::string("\"") + c.member + "\":";
        // The search starts at "Version" because the achievement groups come before it and can use
        // the same names as currencies. The value then runs up to the next comma.
        size_t at = text.find(key, text.find("\"Version\"")) + key.size();  // past the achievement groups
        text.replace(at, text.find(',', at) - at, c.written);
        std::ofstream(SavePath(), std::ios::trunc) << text;
        // The good save was made on day 20453, so each load sees a new day and would raise both
        // StartCount and LoginDayCount. The two cases at 2147483647 check that they stay there
        // instead of overflowing.
        SetClock(kT0 + 86400 * 3);  // a new day: the login day counter moves
        user_->Init(nullptr);
        ASSERT_NE(user_->GetSData(), nullptr) << c.member;
        EXPECT_EQ(c.read(Data()), c.repaired) << c.member << " " << c.written;
    }
    // The per-second counters must stop at the maximum too: one more second leaves both at
    // INT_MAX.
    Data().GameTimer = INT_MAX;
    Data().MagicArrayTimer = INT_MAX;
    NextSecond();
    EXPECT_EQ(Data().GameTimer, INT_MAX);
    EXPECT_EQ(Data().MagicArrayTimer, INT_MAX);
}

TEST_F(UserControlTest, TheServerClockSaturates) {
    platform::Time::realtimeSinceStartup = 1000;
    login_->m_CheckAntiInfo->RunTimer = 10;
    login_->m_CheckAntiInfo->Times = INT64_MAX - 5;
    // The elapsed time is 1000 - 10 = 990, which added to INT64_MAX - 5 would overflow. The result
    // is held at the maximum.
    EXPECT_EQ(user_->GetTime(), INT64_MAX);
    login_->m_CheckAntiInfo->Times = INT64_MIN;
    login_->m_CheckAntiInfo->RunTimer = 2000;
    // RunTimer now lies ahead of real time, so the elapsed part is 1000 - 2000 = -1000. It would
    // take INT64_MIN below the range, while with kT0 it is simply subtracted.
    EXPECT_EQ(user_->GetTime(), INT64_MIN);
    login_->m_CheckAntiInfo->Times = kT0;
    EXPECT_EQ(user_->GetTime(), kT0 - 1000);
}

TEST_F(UserControlTest, StaleTemporariesGoAtStartAndAFullResetLeavesNoCopy) {
    for (const char* name : {"SData.txt.tmpAb12Cd", "prefs.json.tmpXyZ789"}) std::ofstream(dir_ / name) << "half";
    user_->Init(nullptr);
    EXPECT_FALSE(fs::exists(dir_ / "SData.txt.tmpAb12Cd"));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmpXyZ789"));
    platform::Preferences::Get().SetString("PrivacyState", "PrivacyOK");
    // Made after Init, so the start-up cleanup cannot be what removes them. They cover both name
    // forms, with and without a counter, and the preferences file as well.
    for (const char* name : {"SData.txt.unreadable-1767139200", "SData.txt.unreadable-1767139200-2",
                             "prefs.json.unreadable-1767139201"})
        std::ofstream(dir_ / name) << "kept";
    std::ofstream(dir_ / "notes.txt") << "not ours";
    Data().Ruby = 3;
    // True means the save was accepted, not that it is on disk. If the reset deleted the files
    // without dealing with this write, SData.txt could appear again afterwards.
    ASSERT_TRUE(user_->SavePlyaerData("queued"));  // still queued when the reset comes
    user_->SetGameState(GameState::DelReStartGame);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
    // Only files that follow the game's own names may go. A stranger's file in the same folder has
    // to survive.
    EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
}

// The writer is killed at random moments: the file is always whole and never older than the
// last save that was reported done.
TEST_F(UserControlTest, KilledWhileSavingLeavesTheLatestReportedSave) {
    user_->Init(nullptr);
    // A big record so that a write takes a while.
    for (int i = 0; i < 20000; ++i) Data().LayerChest[i] = 1;
    ASSERT_TRUE(user_->SaveNow("test"));
    platform::SaveWriter::Stop();  // fork copies no threads: the child starts its own writer
    // A fixed seed repeats the same delays on each run, although where exactly a kill hits still
    // depends on the scheduling.
    std::mt19937 rng(7);
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            // Remembers which coin value went out under which ticket. The done ticket can be
            // behind the latest one, so the current value of i may not be what was finished.
            std::map<uint64_t, int> coinOf;
            uint64_t reported = 0;
            // The loop has no end of its own: the child runs until the parent kills it or the pipe
            // write fails.
            for (int i = 1;; ++i) {
                Data().GoldenCoin = i;
                user_->SavePlyaerData("loop");
                coinOf[user_->m_SaveTicket] = i;
                user_->CheckUpdate();  // collects finished writes
                if (user_->m_SaveDoneTicket != reported) {
                    reported = user_->m_SaveDoneTicket;
                    std::string line = std::to_string(coinOf[reported]) + "\n";
                    // Uses _exit so that a child that cannot report ends at once, without running
                    // the parent's exit handlers or flushing its copied buffers.
                    if (write(fds[1], line.data(), line.size()) < 0) _exit(1);
                }
            }
        }
        // The parent must close its copy of the write end, or the read loop below would never see
        // the end of the data and would hang.
        close(fds[1]);
        // A delay from 5 ms to just under 45 ms, so that the kills land at different stages of the
        // saving.
        usleep(5000 + rng() % 40000);
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone. Only then is the file sure not to change any more,
        // and no zombie is left behind.
        waitpid(pid, &status, 0);
        std::string said;
        char buf[4096];
        // What the child wrote before the kill stays readable in the pipe. The loop ends when read
        // returns 0, once the last write end is closed.
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        // Stays 0 if the child was killed before it reported anything. Otherwise the last line
        // wins, as the coin values only rise.
        double lastDone = 0;
        std::istringstream lines(said);
        for (std::string l; std::getline(lines, l);) lastDone = std::stod(l);
        auto back = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
        ASSERT_NE(back, nullptr) << "round " << round;
        EXPECT_EQ(back->LayerChest.size(), 20000u);
        // Not an equality: a write may have reached the disk just before the kill without being
        // reported. The file may be newer than the last report but not older.
        EXPECT_GE(back->GoldenCoin, lastDone) << "round " << round;
    }
}

}  // namespace
