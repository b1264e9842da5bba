/*
 * Takes the player from the start-up request to the "StartGame" scene. Awake sends the request; a
 * good reply leads through Init to StartLogin, which sets up the store SDK and then asks for the
 * compliance check. OnCompliance either loads the scene or shows the retry button, and a retry
 * repeats only the compliance check. A failed request, an undecodable reply or a refused SDK setup
 * ends the chain with a status text.
 */
#include "Controls/LoginControl.h"

#include "platform/engine/LayoutSchema.h"
#include <cstdio>

#include "Common/MyResources.h"
#include "Common/ToolsJson.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Common/UtilsManager.h"
#include "Datas/AppInfo.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/engine/Registry.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/services/Preferences.h"
#include "platform/services/Settings.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(LoginControl);

LoginControl::LoginControl() : m_CheckAntiInfo(std::make_unique<CheckAntiInfo>()) {}

LoginControl::~LoginControl() {
    // Clears the pointer only if it is still this object's, so a newer login screen is not
    // unregistered by an older one.
    if (Instance == this) Instance = nullptr;
}

void LoginControl::ReadLayout(const nlohmann::json& p) { m_EnableLog = p.value("m_EnableLog", false); }

void LoginControl::SetStatus(const std::string& text) {
    if (m_Text) m_Text->text = text;
}

void LoginControl::Awake() {
    Instance = this;
    // Keeps this object alive across the scene load, so SDK callbacks arriving afterwards still
    // find it.
    platform::DontDestroyOnLoad(gameObject());
    m_ButtonPlay = RefObject("m_ButtonPlay");
    m_Text = Ref<platform::Text>("m_Text");
    if (m_ButtonPlay)
        ToolsListener::OnClickAddListener(m_ButtonPlay->transform(), [this] { OnButtonPlay(); },
                                          AudioClipType::DefaultButton);
    if (m_ButtonPlay) m_ButtonPlay->SetActive(false);
    SetStatus("");
    // The reply may come after the component is gone; the handle then reads as null and the result
    // is dropped.
    platform::Handle<LoginControl> self(this);
    std::string url = ToolsManager::FormatText(AppInfo::CHECK_ANTI_URL, {ToolsManager::EscapeUrlValue(platform::Application::version)});
    StartCoroutine(ToolsManager::GetRequest(
        url,
        [self, url](bool ret, const std::string& str, int value) {
            // The screen keeps its short texts; the address and the reason go to stderr.
            if (!ret) std::fprintf(stderr, "start-up check %s failed: %s\n", url.c_str(), str.c_str());
            if (self) self->CallGetCheckAnti(ret, str, value);
        },
        0));
}

void LoginControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LoginControl::CallGetCheckAnti(bool ret, const std::string& str, int) {
    if (!ret) {
        SetStatus("请检查网络设置");
        return;
    }
    std::string error;
    // The previous info is replaced even on failure, so m_CheckAntiInfo must be tested for null
    // after a bad reply.
    m_CheckAntiInfo = platform::json::FromJson<CheckAntiInfo>(str, &error);
    if (!m_CheckAntiInfo) {
        std::fprintf(stderr, "start-up check: the reply does not decode (%s)\n", error.c_str());
        SetStatus("数据初始化失败");
        return;
    }
    // Stores when the reply arrived, in whole seconds since start: 12.7 becomes 12.
    m_CheckAntiInfo->RunTimer = static_cast<int64_t>(platform::Time::realtimeSinceStartup);
    Init();
}

void LoginControl::Init() {
    // Set before StartLogin, which passes OpenID to analytics and, through the coroutine, to the
    // compliance check.
    OpenID = UtilsManager::GetGUID();
    UserName = AppInfo::APP_NAME;
    StartLogin();
}

void LoginControl::StartLogin() {
    if (m_ButtonPlay) m_ButtonPlay->SetActive(false);
    const platform::Settings& s = platform::Settings::Get();
    platform::StoreSdk::Options o;
    o.clientId = s.storeClientId;
    o.clientToken = s.storeClientToken;
    o.channel = s.storeChannel;
    o.gameVersion = platform::Application::version;
    o.enableLog = m_EnableLog;
    platform::StoreSdk& sdk = platform::StoreSdk::Get();
    if (!sdk.Init(o)) {
        // No check could ever answer: say so instead of waiting for good.
        std::fprintf(stderr, "store SDK not initialised: the storeClientId or storeClientToken setting is empty\n");
        SetStatus("数据初始化失败");
        return;
    }
    platform::Handle<LoginControl> self(this);
    // Registered before the check is started, so its answer cannot arrive without a receiver.
    sdk.SetComplianceCallback([self](int code, const std::string& message) {
        if (self) self->OnCompliance(code, message);
    });
    StartCoroutine(StartComplianceLater());
    sdk.SetAnalyticsUserId(OpenID);
}

platform::Routine LoginControl::StartComplianceLater() {
    // Both the first check and each retry pass through this 0.2 s pause, so StartCompliance never
    // runs inside the caller's own call.
    co_await platform::Wait(0.2f);
    platform::StoreSdk::Get().StartCompliance(OpenID);
}

void LoginControl::OnButtonPlay() {
    // Hidden at once, so repeated taps cannot start several checks.
    if (m_ButtonPlay) m_ButtonPlay->SetActive(false);
    SetStatus("");
    StartCoroutine(StartComplianceLater());
}

void LoginControl::OnCompliance(int code, const std::string& message) {
    if (code == platform::StoreSdk::kCodeRetry) {
        // A late retry code after a pass must not bring the button back once the game scene is
        // loading.
        if (m_StartGameLoaded) return;
        // The store's own words on what is missing, next to the retry button.
        SetStatus(message);
        if (m_ButtonPlay) m_ButtonPlay->SetActive(true);
    } else if (code == platform::StoreSdk::kCodePassed) {
        if (m_StartGameLoaded) return;
        // Set before the load, so a repeated pass code cannot load the scene twice. Codes other
        // than these two change nothing.
        m_StartGameLoaded = true;
        MyResources::LoadScene("StartGame");
        platform::Preferences::Get().SetString("LoginState", "LoginOK");
    }
}

void LoginControl::Exit() { platform::StoreSdk::Get().ExitCompliance(); }

void LoginControl::AddADEvent(int, int) {}

void LoginControl::DescribeLayout(platform::LayoutSchema& s) const {
    s.Bool("m_EnableLog").Ref("m_ButtonPlay").Ref<platform::Text>("m_Text");
}
