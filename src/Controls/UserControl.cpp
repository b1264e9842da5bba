/*
 * Owns the save record and the managers and outlives scene changes. Init loads or creates the
 * record, and CheckUpdate then counts game time and saves at intervals. Saving has two halves:
 * SavePlyaerData queues a text with SaveWriter, and CollectSaveResults later learns how the write
 * ended. SaveNow joins both for steps that may not go on without a written file, such as Restart.
 * The accessors at the end answer with a neutral value while there is no record.
 */
#include "Controls/UserControl.h"

#include "AD/ADManager.h"
#include "Common/ToolsJson.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Datas/Def.h"
#include "Controls/LoginControl.h"
#include "Controls/MainControl.h"
#include "Controls/TipsControl.h"
#include "Managers/CalcManager.h"
#include "Managers/ClickDelayManager.h"
#include "Managers/NoviceManager.h"
#include "Managers/TCManager.h"
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "Controls/DebugLogControl.h"
#include "platform/json/Json.h"
#include "platform/services/Files.h"
#include "platform/services/SaveWriter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Preferences.h"

VG_REGISTER_COMPONENT(UserControl);

namespace {

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Turns each three bytes into four characters and pads the rest: "Man" gives "TWFu", "Ma" gives
// "TWE=" and "M" gives "TQ==".
std::string Base64Encode(const std::string& in) {
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // The casts keep bytes above 127, as in UTF-8 names, from being sign-extended into the
        // neighbouring bits.
        unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                     static_cast<unsigned char>(in[i + 2]);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += kBase64[v & 63];
    }
    if (i + 1 == in.size()) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Undecodable text gives "".
std::string Base64Decode(const std::string& in) {
    std::string out;
    unsigned buf = 0;
    int bits = 0;
    for (char ch : in) {
        if (ch == '=') break;
        const char* p = std::strchr(kBase64, ch);
        // The test of ch is needed because strchr also finds the terminating zero, which would
        // count as index 64.
        if (!p || !ch) return "";
        // Six bits are added per character and a byte is taken off once eight are there. For
        // "TQ==" the indexes 19 and 16 make 1232; shifted right by 4 that is 77, "M", and the four
        // bits left over are dropped. Old bits in buf do no harm, as the mask removes them.
        buf = (buf << 6) | static_cast<unsigned>(p - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buf >> bits) & 0xFF);
        }
    }
    return out;
}

// Adds without signed overflow: a counter at INT_MAX stays there and does not turn negative.
int AddCapped(int value, int add) {
    int out;
    return __builtin_add_overflow(value, add, &out) ? (add > 0 ? INT_MAX : INT_MIN) : out;
}

std::string SavePath() { return ToolsJson::GetFullPath() + ToolsJson::savedDataName; }

// "/a/save" gives "/a", and a name without a slash gives the current folder.
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Straight to stderr (the engine log is switched off at start-up) and to the log panel.
void ReportProblem(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    if (DebugLogControl::Instance && DebugLogControl::Instance->m_Log)
        DebugLogControl::Instance->m_Log->text += text + "\n";
}

}  // namespace

UserControl::UserControl() = default;

UserControl::~UserControl() {
    if (Instance == this) Instance = nullptr;
}

void UserControl::Awake() {
    Instance = this;
    // The record and its managers must survive the scene loads that Restart makes.
    platform::DontDestroyOnLoad(gameObject());
}

void UserControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UserControl::OnApplicationQuit() { SaveNow("退出游戏"); }

void UserControl::OnApplicationFocus(bool focus) {
    // The video held may not survive the pause: drop it and load another.
    if (focus || !m_ADManager) return;
    m_ADManager->m_AdSdkManager->DisposeAds();
    m_ADManager->m_AdSdkManager->LoadRewardAd();
}

// Can run more than once: the record and the other managers are built anew, while the ad manager
// is kept after the first time. callback runs when the record and the managers are ready.
void UserControl::Init(const _MyDelegateFun& callback) {
    m_FunType.clear();
    m_ClickDelayManager = std::make_unique<ClickDelayManager>();
    m_CalcManager = std::make_unique<CalcManager>();
    m_CalcManager->Init();
    m_NoviceManager = std::make_unique<NoviceManager>();
    m_TCManager = std::make_unique<TCManager>();
    m_UpdataTimer = 1;
    // Writes cut short by a kill leave their temporaries; none is running before the first save.
    if (!m_ADManager) platform::Files::RemoveStaleTemporaries(FolderOf(SavePath()));
    ToolsJson::LoadReport report;
    m_SData = ToolsJson::LoadJsonFile<SavedData>(ToolsJson::savedDataName, &report);
    if (report.outcome == ToolsJson::LoadReport::Outcome::Refused) {
        // Not damaged, only out of reach: the file must not be replaced by a new game.
        std::fprintf(stderr, "%s: the save is left as it is; fix it, then start again\n", report.error.c_str());
        platform::Application::Quit(2);
        // Leaves before a new record is made and without running callback, so start-up does not go
        // on.
        return;
    }
    if (report.outcome == ToolsJson::LoadReport::Outcome::Damaged) {
        std::string kept = report.asidePath.empty() ? std::string("it could not be moved aside")
                                                    : "it is kept as " + report.asidePath;
        std::fprintf(stderr, "the save could not be read (%s); %s; a new game starts\n", report.error.c_str(),
                     kept.c_str());
        // Cuts the path down to the file name. Without a slash find_last_of gives npos, and npos +
        // 1 is 0, so the whole text is kept; an empty path gives an empty name and the shorter
        // notice.
        std::string name = report.asidePath.substr(report.asidePath.find_last_of('/') + 1);
        m_LoadNotice = name.empty() ? std::string("存档无法读取，已开始新游戏")
                                    : "存档无法读取，已开始新游戏\n副本：" + name;
    }
    if (!m_SData) {
        m_SData = std::make_unique<SavedData>();
        // Needs the new record in place, as it does nothing without one.
        SetLoginData();
    }
    // Run on loaded and new records alike, before callback or the managers below see them.
    m_SData->CheckData();
    if (!m_ADManager) {
        m_ADManager = std::make_unique<ADManager>();
        m_ADManager->Init();
    }
    StartCoroutine(LoadAdLater());
    if (callback) callback();
    if (m_NoviceManager) m_NoviceManager->Check();
    ToolsManager::ClearDownloadCache();
}

platform::Routine UserControl::LoadAdLater() {
    co_await platform::Wait(20.0f);
    // Tested again after the wait, since the object's state may have changed in those 20 seconds.
    if (!m_ADManager) co_return;
    AdSdkManager& ads = *m_ADManager->m_AdSdkManager;
    if (!ads.CheckRewardAd()) ads.LoadRewardAd();
}

// Meant to be called repeatedly. Write results and the load notice are handled on each call, while
// the rest runs once per change of m_CurrentTimer.
void UserControl::CheckUpdate() {
    CollectSaveResults();
    // The notice from Init waits here until a TipsControl exists to show it, and is cleared so
    // that it appears once.
    if (!m_LoadNotice.empty() && m_SData && TipsControl::Instance) {
        TipsControl::Instance->ShowAlart(m_LoadNotice, 5.0f);
        m_LoadNotice.clear();
    }
    if (!GameConfig::Instance) return;
    int counter = GameConfig::Instance->m_CurrentTimer;
    if (counter == m_UpdataTimer) return;
    m_UpdataTimer = counter;
    if (!m_SData) return;
    m_SData->GameTimer = AddCapped(m_SData->GameTimer, 1);
    m_SData->MagicArrayTimer = AddCapped(m_SData->MagicArrayTimer, 1);
    if (counter >= m_SavedTimer) {
        // Counted from the current value and not from the planned one, so a late save does not
        // cause several in a row: at 100 with an interval of 60 the next is due at 160.
        m_SavedTimer = counter + GameConfig::Instance->SavedInterval;
        SavePlyaerData("自动保存");
    }
    // Runs on odd counter values only, which is every second tick of a counter that rises by one.
    if (counter % 2 != 0 && m_ClickDelayManager) m_ClickDelayManager->Update();
}

// Queues the record for writing. True means that the text was handed over or is already in the
// file, not that the write succeeded; use SaveNow where that matters. The label is not used.
bool UserControl::SavePlyaerData(const std::string&) {
    if (!m_SData) return false;
    // Set before the conversion so that it is part of the text. ShowOfflineRewards measures the
    // time away from it, and two saves have the same text only if this time has not moved either.
    m_SData->LastSavedTimer = GetTime();
    std::string error;
    auto text = platform::json::ToJson(*m_SData, &error);
    if (!text) {
        ReportSaveFailure("cannot convert the save: " + error);
        return false;
    }
    // Same text as the one handed over last, and that one did not fail: the file holds it.
    if (*text == m_LastSaveText && !m_SaveFailing) return true;
    m_LastSaveText = std::move(*text);
    m_SaveTicket = platform::SaveWriter::Submit(SavePath(), m_LastSaveText);
    return true;
}

// Saves and waits for the outcome. Flush finishes the queue, and collecting the results then
// updates both values tested below. With ticket 7 handed over and just 6 confirmed the answer is
// false. An unchanged record submits nothing new and is judged by its earlier ticket.
bool UserControl::SaveNow(const std::string& label) {
    if (!SavePlyaerData(label)) return false;
    platform::SaveWriter::Flush();
    CollectSaveResults();
    return !m_SaveFailing && m_SaveDoneTicket >= m_SaveTicket;
}

void UserControl::CollectSaveResults() {
    for (auto& r : platform::SaveWriter::TakeResults()) {
        if (r.status) {
            // The maximum keeps the number from falling back, in whatever order the results come.
            m_SaveDoneTicket = std::max(m_SaveDoneTicket, r.ticket);
            m_SaveFailing = false;
        } else {
            // Reported before the flag is set, because ReportSaveFailure recognises the first
            // failure of a run by the flag still being false.
            ReportSaveFailure(r.status.error);
            m_SaveFailing = true;
        }
    }
}

void UserControl::ReportSaveFailure(const std::string& error) {
    // The first failure of a run, then at most once a minute: a full disk must not flood the log.
    double now = platform::Time::realtimeSinceStartup;
    // Failures at 10, 40 and 75 seconds are reported at 10 and 75.
    if (m_SaveFailing && now - m_SaveReportedAt < 60.0) return;
    m_SaveReportedAt = now;
    ReportProblem("save failed: " + error);
}

void UserControl::SetGameState(GameState state) {
    switch (state) {
        case GameState::ReStartGame:
            // The record is passed by value, so Restart holds an untouched copy to go back to.
            if (m_SData)
                Restart(*m_SData, false);
            else
                platform::Engine::Get().LoadScene("Main");
            break;
        case GameState::DelReStartGame: {
            // A write still queued would bring the file back.
            platform::SaveWriter::Flush();
            CollectSaveResults();
            std::string save = SavePath();
            ToolsJson::DelFile(save);
            // Copies set aside from damaged saves are deleted as well, so no older state of the
            // game stays behind.
            for (const auto& copy : platform::Files::SetAsideCopies(save)) platform::Files::Delete(copy);
            platform::Files::RemoveStaleTemporaries(FolderOf(save));
            platform::Preferences& prefs = platform::Preferences::Get();
            std::string prefsFile = prefs.file();
            prefs.DeleteAll();
            for (const auto& copy : platform::Files::SetAsideCopies(prefsFile)) platform::Files::Delete(copy);
            // The record must be gone before Quit: OnApplicationQuit saves, and with a record
            // present it would write the deleted file again.
            m_SData.reset();
            // Forgotten along with the file, since SavePlyaerData takes an equal text as proof
            // that the file holds it.
            m_LastSaveText.clear();
            platform::Application::Quit();
            break;
        }
        default:
            break;
    }
}

// The reset record is written before anything else changes: when it cannot be, the record
// goes back to before, the scene runs on and the player may try again.
bool UserControl::Restart(SavedData before, bool clearScene) {
    // Set before SaveNow so that the file carries the state; on failure the copy in before takes
    // it back too.
    m_SData->IsGameState = GameState::ReStartGame;
    if (!SaveNow("重新启动游戏")) {
        *m_SData = std::move(before);
        ReportProblem("new world not started: the save could not be written");
        if (TipsControl::Instance) TipsControl::Instance->ShowAlart(TextType::BText39, 3.0f);
        return false;
    }
    // The scene is cleared after the save has succeeded, so a failed restart leaves the running
    // game intact.
    if (clearScene && MainControl::Instance) MainControl::Instance->Clear();
    platform::Engine::Get().LoadScene("Main");
    return true;
}

void UserControl::NewWorld(ADType adType) {
    if (!m_SData) {
        if (MainControl::Instance) MainControl::Instance->Clear();
        return;
    }
    // Taken before the first change, so that a failed save can put the whole record back.
    SavedData before = *m_SData;
    m_SData->IsADType = adType;
    // MaxLayer is read ahead of Clear, which works on the same record.
    m_SData->IsLayerNum = m_SData->MaxLayer;
    m_SData->IsNewMapReward = true;
    if (m_NoviceManager) {
        m_NoviceManager->SetNovice(TaskType::S13, 0, 1);
        m_NoviceManager->SetNovice(TaskType::S14, 0, 1);
    }
    m_SData->Clear();
    Restart(std::move(before), true);
}

// Tells whether a new world may be started: the coins must cover the price, and then either
// MagicArrayNum is below 5 or MaxLayer is at least 100. So 4 at layer 3 passes, while 5 at layer
// 99 is refused. With showAlerts false it answers without any message.
bool UserControl::CheckMapView(bool showAlerts) {
    if (!m_SData || !GameConfig::Instance) return false;
    double price = GameConfig::Instance->m_NewMapCoin;
    if (m_SData->GoldenCoin < price) {
        if (showAlerts && TipsControl::Instance)
            TipsControl::Instance->ShowAlart(Def::lc->GetText(TextType::BText121, ToolsManager::NumFormat(price)), 1.5f);
        return false;
    }
    if (m_SData->MagicArrayNum < 5) return true;
    if (m_SData->MaxLayer >= 100) return true;
    if (showAlerts && TipsControl::Instance) TipsControl::Instance->ShowAlart(TextType::BText155, 1.5f);
    return false;
}

// Uses the clock of the login data when there is one, otherwise the whole seconds since start. The
// result goes into LastSavedTimer and GetDay.
int64_t UserControl::GetTime() const {
    const CheckAntiInfo* info = LoginControl::Instance ? LoginControl::Instance->m_CheckAntiInfo.get() : nullptr;
    return info ? info->GetTime() : static_cast<int64_t>(platform::Time::realtimeSinceStartup);
}

int UserControl::GetDay() const { return ToolsManager::GetDay(GetTime()); }

// Runs a calculation at once for a delay of 0 or less, otherwise in a coroutine. Each delayed run
// gets its own id, and m_PendingCalc holds the newest.
void UserControl::CalcStartCoroutine(CalcType type, float delay) {
    if (delay <= 0.0f) {
        if (m_CalcManager) m_CalcManager->Calc(type);
        ++m_CalcRuns;
        return;
    }
    int id = ++m_CalcSeq;
    m_PendingCalc = id;
    StartCoroutine(CalcAfter(type, delay, id));
}

platform::Routine UserControl::CalcAfter(CalcType type, float delay, int id) {
    co_await platform::Wait(delay);
    if (m_CalcManager) m_CalcManager->Calc(type);
    ++m_CalcRuns;
    // Just the newest run clears the mark: with 3 and 4 waiting, the end of 3 leaves m_PendingCalc
    // at 4. The older run still calculates and counts.
    if (m_PendingCalc == id) m_PendingCalc = 0;
}

void UserControl::SetLoginData() {
    if (!m_SData || !LoginControl::Instance) return;
    m_SData->OpenID = LoginControl::Instance->OpenID;
    // The name is stored as Base64, so it must be read through GetName, which decodes it.
    m_SData->Name = Base64Encode(LoginControl::Instance->UserName);
}

std::string UserControl::GetOpenID() const { return m_SData ? m_SData->OpenID : ""; }
std::string UserControl::GetName() const { return m_SData ? Base64Decode(m_SData->Name) : ""; }

std::string UserControl::GetSignInUrl() const {
    const CheckAntiInfo* info = LoginControl::Instance ? LoginControl::Instance->m_CheckAntiInfo.get() : nullptr;
    return info ? info->SignInUrl : "";
}

TaskData* UserControl::GetNoviceStep(TaskType type) {
    if (!m_SData) return nullptr;
    auto it = m_SData->NoviceStep.find(type);
    // The map's iterators give read-only access to the entry, so value() is needed for a pointer
    // that can be written through. It points into the record and must not be kept once the map or
    // the record is replaced.
    return it == m_SData->NoviceStep.end() ? nullptr : &it.value();
}

void UserControl::SetNoviceStep(TaskType type, InfoState state) {
    // A type without an entry is ignored; no entry is created for it.
    if (TaskData* d = GetNoviceStep(type)) d->S = state;
}

void UserControl::SetFunType(FunType type, platform::GameObject* obj) {
    // The first object registered for a type stays until Init clears the map; later calls for that
    // type change nothing.
    if (!m_FunType.count(type)) m_FunType[type] = platform::Handle<platform::GameObject>(obj);
}

platform::GameObject* UserControl::GetFunType(FunType type) const {
    auto it = m_FunType.find(type);
    return it == m_FunType.end() ? nullptr : it->second.get();
}

bool UserControl::CheckClickDelayManager(const std::string& key, int ticks) {
    return m_ClickDelayManager ? m_ClickDelayManager->Check(key, ticks) : false;
}

InfoState UserControl::GetFetterDatasByID(int id) const {
    if (!m_SData) return InfoState::N;
    auto it = m_SData->FetterDatas.find(id);
    // An id without an entry reads as InfoState::N, the same answer as with no record.
    return it == m_SData->FetterDatas.end() ? InfoState::N : it->second;
}

// Counts over all achievement types the rows whose T equals RewardType::E; it is worked out on
// each call and not stored.
int UserControl::GetAchievementDatasCount() const {
    if (!m_SData) return 0;
    int n = 0;
    for (const auto& [type, rows] : m_SData->AchievementDatas)
        for (const auto& [id, data] : rows)
            if (data.T == RewardType::E) ++n;
    return n;
}
