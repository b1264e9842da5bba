/*
 * Tells the story of the world just left, line by line, then hands out the gifts of the new one.
 * Show clears the last report, sets up the trial when the game state is ReStartGame, and starts
 * the Report coroutine. Report stores each bonus in ev12, ev13, ev14, itemid2 and chestItemid as
 * it goes; the button comes up last, so OnClaim finds them all filled. The saved flag
 * IsNewMapReward, raised by Show and lowered by OnClaim, keeps the grant to one per reset. OnClose
 * clears the kill count, which Report must have read by then.
 */
#include "View/NewMapView.h"

#include <cmath>

#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Configs/HeroConfig.h"
#include "Configs/ItemConfig.h"
#include "Configs/ItemLevelConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/CalcManager.h"
#include "View/WindowParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"
#include "platform/world/Tweens.h"

VG_REGISTER_COMPONENT(NewMapView);

using namespace WindowParts;

namespace {

constexpr int kExpItem = 7010066;
constexpr int kMedal = 7010000;
constexpr int kGiftChest = 7010004;
constexpr int kTakaHero = 1010001;
// Seconds between two steps of the report. Report waits 15 times, so the button appears after
// about 4.5 s, or 4.8 s when the medal adds a sixteenth wait.
constexpr float kStep = 0.3f;

double ItemValue(EffectType type) {
    CalcManager* c = UserControl::Instance ? UserControl::Instance->GetCalcManager() : nullptr;
    return c ? c->GetItemValue(type) : CalcManager::EmptyValue(type);
}

// The chance in percent that a trial floor holds a reward.
float FloorChance(int floor, bool deep) {
    // The upper bounds are inclusive: floor 50 has 55, floor 60 has 50. The deep flag matters only
    // for floors 151 to 200, where it lowers 40 to 39.
    if (floor <= 50) return 55;
    if (floor <= 100) return 50;
    if (floor <= 150) return 45;
    if (floor <= 200) return deep ? 39 : 40;
    return 38;
}

std::string Line(int story, int line, double value = 0) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetNewMapTest(story, line, value) : "";
}

}  // namespace

// Layer 100 still counts as shallow and gives 3; 101 gives 4. The layer is ignored while
// magicArrayNum is 1 or 2.
int NewMapView::Story(int magicArrayNum, int layerNum) {
    if (magicArrayNum == 1 || magicArrayNum == 2) return magicArrayNum;
    return layerNum <= 100 ? 3 : 4;
}

std::string NewMapView::Percent(int layerNum) {
    // Single precision, as the report has always shown it.
    const float e = 2.7182817f;
    // The share is 1 - e^(-0.005 * layer), in percent: layer 0 gives 0, layer 120 gives 1 -
    // e^-0.6, about 45.12, and further layers add less and less.
    const float share = (1.0f - std::pow(e, -0.005f * static_cast<float>(layerNum))) * 100.0f;
    return ToolsManager::NumFormat(share);
}

void NewMapView::ScheduleTrial(SavedData& d, int64_t now, double ev19) {
    const int need = GameConfig::Instance ? GameConfig::Instance->m_NewTaskLayerNum : 150;
    if (d.HMaxLayer < need) return;
    const int m = ToolsManager::GetRandom(5, 11);  // 5 to 10 minutes
    // The end is an absolute time in seconds, and the bonus loses its fraction. With m = 7 and
    // ev19 = 90.8 the trial ends at now + 420 + 90 = now + 510.
    d.NewTaskTimer = now + static_cast<int64_t>(m) * 60 + static_cast<int64_t>(ev19);
    d.NewTaskIsLayer = 0;
}

void NewMapView::DrawTrial(SavedData& d, double ev20) {
    // Cleared before the config check, so the last trial's floors are gone even when nothing new
    // can be drawn.
    d.NewTaskInfos.clear();
    GameConfig* g = GameConfig::Instance;
    if (!g) return;
    int last = 0;
    // The bonus sets the depth: up to 3 draws floors 10 to 200, exactly 4 or 5 draws 10 to 300.
    // Other values leave last at 0, so the loop does not run and the list stays empty.
    if (ev20 <= 3)
        last = 200;
    else if (ev20 == 4 || ev20 == 5)
        last = 300;
    const bool deep = last == 300;
    for (int f = 10; f <= last; f += 10) {
        const float r = ToolsManager::GetRandom(0.0f, 100.0f);
        if (!(r < FloorChance(f, deep))) continue;
        const NewTaskInfo* option = ev20 <= 3   ? g->m_TaskConfig.GetNewTaskInfos(f)
                                    : ev20 == 4 ? g->m_TaskConfig.GetNewTaskInfos4(f)
                                                : g->m_TaskConfig.GetNewTaskInfos5(f);
        if (!option) continue;
        NewTaskInfo info;
        info.rewardType = option->rewardType;
        info.lv = option->lv;
        info.num = option->num;
        d.NewTaskInfos[f] = info;
    }
}

std::vector<int> NewMapView::GiftChests(int magicArrayNum, int layerNum, double s001) {
    std::vector<int> out;
    if (magicArrayNum == 1 || magicArrayNum == 2) out.push_back(kGiftChest);
    if (s001 < 1 || layerNum < 100) return out;
    const int L = layerNum;
    if (L > 100 && L < 125) {
        out.push_back(kGiftChest);
        return out;
    }
    // Layer 222 draws r between 1.222 and 2.0. With s001 = 50 and r = 1.6, a is 1.5 * 1.6 = 2.4,
    // cut to 2 calls of OpenItem. The clamps keep a between 1 (2 from layer 200) and 9; ids of 0
    // or less are dropped, so the list can come out shorter.
    const float r = ToolsManager::GetRandom(static_cast<float>(L / 1000.0 + 1), static_cast<float>(L / 111.0));
    double a = (s001 / 100 + 1) * r;
    const double least = L < 200 ? 1 : 2;
    if (a < least) a = least;
    if (a > 9) a = 9;
    UserControl* u = UserControl::Instance;
    for (int i = 0; i < static_cast<int>(a) && u; ++i)
        if (int id = u->OpenItem(L); id > 0) out.push_back(id);
    return out;
}

void NewMapView::Build() {
    platform::GameObject* go = gameObject();
    m_Button = Child(go, "View/Buttons/Button");
    m_GridText = Child(go, "View/GridText");
    m_Text = Child(go, "View/GridText/Text");
    m_Desc = Child(go, "View/Desc");
    m_Desc1 = Child(go, "View/Desc1");
    m_item0 = Child(go, "View/Items/Item0");
    m_item1 = Child(go, "View/Items/Item1");
    m_item2 = Child(go, "View/Items/Item2");
    for (auto* h : {&m_Button, &m_Text, &m_Desc, &m_Desc1, &m_item0, &m_item1, &m_item2})
        if (*h) (*h)->SetActive(false);
}

void NewMapView::Show(bool active) {
    platform::GameObject* go = gameObject();
    if (!go->activeSelf()) return;
    go->SetActive(active);
    if (!active) return;
    if (!m_Text) Build();
    // The old report must stop before its lines go, or it would keep adding lines to the new one.
    StopAllCoroutines();
    for (auto& line : m_Lines)
        if (line) platform::Destroy(line.get());
    m_Lines.clear();
    for (auto* h : {&m_Button, &m_Desc, &m_Desc1, &m_item0, &m_item1, &m_item2})
        if (*h) (*h)->SetActive(false);
    UserControl* u = UserControl::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d) return;
    // Only the start that follows the reset schedules a trial: a report shown again (its gifts
    // not yet taken when the game ended) keeps the trial that is running.
    if (d->IsGameState == GameState::ReStartGame) {
        d->IsNewMapReward = true;
        ScheduleTrial(*d, u->GetTime(), ItemValue(EffectType::EV19));
        DrawTrial(*d, ItemValue(EffectType::EV20));
    }
    StartCoroutine(Report());
}

bool NewMapView::ShowNews(const std::string& str) {
    platform::GameObject* tpl = m_Text.get();
    platform::GameObject* grid = m_GridText.get();
    if (!tpl || !grid) return true;
    platform::GameObject* line = platform::Instantiate(tpl, grid);
    // Build hid the template, so the copy is switched on here. m_Lines keeps it for the next Show
    // to destroy.
    line->SetActive(true);
    m_Lines.emplace_back(line);
    if (auto* t = line->GetComponent<platform::Text>()) {
        t->text = str;
        platform::Tweens::Kill(t);
        platform::Tweens::Fade(t, 1.0f, 0.5f);
    }
    return true;
}

platform::Routine NewMapView::Report() {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d || !g) co_return;
    const int s = Story(d->MagicArrayNum, d->IsLayerNum);
    ShowNews(Line(s, 0));
    co_await platform::Wait(kStep);
    ShowNews(Line(s, 1));
    co_await platform::Wait(kStep);
    ShowNews("");
    co_await platform::Wait(kStep);
    ShowNews(Line(s, 2));
    co_await platform::Wait(kStep);
    ShowNews(Line(s, 3, d->IsLayerNum) + Def::lc->GetText(TextType::BText120, Percent(d->IsLayerNum)));
    co_await platform::Wait(kStep);
    ShowNews(Line(s, 4, d->IsKillNum) + g->m_TextConfig.GetNewMapMonsterTest(d->IsLayerNum));
    co_await platform::Wait(kStep);
    ShowNews("");
    co_await platform::Wait(kStep);
    ShowNews(Line(s, 5));
    co_await platform::Wait(kStep);
    // Kept in a member, so that OnClaim grants the figure shown here even if the bonuses change
    // before the press.
    ev12 = ItemValue(EffectType::EV12);
    ShowNews(Line(s, 6, ev12));
    co_await platform::Wait(kStep);
    ev13 = ItemValue(EffectType::EV13);
    ShowNews(Line(s, 7, ev13));
    co_await platform::Wait(kStep);
    ev14 = ItemValue(EffectType::EV14);
    ShowNews(Line(s, 8, ev14));
    co_await platform::Wait(kStep);
    if (m_Desc) {
        m_Desc->SetActive(true);
        if (auto* t = m_Desc->GetComponent<platform::Text>()) t->text = Line(s, 9);
    }
    co_await platform::Wait(kStep);
    itemid1 = kExpItem;
    if (m_item1) {
        m_item1->SetActive(true);
        if (const ItemInfo* row = g->m_ItemConfig.GetItemInfos(kExpItem)) SetSprite(m_item1.get(), "Icon", row->sprite);
        // The same test as in OnClaim, 2 when IsADType is set and else 1, so the label matches the
        // number granted.
        SetText(m_item1.get(), "Lv/Text", Def::lc->GetText(TextType::LV, d->IsADType != ADType::Empty ? 2 : 1));
    }
    co_await platform::Wait(kStep);
    // To OnClaim 0 means no medal; it is reset here because an earlier report may have left the
    // id.
    itemid2 = 0;
    if (d->MagicArrayNum == 4) {
        itemid2 = kMedal;
        if (m_item0) {
            m_item0->SetActive(true);
            if (const ItemInfo* row = g->m_ItemConfig.GetItemInfos(kMedal)) SetSprite(m_item0.get(), "Icon", row->sprite);
            SetText(m_item0.get(), "Lv/Text", Def::lc->GetText(TextType::LV, 1));
        }
        co_await platform::Wait(kStep);
    } else if (m_item0) {
        m_item0->SetActive(false);
    }
    // Drawn once per run and stored: a second draw in OnClaim could give other chests than the
    // number shown.
    chestItemid = GiftChests(d->MagicArrayNum, d->IsLayerNum, ItemValue(EffectType::S001));
    if (m_item2) {
        m_item2->SetActive(true);
        SetText(m_item2.get(), "Lv/Text", Def::lc->GetText(TextType::BText22, static_cast<int>(chestItemid.size())));
    }
    co_await platform::Wait(kStep);
    if (m_Desc1) {
        m_Desc1->SetActive(true);
        if (auto* t = m_Desc1->GetComponent<platform::Text>()) t->text = Line(s, 10);
    }
    co_await platform::Wait(kStep);
    if (m_Button) {
        m_Button->SetActive(true);
        ToolsListener::OnClickAddListener(m_Button->transform(), [this] { OnClaim(); }, AudioClipType::Empty);
    }
}

void NewMapView::OnClose() {
    if (UserControl::Instance && UserControl::Instance->GetSData()) UserControl::Instance->GetSData()->IsKillNum = 0;
    gameObject()->SetActive(false);
}

void NewMapView::OnClaim() {
    Play(AudioClipType::DefaultButton);
    // The window closes and the kills are cleared before the checks, so the button still closes
    // the report when there is nothing to grant.
    OnClose();
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    // The gifts of one new world go once, whatever presses the button.
    if (!d || !g || !d->IsNewMapReward) return;
    d->IsNewMapReward = false;
    if (ev12 > 0) u->AddGoldenCoin2(ev12, false);
    double soldiers = ev13;
    bool heroes = false;
    // Heroes without a row or of another type are passed over without using up the count. A
    // fraction counts as a whole soldier: 2.5 goes 2.5, 1.5, 0.5 and stops at -0.5, so three are
    // set to level 1.
    for (auto it = d->HeroDatas.begin(); it != d->HeroDatas.end() && soldiers > 0; ++it) {
        const HeroInfo* row = g->m_HeroConfig.GetHeroInfos(it->first);
        if (!row || row->unitType != UnitType::Soldier) continue;
        it.value().SetLv(it->first, 1);
        soldiers -= 1;
        heroes = true;
    }
    if (ev14 > 0)
        if (HeroData* taka = u->GetHeroDatas(kTakaHero)) {
            taka->SetLv(kTakaHero, static_cast<int>(ev14));
            heroes = true;
        }
    if (const ItemData* exp = u->GetItemDatas(kExpItem)) {
        u->AddItem(kExpItem, d->IsADType != ADType::Empty ? 2 : 1);
        if (const ItemLevelInfo* row = g->m_ItemLevelConfig.GetItemLevel(kExpItem, exp->l)) u->SetADExp(row->val);
    }
    if (itemid2 != 0) u->AddItem(itemid2, 1);
    for (int id : chestItemid) u->AddChest(id, false);
    if (!chestItemid.empty() && TipsControl::Instance)
        TipsControl::Instance->ShowCurrencyInfo(RewardType::C, static_cast<double>(chestItemid.size()));
    if (heroes) u->CalcStartCoroutine(CalcType::HeroUpgrade, 0.1f);
    // On disk at once: a game that ends now must not offer the gifts again.
    u->SavePlyaerData("新世界奖励");
}
