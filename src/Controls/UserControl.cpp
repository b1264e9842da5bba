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
#include <cstdio>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Preferences.h"

VG_REGISTER_COMPONENT(UserControl);

namespace {

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const std::string& in) {
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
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
        if (!p || !ch) return "";
        buf = (buf << 6) | static_cast<unsigned>(p - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buf >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace

UserControl::UserControl() = default;

UserControl::~UserControl() {
    if (Instance == this) Instance = nullptr;
}

void UserControl::Awake() {
    Instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void UserControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UserControl::OnApplicationQuit() { SavePlyaerData("退出游戏"); }

void UserControl::OnApplicationFocus(bool focus) {
    // The video held may not survive the pause: drop it and load another.
    if (focus || !m_ADManager) return;
    m_ADManager->m_AdSdkManager->DisposeAds();
    m_ADManager->m_AdSdkManager->LoadRewardAd();
}

void UserControl::Init(const _MyDelegateFun& callback) {
    m_FunType.clear();
    m_ClickDelayManager = std::make_unique<ClickDelayManager>();
    m_CalcManager = std::make_unique<CalcManager>();
    m_CalcManager->Init();
    m_NoviceManager = std::make_unique<NoviceManager>();
    m_TCManager = std::make_unique<TCManager>();
    m_UpdataTimer = 1;
    m_SData = ToolsJson::LoadJsonFile<SavedData>(ToolsJson::savedDataName);
    if (!m_SData) {
        m_SData = std::make_unique<SavedData>();
        SetLoginData();
    }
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
    if (!m_ADManager) co_return;
    AdSdkManager& ads = *m_ADManager->m_AdSdkManager;
    if (!ads.CheckRewardAd()) ads.LoadRewardAd();
}

void UserControl::CheckUpdate() {
    if (!GameConfig::Instance) return;
    int counter = GameConfig::Instance->m_CurrentTimer;
    if (counter == m_UpdataTimer) return;
    m_UpdataTimer = counter;
    if (!m_SData) return;
    m_SData->GameTimer += 1;
    m_SData->MagicArrayTimer += 1;
    if (counter >= m_SavedTimer) {
        m_SavedTimer = counter + GameConfig::Instance->SavedInterval;
        SavePlyaerData("自动保存");
    }
    if (counter % 2 != 0 && m_ClickDelayManager) m_ClickDelayManager->Update();
}

bool UserControl::SavePlyaerData(const std::string&) {
    if (!m_SData) return false;
    m_SData->LastSavedTimer = GetTime();
    platform::FileStatus status = ToolsJson::SaveJsonFile(m_SData.get(), ToolsJson::savedDataName);
    if (!status) {
        // The old file stays; say so once, not at every tick.
        // Straight to stderr: the engine log is switched off at start-up.
        if (!m_SaveErrorLogged) std::fprintf(stderr, "save failed: %s\n", status.error.c_str());
        m_SaveErrorLogged = true;
        return false;
    }
    m_SaveErrorLogged = false;
    return true;
}

void UserControl::SetGameState(GameState state) {
    switch (state) {
        case GameState::ReStartGame:
            if (m_SData) m_SData->IsGameState = GameState::ReStartGame;
            SavePlyaerData("重新启动游戏");
            platform::Engine::Get().LoadScene("Main");
            break;
        case GameState::DelReStartGame:
            ToolsJson::DelFile(ToolsJson::GetFullPath() + ToolsJson::savedDataName);
            platform::Preferences::Get().DeleteAll();
            m_SData.reset();
            platform::Application::Quit();
            break;
        default:
            break;
    }
}

void UserControl::NewWorld(ADType adType) {
    if (MainControl::Instance) MainControl::Instance->Clear();
    if (!m_SData) return;
    m_SData->IsADType = adType;
    m_SData->IsLayerNum = m_SData->MaxLayer;
    if (m_NoviceManager) {
        m_NoviceManager->SetNovice(TaskType::S13, 0, 1);
        m_NoviceManager->SetNovice(TaskType::S14, 0, 1);
    }
    m_SData->Clear();
    SetGameState(GameState::ReStartGame);
}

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

int64_t UserControl::GetTime() const {
    const CheckAntiInfo* info = LoginControl::Instance ? LoginControl::Instance->m_CheckAntiInfo.get() : nullptr;
    return info ? info->GetTime() : static_cast<int64_t>(platform::Time::realtimeSinceStartup);
}

int UserControl::GetDay() const { return ToolsManager::GetDay(GetTime()); }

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
    if (m_PendingCalc == id) m_PendingCalc = 0;
}

void UserControl::SetLoginData() {
    if (!m_SData || !LoginControl::Instance) return;
    m_SData->OpenID = LoginControl::Instance->OpenID;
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
    return it == m_SData->NoviceStep.end() ? nullptr : &it.value();
}

void UserControl::SetNoviceStep(TaskType type, InfoState state) {
    if (TaskData* d = GetNoviceStep(type)) d->S = state;
}

void UserControl::SetFunType(FunType type, platform::GameObject* obj) {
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
    return it == m_SData->FetterDatas.end() ? InfoState::N : it->second;
}

int UserControl::GetAchievementDatasCount() const {
    if (!m_SData) return 0;
    int n = 0;
    for (const auto& [type, rows] : m_SData->AchievementDatas)
        for (const auto& [id, data] : rows)
            if (data.T == RewardType::E) ++n;
    return n;
}
