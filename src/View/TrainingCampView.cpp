/*
 * Builds one clickable entry per camp from a hidden template and colours its frame by the states
 * of the camp's bonds. Start fills m_ALL, which RefreshFrames later walks, so frames can be set
 * only after Start. Show reframes the entries whenever the tab changes visibility, and a tap on an
 * entry or on the bond button goes through OnButton to UIControl.
 */
#include "View/TrainingCampView.h"

#include <string>

#include "Common/ToolsListener.h"
#include "Configs/GameConfig.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(TrainingCampView);

namespace {

void SetText(platform::GameObject* o, const std::string& text) {
    if (auto* label = o ? o->GetComponent<platform::Text>() : nullptr) label->text = text;
}

}  // namespace

void TrainingCampView::Start() {
    StartTab([this] { OnClose(); });
    if (!m_View) return;
    m_List = m_View->Find("Scroll View/Viewport/Content");
    m_Item = m_View->Find("Scroll View/Viewport/Content/Item");
    // The template sits in the same content as its copies, so it has to be hidden or it would show
    // as an extra entry.
    if (m_Item) m_Item->SetActive(false);
    GameConfig* gc = GameConfig::Instance;
    if (gc) SetText(m_View->Find("Title/Text"), Def::lc->GetText(TextType::BText133));
    if (gc && m_List && m_Item) {
        int index = 0;
        for (const auto& [id, info] : gc->m_TCConfig.GetTCs()) {
            platform::GameObject* entry = platform::Instantiate(m_Item.get(), m_List.get());
            if (!entry) continue;
            SetText(entry->Find("Text"), Def::lc->GetText(info.textTypeName));
            entry->name = std::to_string(id);
            // Entries take places 0, 1, 2 and so on in table order; one that could not be created
            // is skipped without using up a place.
            entry->SetSiblingIndex(index++);
            if (platform::GameObject* bg = entry->Find("Background"))
                if (auto* image = bg->GetComponent<platform::Image>()) image->sprite = info.sprite;
            entry->SetActive(true);
            m_ALL[id] = entry;
            // The entry's view type is bound here as the handler's argument, so a single OnButton
            // serves all the camps.
            ToolsListener::OnClickAddListener(
                entry->transform(), [this](ViewType v) { OnButton(v); }, info.viewType,
                AudioClipType::DefaultButton);
        }
    }
    if (platform::GameObject* b = m_View->Find("Button"))
        ToolsListener::OnClickAddListener(
            b->transform(), [this](ViewType v) { OnButton(v); }, ViewType::InheritsView,
            AudioClipType::DefaultButton);
}

void TrainingCampView::Show(bool active) {
    // When the state would not change nothing runs, so calling Show(true) on a visible tab does
    // not refresh the frames; use RefreshFrames for that.
    if (!m_View || m_View->activeSelf() == active) return;
    SetShown(active);
    RefreshFrames();
}

void TrainingCampView::OnButton(ViewType viewType) {
    if (UIControl::Instance) UIControl::Instance->ShowView(viewType);
}

void TrainingCampView::OnClose() { CloseTab(FunType::ButtonTrainingCamp); }

const char* TrainingCampView::FrameOf(int campId) {
    const TCInfo* info = GameConfig::Instance ? GameConfig::Instance->m_TCConfig.GetTC(campId) : nullptr;
    UserControl* user = UserControl::Instance;
    // With no bonds, no config row or no user the loop does not run, and the starting values give
    // "GreenOutlined".
    bool anyLocked = false, allBought = true;
    if (info && user)
        for (int id : info->fetters) {
            InfoState s = user->GetFetterDatasByID(id);
            if (s == InfoState::N) anyLocked = true;
            if (s != InfoState::B) allBought = false;
        }
    // Tested first, so one locked bond among bought ones still gives grey.
    if (anyLocked) return "GreyOutlined";
    return allBought ? "GreenOutlined" : "BlueOutlined";
}

void TrainingCampView::RefreshFrames() {
    GameConfig* gc = GameConfig::Instance;
    if (!gc) return;
    for (const auto& [id, entry] : m_ALL)
        if (entry)
            if (auto* image = entry->GetComponent<platform::Image>())
                image->sprite = gc->m_IconConfig.GetIconsByKey(FrameOf(id));
}
