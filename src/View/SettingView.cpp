#include "View/SettingView.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Common/ToolsJson.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/AudioSourceControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/AppInfo.h"
#include "Datas/Def.h"
#include "Datas/RetInfoSubmitCheck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

VG_REGISTER_COMPONENT(SettingView);

namespace {

platform::Transform* TransformOf(platform::GameObject* root, const char* path) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->transform() : nullptr;
}

void SetText(platform::GameObject* root, const char* path, const std::string& s) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    if (auto* t = o ? o->GetComponent<platform::Text>() : nullptr) t->text = s;
}

void Alert(TextType type) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(type, 1.5f);
}

void ResetAudio() {
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->ResetAudioSourceState();
}

SavedData* Data() { return UserControl::Instance ? UserControl::Instance->GetSData() : nullptr; }

// The length of the white-space character at s[i] (UTF-8), 0 when there is none.
size_t SpaceAt(const std::string& s, size_t i) {
    static const char* const kSpaces[] = {"\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80",
                                          "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
                                          "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
                                          "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9",
                                          "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    for (const char* sp : kSpaces) {
        std::string_view v(sp);
        if (s.compare(i, v.size(), v) == 0) return v.size();
    }
    return 0;
}

// The whole text as a number of type T; false for anything else.
template <class T>
bool ParseWhole(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

void Reject(const RetInfoSubmitCheck& r, const char* why) {
    std::fprintf(stderr, "gift code reply not granted (%s): type '%s', id '%s', value '%s'\n", why,
                 r.type.c_str(), r.id.c_str(), r.value.c_str());
}

}  // namespace

void SettingView::Start() { Setup(); }

void SettingView::Show(bool active) {
    Setup();
    SetShown(active);
}

void SettingView::OnClose() { CloseTab(FunType::ButtonSetting); }

void SettingView::Setup() {
    if (m_Setup) return;
    m_Setup = true;
    StartTab([this] { OnClose(); });
    platform::GameObject* view = m_View.get();
    SavedData* d = Data();
    if (!view) return;
    platform::GameObject* c = view->Find("Scroll View/Viewport/Content");
    m_Content = c;
    SetText(view, "Title/Text", Def::lc->GetText(TextType::BText6));
    if (!c) return;

    m_Information = c->Find("Information");
    SetText(c, "Information/Text", Def::lc->GetText(TextType::BText53));
    ToolsListener::OnClickAddListener(
        TransformOf(c, "Information"), [this] { CallbackInformation(); }, AudioClipType::DefaultButton);

    if (platform::GameObject* v = c->Find("Volume/Slider")) m_Volume = v->GetComponent<platform::Slider>();
    if (m_Volume) {
        m_Volume->onValueChanged.RemoveAllListeners();
        m_Volume->onValueChanged.AddListener([](float value) {
            if (SavedData* s = Data()) {
                // Rounded: cutting 0.53f x 100 toward zero would lose a point at every start.
                s->SVolume = platform::Slider::ToPercent(value);
                ResetAudio();
            }
        });
        if (d) m_Volume->SetValue(static_cast<float>(d->SVolume) / 100.0f);
    }

    m_AllSounds = c->Find("AllSounds/ToggleOnOff");
    m_AllMusic = c->Find("AllMusic/ToggleOnOff");
    m_BossEff = c->Find("BossEff/ToggleOnOff");
    ToolsListener::OnClickAddListener(
        TransformOf(c, "AllSounds/ToggleOnOff"), [this] { CallbackAllSounds(); },
        AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(c, "AllMusic/ToggleOnOff"), [this] { CallbackAllMusic(); }, AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(c, "BossEff/ToggleOnOff"), [this] { CallbackBossEff(); }, AudioClipType::DefaultButton);
    if (d) {
        SetSwitch(m_AllSounds.get(), d->SSound);
        SetSwitch(m_AllMusic.get(), d->SMusic);
        SetSwitch(m_BossEff.get(), d->SBoss);
    }

    // Radio buttons are set before they are bound, so building the tab runs no handler.
    m_FpsUnits = c->Find("FpsUnits/RadioButtonHolder");
    m_NumericalUnits = c->Find("NumericalUnits/RadioButtonHolder");
    auto radio = [](platform::GameObject* holder, int i) -> platform::Toggle* {
        platform::GameObject* o = holder ? holder->Find(i == 0 ? "RadioButton0" : "RadioButton1") : nullptr;
        return o ? o->GetComponent<platform::Toggle>() : nullptr;
    };
    if (d) {
        if (platform::Toggle* t = radio(m_FpsUnits.get(), d->SFpsUnits == 1 ? 1 : 0)) t->SetIsOn(true);
        CallbackFpsUnits(d->SFpsUnits);
        if (platform::Toggle* t = radio(m_NumericalUnits.get(), d->SNumericalUnits != 0 ? 1 : 0))
            t->SetIsOn(true);
    }
    for (int i = 0; i < 2; ++i) {
        if (platform::Toggle* t = radio(m_FpsUnits.get(), i))
            ToolsListener::OnClickToggleAddListener(
                t->transform(), [this](int v) { CallbackFpsUnits(v); }, i, AudioClipType::DefaultButton);
        if (platform::Toggle* t = radio(m_NumericalUnits.get(), i))
            ToolsListener::OnClickToggleAddListener(
                t->transform(), [this](int v) { CallbackNumericalUnits(v); }, i,
                AudioClipType::DefaultButton);
    }

    ToolsListener::OnClickAddListener(
        TransformOf(c, "ButtonDel/Button"), [this] { CallbackButtonDel(); }, AudioClipType::DefaultButton);

    SetText(c, "Volume/Text", Def::lc->GetText(TextType::BText14));
    SetText(c, "AllSounds/Text", Def::lc->GetText(TextType::BText15));
    SetText(c, "AllMusic/Text", Def::lc->GetText(TextType::BText16));
    SetText(c, "NumericalUnits/Text", Def::lc->GetText(TextType::BText17));
    SetText(c, "NumericalUnits/RadioButtonHolder/RadioButton0/Text", Def::lc->GetText(TextType::BText18));
    SetText(c, "NumericalUnits/RadioButtonHolder/RadioButton1/Text", Def::lc->GetText(TextType::BText19));
    SetText(c, "Language/Text", Def::lc->GetText(TextType::BText20));

    ToolsListener::OnClickAddListener(
        TransformOf(c, "CDK/InputField/ButtonCheck"), [this] { CDK(); }, AudioClipType::DefaultButton);
    // Shown whatever the review version of the start-up check says.
    if (platform::GameObject* cdk = c->Find("CDK")) cdk->SetActive(true);

    ResetAudio();
    SetText(view, "Version", Def::lc->GetText(TextType::Version, platform::Application::version));
    if (platform::GameObject* gm = c->Find("GM")) gm->SetActive(false);

    // Answers that never came are asked for again.
    if (d) {
        std::vector<std::string> pending = d->CDKPending;
        for (const std::string& code : pending) Send(code, true);
    }
}

void SettingView::SetSwitch(platform::GameObject* row, int value) {
    if (!row) return;
    if (platform::GameObject* on = row->Find("ToggleOn")) on->SetActive(value == 0);
    if (platform::GameObject* off = row->Find("ToggleOff")) off->SetActive(value != 0);
}

void SettingView::FlipSwitch(int& field, platform::GameObject* row, bool audio) {
    field = field == 0 ? 1 : 0;
    SetSwitch(row, field);
    if (audio) ResetAudio();
}

void SettingView::CallbackAllSounds() {
    if (SavedData* d = Data()) FlipSwitch(d->SSound, m_AllSounds.get(), true);
}

void SettingView::CallbackAllMusic() {
    if (SavedData* d = Data()) FlipSwitch(d->SMusic, m_AllMusic.get(), true);
}

void SettingView::CallbackBossEff() {
    if (SavedData* d = Data()) FlipSwitch(d->SBoss, m_BossEff.get(), false);
}

void SettingView::CallbackFpsUnits(int v) {
    if (SavedData* d = Data()) d->SFpsUnits = v;
    platform::Application::targetFrameRate = v == 1 ? 30 : 45;
}

void SettingView::CallbackNumericalUnits(int v) {
    if (SavedData* d = Data()) d->SNumericalUnits = v;
}

void SettingView::CallbackInformation() {
    platform::GameObject* o = m_Information ? m_Information->Find("Text") : nullptr;
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    UserControl* u = UserControl::Instance;
    if (!t) return;
    const std::string caption = Def::lc->GetText(TextType::BText53);
    if (t->text == caption && u)
        t->text = u->GetName() + "\n" + u->GetOpenID();
    else
        t->text = caption;
}

void SettingView::CallbackButtonDel() {
    if (TipsControl::Instance) TipsControl::Instance->ShowPopupDel([this](CallbackType r) { DelGame(r); });
}

void SettingView::DelGame(CallbackType result) {
    if (result == CallbackType::Cancel) return;
    if (UserControl::Instance) UserControl::Instance->SetGameState(GameState::DelReStartGame);
}

std::string SettingView::CleanCode(const std::string& typed) {
    size_t b = 0;
    while (b < typed.size()) {
        size_t n = SpaceAt(typed, b);
        if (!n) break;
        b += n;
    }
    // The end: the last white-space character that closes the text, one at a time.
    size_t e = typed.size();
    for (bool more = true; more && e > b;) {
        more = false;
        for (size_t len = 1; len <= 3 && len <= e - b; ++len)
            if (SpaceAt(typed, e - len) == len) {
                e -= len;
                more = true;
                break;
            }
    }
    std::string s = typed.substr(b, e - b);
    const std::string zwsp = "\xE2\x80\x8B";
    for (size_t at; (at = s.find(zwsp)) != std::string::npos;) s.erase(at, zwsp.size());
    return s;
}

void SettingView::CDK() {
    UserControl* u = UserControl::Instance;
    if (!u || u->CheckClickDelayManager("CDK", 3)) return;
    platform::GameObject* c = m_Content.get();
    platform::GameObject* f = c ? c->Find("CDK/InputField") : nullptr;
    auto* field = f ? f->GetComponent<platform::InputField>() : nullptr;
    if (!field) return;
    std::string code = CleanCode(field->text);
    if (!code.empty()) GetSubmitCheck(code);
}

void SettingView::GetSubmitCheck(const std::string& code) {
    UserControl* u = UserControl::Instance;
    SavedData* d = Data();
    if (!u || !d || InFlight(code)) return;
    auto& pending = d->CDKPending;
    bool wasPending = std::find(pending.begin(), pending.end(), code) != pending.end();
    if (!wasPending) {
        // On disk before it leaves: a counted redemption whose answer is lost is asked for again.
        pending.push_back(code);
        if (!u->SaveNow("CDK")) {
            pending.pop_back();
            Alert(TextType::BText39);
            return;
        }
    }
    Send(code, wasPending);
}

void SettingView::Send(const std::string& code, bool wasPending) {
    if (InFlight(code)) return;
    m_InFlight.insert(code);
    std::string url = ToolsManager::GetUrl(AppInfo::SUBMIT_CHECK_URL, code);
    StartCoroutine(ToolsManager::GetRequest(
        url,
        [this, code, wasPending](bool ok, const std::string& body, int) {
            CallGetSubmitCheckUrl(ok, body, code, wasPending);
        },
        0));
}

void SettingView::CallGetSubmitCheckUrl(bool ok, const std::string& body, const std::string& code,
                                        bool wasPending) {
    m_InFlight.erase(code);
    // A failed or unreadable answer leaves the code pending.
    if (!ok) return;
    std::unique_ptr<RetInfoSubmitCheck> r =
        body.empty() ? nullptr : ToolsJson::JsonDecode<RetInfoSubmitCheck>(body);
    if (!r) {
        Alert(TextType::BText36);
        return;
    }
    // Answered: the code leaves the list in the step that grants.
    if (SavedData* d = Data()) std::erase(d->CDKPending, code);
    if (r->ret == "OK") {
        GrantReward(*r);
    } else if (r->ret == "submit_check_user_ok") {
        // Counted by the server for a request whose answer never came: pay it now.
        if (wasPending)
            GrantReward(*r);
        else
            Alert(TextType::BText37);
    } else if (r->ret == "submit_check_not") {
        Alert(TextType::BText36);
    } else if (r->ret == "submit_check_user_times") {
        Alert(TextType::BText38);
    } else {
        Alert(TextType::BText39);
    }
    if (UserControl::Instance) UserControl::Instance->SavePlyaerData("CDK");
}

bool SettingView::GrantReward(const RetInfoSubmitCheck& r) {
    UserControl* u = UserControl::Instance;
    SavedData* d = Data();
    GameConfig* g = GameConfig::Instance;
    if (!u || !d || !g) return false;
    int32_t id = 0;
    double value = 0;
    if (!ParseWhole(r.id, id)) return Reject(r, "id"), false;
    if (!ParseWhole(r.value, value) || !std::isfinite(value) || !(value > 0))
        return Reject(r, "value"), false;
    RewardType kind;
    double amount = value;
    if (r.type == "Coin") {
        double coins = g->GetRewardGoldenCoin(value);
        if (!std::isfinite(coins) || !(coins > 0)) return Reject(r, "coins"), false;
        kind = RewardType::GC;
    } else if (r.type == "GoldenIngot" || r.type == "Ruby") {
        const bool ingots = r.type == "GoldenIngot";
        const int held = ingots ? std::max(d->GoldenIngot, d->RGoldenIngot) : std::max(d->Ruby, d->RRuby);
        const double whole = std::trunc(value);
        if (whole < 1 || whole > static_cast<double>(INT_MAX) - std::max(0, held))
            return Reject(r, "amount"), false;
        kind = ingots ? RewardType::GI : RewardType::R;
        amount = whole;
    } else if (r.type == "Item") {
        if (value != std::trunc(value) || value > INT_MAX ||
            !g->m_ItemConfig.GetItemInfos(static_cast<int>(value)))
            return Reject(r, "item"), false;
        kind = RewardType::I;
    } else {
        return Reject(r, "type"), false;
    }
    return u->ReceiveRewards(kind, 0, amount, ADType::Empty, true);
}
