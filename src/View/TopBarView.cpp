/*
 * Keeps the bar's labels in step with the saved data, the dungeon's counts and the bonus
 * calculation. Awake has to run first: it looks up the labels and hides the skill lines, and Start
 * then writes the figures and the fixed captions. Nothing here polls after that; a refresh reads
 * its source anew and writes the label at once, and when the source is absent it keeps the old
 * text or shows a default. The tutorial banner works apart from the rest and is looked up on first
 * use.
 */
#include "View/TopBarView.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/DungeonControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/CalcManager.h"
#include "Managers/NoviceManager.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(TopBarView);

namespace {

// Both ends are included. Awake and RefreshGridText walk the same range, so a new id needs a child
// line under "GridText" and, unless the config's wording will do, a case in the switch of
// RefreshGridText.
constexpr int kFirstSkill = 2020001;
constexpr int kLastSkill = 2020005;

void Set(const platform::Handle<platform::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// Null while there is no UserControl; callers test the result and leave their label as it is.
SavedData* Data() { return UserControl::Instance ? UserControl::Instance->GetSData() : nullptr; }
CalcManager* Calc() { return UserControl::Instance ? UserControl::Instance->GetCalcManager() : nullptr; }

// The three bonus lines of a currency: hit points, attack, coins, as percents above 1.
template <class Get>
std::string Attrs(Get get, EffectType hp, EffectType atk, EffectType coin) {
    // The getter returns a multiplier: 1.25 becomes (1.25 - 1) * 100 = 25, and 1.0, meaning no
    // bonus, becomes 0.
    auto pct = [&](EffectType t) { return ToolsManager::NumFormat((get(t) - 1) * 100); };
    return Def::lc->GetText(TextType::BText12, pct(hp), pct(atk), pct(coin));
}

}  // namespace

void TopBarView::Awake() {
    platform::GameObject* go = gameObject();
    // Yields an empty handle when the child or its Text component is missing, which Set later
    // skips.
    auto text = [go](const char* name) {
        platform::GameObject* o = go->Find(name);
        return platform::Handle<platform::Text>(o ? o->GetComponent<platform::Text>() : nullptr);
    };
    m_GoldenCoinText = text("GoldenCoinText");
    m_GoldenIngotText = text("GoldenIngotText");
    m_GoldenIngotAttrs = text("GoldenIngotAttrs");
    m_RubyText = text("RubyText");
    m_RubyAttrs = text("RubyAttrs");
    m_WarriorText = text("WarriorText");
    m_WarriorTextNum = text("WarriorTextNum");
    m_SoldierText = text("SoldierText");
    m_SoldierTextNum = text("SoldierTextNum");
    m_MaxLayerText = text("MaxLayerText");
    m_MaxLayerTextNum = text("MaxLayerTextNum");
    m_SealText = text("SealText");
    m_SealTextNum = text("SealTextNum");
    m_CallText = text("CallText");
    m_CallTextNum = text("CallTextNum");

    // Function buttons for the tutorial's pointers; they do nothing when tapped.
    if (UserControl::Instance)
        for (FunType t : {FunType::ButtonGoldenCoin, FunType::ButtonRuby, FunType::ButtonGoldenIngot,
                          FunType::ButtonCharacter, FunType::ButtonMaxLayer})
            if (platform::GameObject* b = go->Find(ToString(t))) UserControl::Instance->SetFunType(t, b);

    // A missing line leaves that skill out instead of stopping the bar.
    for (int id = kFirstSkill; id <= kLastSkill; ++id)
        if (platform::GameObject* line = go->Find("GridText/" + std::to_string(id))) {
            // Only the lines that were found get a key. They start hidden, and RefreshGridText
            // shows those whose skill is still running.
            m_GridTextDic[id] = platform::Handle<platform::GameObject>(line);
            line->SetActive(false);
        }
}

void TopBarView::Start() {
    // Relies on the handles from Awake, and on Def::lc being set for the captions further down.
    // The skill lines are not refreshed here, so they stay hidden until RefreshGridText is called.
    RefreshGoldenCoin(0);
    RefreshRuby();
    RefreshGoldenIngot();
    RefreshWarrior();
    RefreshSoldier();
    RefreshCall();
    RefreshMaxLayer();
    RefreshSeal();
    Set(m_WarriorText, Def::lc->GetText(TextType::BText57));
    Set(m_SoldierText, Def::lc->GetText(TextType::BText58));
    Set(m_CallText, Def::lc->GetText(TextType::BText93));
    Set(m_MaxLayerText, Def::lc->GetText(TextType::BText59));
    Set(m_SealText, Def::lc->GetText(TextType::BText60));
}

void TopBarView::RefreshGoldenCoin(double) {
    if (SavedData* d = Data()) Set(m_GoldenCoinText, ToolsManager::NumFormat(d->GoldenCoin));
}

void TopBarView::RefreshRuby() {
    if (!UserControl::Instance || !Data()) return;
    Set(m_RubyText, ToolsManager::NumFormat(UserControl::Instance->GetRuby()));
    // The manager may be absent while the balance is already readable; the getter then answers
    // 1.0, so the three bonuses read as 0 percent.
    const CalcManager* c = Calc();
    Set(m_RubyAttrs, Attrs([c](EffectType t) { return c ? c->GetRubyValue(t) : 1.0; }, EffectType::EP43,
                           EffectType::EP42, EffectType::EP44));
}

void TopBarView::RefreshGoldenIngot() {
    if (!UserControl::Instance || !Data()) return;
    Set(m_GoldenIngotText, ToolsManager::NumFormat(UserControl::Instance->GetGoldenIngot()));
    const CalcManager* c = Calc();
    Set(m_GoldenIngotAttrs, Attrs([c](EffectType t) { return c ? c->GetGoldenIngotValue(t) : 1.0; },
                                  EffectType::EP26, EffectType::EP25, EffectType::EP27));
}

void TopBarView::RefreshWarrior() {
    if (!m_WarriorTextNum || !UserControl::Instance) return;
    // Without a dungeon the count is 0 while the maximum still comes from the user, so a maximum
    // of 5 reads "0/5".
    const int n = DungeonControl::Instance ? DungeonControl::Instance->m_WarriorNum : 0;
    Set(m_WarriorTextNum, std::to_string(n) + "/" + std::to_string(UserControl::Instance->GetMaxWarrior()));
}

void TopBarView::RefreshSoldier() {
    if (!m_SoldierTextNum || !UserControl::Instance) return;
    const int n = DungeonControl::Instance ? DungeonControl::Instance->m_SoldierNum : 0;
    Set(m_SoldierTextNum, std::to_string(n) + "/" + std::to_string(UserControl::Instance->GetMaxSoldier()));
}

void TopBarView::RefreshCall() {
    // Unlike the two counts above this has no maximum, so it needs no UserControl and shows "0"
    // when there is no dungeon.
    Set(m_CallTextNum, std::to_string(DungeonControl::Instance ? DungeonControl::Instance->m_CallNum : 0));
}

void TopBarView::RefreshMaxLayer() {
    if (SavedData* d = Data()) Set(m_MaxLayerTextNum, ToolsManager::NumFormat(d->MaxLayer));
}

void TopBarView::RefreshSeal() {
    if (UserControl::Instance) Set(m_SealTextNum, std::to_string(UserControl::Instance->GetSealNum()));
}

std::string TopBarView::PlainNumber(double v) {
    // Infinity and NaN have no decimal digits to print, so their text is left to the shared
    // formatter.
    if (!std::isfinite(v)) return ToolsManager::DoubleToString(v);
    // Fifteen significant digits, so that 1 + 0.12 x 3 reads 1.36, never in exponent form.
    char buf[400];
    // %g drops trailing zeros, so 2.0 gives "2". It switches to an exponent for very large or very
    // small values: 1e15 gives "1e+15", which the check for 'e' catches.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    if (!std::strchr(buf, 'e')) return buf;
    // Fixed form writes the digits out, so 1e15 becomes "1000000000000000". The largest double
    // needs 309 digits, which the buffer holds. to_chars adds no terminating zero, hence the
    // string is built from the buffer's start and res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : ToolsManager::DoubleToString(v);
}

void TopBarView::RefreshGridText() {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    if (!u || !g || !u->GetSData()) return;
    // Read once, so that all the lines are judged against the same moment.
    const int64_t now = u->GetTime();
    for (int id = kFirstSkill; id <= kLastSkill; ++id) {
        const BuildingData* data = u->GetBuildingDatas(id);
        const BuildingInfo* info = g->m_BuildingConfig.GetBuildingInfo(id);
        auto it = m_GridTextDic.find(id);
        // A skill without data, config, current level or a line is passed over, and its line keeps
        // whatever state it had.
        if (!data || !info || !g->m_BuildingConfig.GetCurrentLevel(id) || it == m_GridTextDic.end() ||
            !it->second)
            continue;
        platform::GameObject* line = it->second.get();
        // At least one whole unit of time must remain: with now at 100, an end of 101 still shows
        // the line and an end of 100 hides it.
        if (data->t2 - now < 1) {
            line->SetActive(false);
            continue;
        }
        line->SetActive(true);
        // Without the manager the multiplier falls back to 1, so the line still shows its name and
        // a neutral value.
        const double v = Calc() ? Calc()->GetDivineSkillValue(id) : 1;
        std::string s = info->GetName();
        switch (id) {
            // These three state the multiplier itself, so 1.5 reads "1.5倍". The remaining ids,
            // 2020004 and 2020005, take their wording from the config.
            case 2020001: s += " 出现速度增加" + PlainNumber(v) + "倍"; break;
            case 2020002: s += " 移动速度增加" + PlainNumber(v) + "倍"; break;
            case 2020003: s += " 金币增加" + PlainNumber(v) + "倍"; break;
            default: s += " " + info->GetMaxLvDesc(v); break;
        }
        if (platform::GameObject* t = line->Find("Text"))
            if (auto* text = t->GetComponent<platform::Text>()) text->text = s;
    }
}

namespace {

void SetLabel(platform::GameObject* root, const char* path, const std::string& text) {
    if (platform::GameObject* o = root->Find(path))
        if (auto* t = o->GetComponent<platform::Text>()) t->text = text;
}

}  // namespace

void TopBarView::ShowNoviceText(TaskType taskType, bool flag) {
    const TaskInfo* row =
        GameConfig::Instance ? GameConfig::Instance->m_TaskConfig.GetTaskInfos(taskType) : nullptr;
    // An unknown task returns before the banner is touched, so a banner already on screen stays as
    // it was.
    if (!row) return;
    // The handle is kept between calls and looked up again only when empty, whichever of
    // ShowNoviceText and CloseNoviceText comes first.
    if (!m_NoviceText) m_NoviceText = gameObject()->Find("NoviceText");
    platform::GameObject* banner = m_NoviceText.get();
    if (!banner) return;
    banner->SetActive(true);
    SetLabel(banner, "Name", row->GetName());
    SetLabel(banner, "Desc", row->GetDesc());
    if (platform::GameObject* icon = banner->Find("Icon"))
        if (auto* image = icon->GetComponent<platform::Image>()) image->sprite = row->sprite;
    if (platform::GameObject* b = banner->Find("Button")) {
        // The manager of the current load of "Main", looked up at the tap.
        ToolsListener::OnClickAddListener(
            b->transform(),
            [taskType] {
                // Only the task type is captured, not this view or the manager, so the tap depends
                // on neither still being the one that was there when the banner was shown.
                if (UserControl::Instance && UserControl::Instance->GetNoviceManager())
                    UserControl::Instance->GetNoviceManager()->OnButton(taskType);
            },
            AudioClipType::Empty);
        if (auto* button = b->GetComponent<platform::Button>()) button->interactable = flag;
    }
}

void TopBarView::CloseNoviceText() {
    if (!m_NoviceText) m_NoviceText = gameObject()->Find("NoviceText");
    if (m_NoviceText) m_NoviceText->SetActive(false);
}
