// The save record, one per player, written whole as "SData.txt". Member order and names are
// the file format. Unix times are held as 64-bit and written as plain integers.
#pragma once

#include <cstdint>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "Datas/ADInfo.h"
#include "Datas/AchievementData.h"
#include "Datas/BuildingData.h"
#include "Datas/Enums.h"
#include "Datas/HeroData.h"
#include "Datas/ItemData.h"
#include "Datas/NewTaskInfo.h"
#include "Datas/TaskData.h"

// Holds a player's progress as plain public fields and lists them for the JSON visitor. The
// constructor stamps the version and start time, CheckData fills the maps from the config tables
// at load, and Clear empties what belongs to one world. CalcManager derives its bonuses from the
// heroes, bonds and items kept here. The maps keep insertion order, so rows added to a table later
// stand last, and entries must be found by key, not by position.
class SavedData {
public:
    SavedData();

    // Category, then achievement id; T equal to RewardType::E marks a claimed one, any other value
    // an open one.
    tsl::ordered_map<UnlockType, tsl::ordered_map<int, AchievementData>> AchievementDatas;

    std::string Version;
    std::string OpenID;
    std::string Name;
    GameState IsGameState = GameState::Empty;
    ADType IsADType = ADType::Empty;
    int IsLayerNum = 0;
    double IsKillNum = 0;
    // Set by the constructor; 0 if no UserControl existed then.
    int64_t FirstStartTimer = 0;
    int64_t LastStartTimer = 0;
    int64_t LastSavedTimer = 0;
    int StartCount = 0;
    int LoginDay = 0;
    // Grows by one per change of LoginDay, so days missed in between don't reset it; it stops at
    // INT_MAX.
    int LoginDayCount = 0;
    int GameTimer = 0;
    // Clear adds one per new world; it stops at INT_MAX.
    int MagicArrayNum = 0;
    int MagicArrayTimer = 0;
    // Time of the latest Clear, or of the record's creation before the first one.
    int64_t MagicArrayNumUpTimer = 0;
    // Clear zeroes this but not HGoldenCoin; CheckData turns a negative or non-finite amount in
    // either into 0.
    double GoldenCoin = 0;
    double HGoldenCoin = 0;
    // Survives Clear, while RGoldenIngot starts again from 0; Ruby and RRuby behave the same way.
    int GoldenIngot = 0;
    double HGoldenIngot = 0;
    int RGoldenIngot = 0;
    int Ruby = 0;
    double HRuby = 0;
    int RRuby = 0;
    int Pearl = 0;
    double HPearl = 0;
    int64_t NewTaskTimer = 0;
    int NewTaskIsLayer = 0;
    tsl::ordered_map<int, NewTaskInfo> NewTaskInfos;
    double ADExp = 0;
    int64_t ADTimer = 0;
    int ADCount = 0;
    int PaperDay = 0;
    int SignDay = 0;
    int BonusDay = 0;
    int BonusCount = 0;
    int64_t BonusTimer = 0;
    tsl::ordered_map<int, int> AbyssDay;
    int Store1 = 0;
    int Store2 = 0;
    int Store4 = 0;
    double ChestNum = 0;
    double RChestNum = 0;
    int NewTaskNum = 0;
    // Back to 0 in a new world, while Clear leaves HMaxLayer alone.
    int MaxLayer = 0;
    int HMaxLayer = 0;
    double HkillNum = 0;
    int TCID = 0;
    int SMusic = 0;
    int SSound = 0;
    int SBoss = 0;
    int SVolume = 50;
    int SNumericalUnits = 0;
    int SLanguage = 0;
    int SFpsUnits = 0;
    // Starts at 1, and Clear puts it and SBHM back to 1, not 0.
    int SHHM = 1;
    int SBHM = 1;
    std::vector<int> Chests;
    // CheckData renews the counters of keys 1 to 10 when their d isn't today; Clear also renews
    // the three store ones.
    tsl::ordered_map<ADType, ADInfo> ADS;
    tsl::ordered_map<int, int> LayerChest;
    // Emptied by Clear; CheckData creates the entries again at the next load.
    tsl::ordered_map<int, BuildingData> BuildingDatas;
    // Level l goes back to its start value in a new world, skill levels s stay.
    tsl::ordered_map<int, HeroData> HeroDatas;
    // CalcFetter sums only bonds in state B, the one state Clear keeps.
    tsl::ordered_map<int, InfoState> FetterDatas;
    // CalcItemEffect lowers a level above the item's table maximum in this very record.
    tsl::ordered_map<int, ItemData> ItemDatas;
    tsl::ordered_map<TaskType, TaskData> NoviceStep;
    // Gift codes sent and not yet answered: a reply that never came is asked for again.
    std::vector<std::string> CDKPending;
    // The new-world report's gifts are still to be granted (older files read false).
    bool IsNewMapReward = false;

    // Repairs and extends the record at every load of "Main": every table row gets its entry.
    void CheckData();
    // The new-world reset: what a world owns goes, what the player keeps stays.
    void Clear();

    // Passes a name and a member pointer, no object, so one list serves any visitor type. A new
    // field needs its own line here, or the visitor never sees it.
    template <class V>
    static void JsonMembers(V& v) {
        v("AchievementDatas", &SavedData::AchievementDatas);
        v("Version", &SavedData::Version);
        v("OpenID", &SavedData::OpenID);
        v("Name", &SavedData::Name);
        v("IsGameState", &SavedData::IsGameState);
        v("IsADType", &SavedData::IsADType);
        v("IsLayerNum", &SavedData::IsLayerNum);
        v("IsKillNum", &SavedData::IsKillNum);
        v("FirstStartTimer", &SavedData::FirstStartTimer);
        v("LastStartTimer", &SavedData::LastStartTimer);
        v("LastSavedTimer", &SavedData::LastSavedTimer);
        v("StartCount", &SavedData::StartCount);
        v("LoginDay", &SavedData::LoginDay);
        v("LoginDayCount", &SavedData::LoginDayCount);
        v("GameTimer", &SavedData::GameTimer);
        v("MagicArrayNum", &SavedData::MagicArrayNum);
        v("MagicArrayTimer", &SavedData::MagicArrayTimer);
        v("MagicArrayNumUpTimer", &SavedData::MagicArrayNumUpTimer);
        v("GoldenCoin", &SavedData::GoldenCoin);
        v("HGoldenCoin", &SavedData::HGoldenCoin);
        v("GoldenIngot", &SavedData::GoldenIngot);
        v("HGoldenIngot", &SavedData::HGoldenIngot);
        v("RGoldenIngot", &SavedData::RGoldenIngot);
        v("Ruby", &SavedData::Ruby);
        v("HRuby", &SavedData::HRuby);
        v("RRuby", &SavedData::RRuby);
        v("Pearl", &SavedData::Pearl);
        v("HPearl", &SavedData::HPearl);
        v("NewTaskTimer", &SavedData::NewTaskTimer);
        v("NewTaskIsLayer", &SavedData::NewTaskIsLayer);
        v("NewTaskInfos", &SavedData::NewTaskInfos);
        v("ADExp", &SavedData::ADExp);
        v("ADTimer", &SavedData::ADTimer);
        v("ADCount", &SavedData::ADCount);
        v("PaperDay", &SavedData::PaperDay);
        v("SignDay", &SavedData::SignDay);
        v("BonusDay", &SavedData::BonusDay);
        v("BonusCount", &SavedData::BonusCount);
        v("BonusTimer", &SavedData::BonusTimer);
        v("AbyssDay", &SavedData::AbyssDay);
        v("Store1", &SavedData::Store1);
        v("Store2", &SavedData::Store2);
        v("Store4", &SavedData::Store4);
        v("ChestNum", &SavedData::ChestNum);
        v("RChestNum", &SavedData::RChestNum);
        v("NewTaskNum", &SavedData::NewTaskNum);
        v("MaxLayer", &SavedData::MaxLayer);
        v("HMaxLayer", &SavedData::HMaxLayer);
        v("HkillNum", &SavedData::HkillNum);
        v("TCID", &SavedData::TCID);
        v("SMusic", &SavedData::SMusic);
        v("SSound", &SavedData::SSound);
        v("SBoss", &SavedData::SBoss);
        v("SVolume", &SavedData::SVolume);
        v("SNumericalUnits", &SavedData::SNumericalUnits);
        v("SLanguage", &SavedData::SLanguage);
        v("SFpsUnits", &SavedData::SFpsUnits);
        v("SHHM", &SavedData::SHHM);
        v("SBHM", &SavedData::SBHM);
        v("Chests", &SavedData::Chests);
        v("ADS", &SavedData::ADS);
        v("LayerChest", &SavedData::LayerChest);
        v("BuildingDatas", &SavedData::BuildingDatas);
        v("HeroDatas", &SavedData::HeroDatas);
        v("FetterDatas", &SavedData::FetterDatas);
        v("ItemDatas", &SavedData::ItemDatas);
        v("NoviceStep", &SavedData::NoviceStep);
        v("CDKPending", &SavedData::CDKPending);
        v("IsNewMapReward", &SavedData::IsNewMapReward);
    }
};
