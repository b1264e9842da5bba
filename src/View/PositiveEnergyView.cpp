/*
 * Shows the medal's level and two daily buttons, and opens a link from each of the numbered ones.
 * Show wires the buttons on first use and then calls Refresh; OnPaper and OnSign store today's day
 * and call Refresh again, so the red dots follow at once. A dot is lit while its stored day
 * differs from today.
 */
#include "View/PositiveEnergyView.h"

#include <string>

#include "Common/ToolsListener.h"
#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/AppInfo.h"
#include "Datas/Def.h"
#include "View/LiftBarView.h"
#include "View/WindowParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(PositiveEnergyView);

using namespace WindowParts;

namespace {

constexpr int kMedal = 7010000;

// Only http and https links leave the game (the opener refuses anything else).
void OpenLink(const std::string& url) { platform::Application::OpenURL(url); }

// Button numbers start at 1, the array at 0: 1 gives links[0], 8 gives links[7], 0 or 9 gives
// null. The array holds addresses, so each text is read at the click and not copied here.
const std::string* GroupLink(int n) {
    static const std::string* const links[] = {&AppInfo::QQ_URL_1, &AppInfo::QQ_URL_2, &AppInfo::QQ_URL_3,
                                               &AppInfo::QQ_URL_4, &AppInfo::QQ_URL_5, &AppInfo::QQ_URL_6,
                                               &AppInfo::QQ_URL_7, &AppInfo::QQ_URL_8};
    return n >= 1 && n <= 8 ? links[n - 1] : nullptr;
}

}  // namespace

void PositiveEnergyView::Show() {
    platform::GameObject* go = gameObject();
    if (!m_Button2) {
        m_Button2 = Child(go, "Buttons2/Button");
        m_Button3 = Child(go, "Buttons3/Button");
        SetText(go, "Title/Text", Def::lc->GetText(TextType::BText52));
        ToolsListener::OnClickAddListener(TransformOf(go, "ButtonX"), [this] { OnClose(); }, AudioClipType::DefaultButton);
        // n is captured by value, so each listener keeps its own number after the loop has ended.
        for (int n = 1; n <= 8; ++n)
            ToolsListener::OnClickAddListener(TransformOf(go, "Buttons/Button" + std::to_string(n)), [n] {
                if (const std::string* url = GroupLink(n)) OpenLink(*url);
            }, AudioClipType::DefaultButton);
        // Registered with Empty because OnPaper and OnSign play the button sound themselves.
        ToolsListener::OnClickAddListener(TransformOf(go, "Buttons2/Button"), [this] { OnPaper(); }, AudioClipType::Empty);
        ToolsListener::OnClickAddListener(TransformOf(go, "Buttons3/Button"), [this] { OnSign(); }, AudioClipType::Empty);
    }
    Refresh();
}

void PositiveEnergyView::Refresh() {
    platform::GameObject* go = gameObject();
    // Set before the data checks, so this text appears even without saved data or the medal's row.
    SetText(go, "Text", Def::lc->GetText(TextType::BText77));
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    if (!u || !g || !u->GetSData()) return;
    const ItemData* data = u->GetItemDatas(kMedal);
    const ItemInfo* row = g->m_ItemConfig.GetItemInfos(kMedal);
    if (!data || !row) return;
    SetText(go, "Desc", Def::lc->GetText(data->l <= 0 ? TextType::BText78 : TextType::BText76));
    SetSprite(go, "Item/Icon", row->sprite);
    SetText(go, "Item/Lv/Text", Def::lc->GetText(TextType::LV, data->l));
    const int today = u->GetDay();
    SetActive(m_Button2.get(), "RedDot", today != u->GetPaperDay());
    SetActive(m_Button3.get(), "RedDot", today != u->GetSignDay());
    if (LiftBarView* bar = BaseControl::Instance ? BaseControl::Instance->GetLiftBarView() : nullptr)
        bar->RefreshPositiveEnergy();
}

void PositiveEnergyView::OnPaper() {
    Play(AudioClipType::DefaultButton);
    UserControl* u = UserControl::Instance;
    if (!u || !u->GetSData()) return;
    const int today = u->GetDay();
    // With a stored day of 120 and today 121 the press grants 2 ingots and stores 121; the next
    // press that day finds the days equal and only alerts.
    if (today == u->GetPaperDay()) {
        Alert(TextType::BText103);
    } else {
        u->AddGoldenIngot2(2, true);
        u->SetPaperDay(today);
    }
    Refresh();
}

void PositiveEnergyView::OnSign() {
    Play(AudioClipType::DefaultButton);
    UserControl* u = UserControl::Instance;
    if (!u || !u->GetSData()) return;
    // The page opens on each press; the stored day serves the red dot here and does not block the
    // link.
    OpenLink(u->GetSignInUrl());
    u->SetSignDay(u->GetDay());
    Refresh();
}

void PositiveEnergyView::OnClose() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
