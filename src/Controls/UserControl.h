// The player-state hub: owns the save record and the per-load managers, runs the once-per-
// second loop with its autosave, the game-state switch and the new world.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "Datas/CallBacks.h"
#include "Datas/Enums.h"
#include "Datas/SavedData.h"
#include "platform/engine/Component.h"

class ADManager;
class CalcManager;
class ClickDelayManager;
class NoviceManager;
class TCManager;
namespace platform {
class Button;
}
enum class TextType : int;
class Unit;

class UserControl : public platform::Component {
    VG_COMPONENT(UserControl)
public:
    static inline UserControl* Instance = nullptr;

    UserControl();
    ~UserControl() override;

    tsl::ordered_map<FunType, platform::Handle<platform::GameObject>> m_FunType;
    std::unique_ptr<ClickDelayManager> m_ClickDelayManager;
    std::unique_ptr<CalcManager> m_CalcManager;
    std::unique_ptr<NoviceManager> m_NoviceManager;
    std::unique_ptr<TCManager> m_TCManager;
    std::unique_ptr<ADManager> m_ADManager;
    std::unique_ptr<SavedData> m_SData;
    int m_UpdataTimer = 1;
    int m_SavedTimer = 1;
    int m_PendingCalc = 0;  // id of the delayed recalculation last started; 0 once it ran

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focus) override;

    // The start of a load of "Main": managers, the record (read or new), repair, ads, callback.
    void Init(const _MyDelegateFun& callback);
    // Each frame while "Main" runs; acts once per game second.
    void CheckUpdate();
    // Hands the record to the background writer (when one exists and its text changed); false
    // when there is no record or it cannot be converted. Failed writes are reported as they end.
    bool SavePlyaerData(const std::string& label);
    // Saves and waits for the disk; false when the record could not be written.
    bool SaveNow(const std::string& label);
    void SetGameState(GameState state);
    void NewWorld(ADType adType);
    bool CheckMapView(bool showAlerts);
    int64_t GetTime() const;
    int GetDay() const;
    SavedData* GetSData() { return m_SData.get(); }
    int GetMaxLayer() const { return m_SData ? m_SData->MaxLayer : 0; }
    void CalcStartCoroutine(CalcType type, float delay);
    void SetLoginData();
    std::string GetOpenID() const;
    std::string GetName() const;
    std::string GetSignInUrl() const;
    NoviceManager* GetNoviceManager() { return m_NoviceManager.get(); }
    CalcManager* GetCalcManager() { return m_CalcManager.get(); }
    TCManager* GetTCManager() { return m_TCManager.get(); }
    ADManager* GetADManager() { return m_ADManager.get(); }
    TaskData* GetNoviceStep(TaskType type);
    void SetNoviceStep(TaskType type, InfoState state);
    void SetFunType(FunType type, platform::GameObject* obj);
    platform::GameObject* GetFunType(FunType type) const;
    bool CheckClickDelayManager(const std::string& key, int ticks);
    InfoState GetFetterDatasByID(int id) const;  // N when unknown
    int GetAchievementDatasCount() const;        // achievements whose reward was claimed (T is E)

    int m_CalcRuns = 0;  // recalculations run through CalcStartCoroutine

    // --- Read accessors of the player state (UserControlEconomy.cpp) ---
    const tsl::ordered_map<int, InfoState>& GetFetterDatas() const;
    tsl::ordered_map<int, HeroData>& GetHeroDatas();
    HeroData* GetHeroDatas(int id);  // nullptr when absent
    tsl::ordered_map<int, ItemData>& GetItemDatas();
    ItemData* GetItemDatas(int id);
    tsl::ordered_map<int, BuildingData>& GetBuildingDatas();
    BuildingData* GetBuildingDatas(int id);
    int GetGoldenIngot();  // a balance <= 0 is stored back as 0
    double GetRuby() const;
    int GetMagicArrayNum() const;
    double GetKillNum() const;
    double GetGoldenCoin() const;
    double GetHistoryCoin() const;
    int GetGameTimer() const;
    int GetMagicArrayTimer() const;
    int GetHistoryMaxLayer() const;
    int GetHeroSkill(int heroid, int skillid) const;  // 0 when the hero or the skill is absent
    int GetItemDatasCount() const;                    // items with level > 0

    // --- Currencies, rewards, chests, bonds, daily counters (UserControlEconomy.cpp) ---
    // Gains act only on a finite amount > 0 against a finite balance.
    void AddGoldenCoin2(double amount, bool toast);
    void AddGoldenIngot2(int amount, bool toast);
    void AddRuby2(int amount, bool toast);
    void AddPearl(int amount, bool toast);
    // Spends answer whether the amount was paid.
    bool ReduceGoldenCoin2(double amount);
    bool ReduceGoldenIngot2(int amount);
    bool ReduceRuby2(int amount);
    bool ReducePearl(int amount);
    bool ReceiveRewards(RewardType type, double rewardLv, double value, ADType adType, bool toast);
    bool AddItem(int itemid, int levels);
    void AddChest(int itemid, bool toast);
    bool ReduceChest();
    int GetChest() const;  // 0 when the queue is empty
    int GetChestCount() const;
    InfoState FunctionUnlockedFetter(int id);
    bool SetFetterDatasByID(int id);
    int GetFetterDatasUlockCount() const;
    tsl::ordered_map<int, AchievementData>* GetAchievementDatasByType(UnlockType type);
    AchievementData* GetAchievementDatasByID(UnlockType type, int id);
    int GetBonusDay() const;
    void SetBonusDay(int day);
    int GetBonusCount() const;
    void SetBonusCount();
    int64_t GetBonusTimer() const;
    void SetBonusTimer(int64_t seconds);
    int GetPaperDay() const;
    void SetPaperDay(int day);
    int GetSignDay() const;
    void SetSignDay(int day);

    // --- Kill pay, chest drops and progress (UserControlDrops.cpp) ---
    double GetDropCoins(const Unit& unit);
    void GetDropItem(int layerNum, std::vector<int>& items);
    int OpenItem(int layerNum);  // 0 = the deepest layer of this world; answers 0 for none
    float GetItemPoint(float fraction, int layerNum);
    bool GetLayerChest(int layer) const;
    void SetLayerChest(int layer);
    int AddMaxLayer(int value);
    int GetSealNum() const;
    int GetBraveMan();
    int GetAutoMan();
    int GetMaxWarrior();
    int GetMaxSoldier();
    void SetPlayerExp(double exp);

    // Rewarded ads: the report of a finished video, daily limits and cool-downs per purpose,
    // ad experience and counters (UserControlAD.cpp).
    void SDKCallbackAD(bool success);
    ADInfo* GetADTypeDic(ADType type);
    void SetADTypeDic(ADType type);
    // textType defaults to Empty.
    bool CheckADDic(ADType type, platform::Button* button = nullptr, TextType textType = TextType{});
    void SetADCount();
    void SetADExp(double amount);
    int64_t GetADTimer() const { return m_SData ? m_SData->ADTimer : 0; }
    int GetADCount() const { return m_SData ? m_SData->ADCount : 0; }
    double GetADExp() const { return m_SData ? m_SData->ADExp : 0; }
    uint64_t m_SaveTicket = 0;      // the newest save handed to the writer
    uint64_t m_SaveDoneTicket = 0;  // the newest save reported written

private:
    platform::Routine CalcAfter(CalcType type, float delay, int id);
    int m_CalcSeq = 0;
    platform::Routine LoadAdLater();
    platform::Routine ReportADLater(bool success);
    bool m_SaveErrorLogged = false;

    // Saving: results of the writer, failure reports, and the new world's save-or-nothing step.
    void CollectSaveResults();
    void ReportSaveFailure(const std::string& error);
    bool Restart(SavedData before, bool clearScene);
    std::string m_LastSaveText;  // the text last handed to the writer
    bool m_SaveFailing = false;  // the latest write failed
    double m_SaveReportedAt = 0;
    std::string m_LoadNotice;  // an alert for the player once "Main" is up
};
