/*
 * Shows a tree of purchasable nodes and sells them for rubies. Build places one node per entry of
 * the user's data on the slots prepared in the view and joins it by lines to the nodes it needs.
 * ButtonItem selects a node, fills the shared information panel and hands the node's id to the one
 * buy button; ButtonBuy checks, charges and then selects the same node again to redraw. The bought
 * state stays in UserControl, and m_Dics holds only the visible nodes by id.
 */
#include "View/InheritsView.h"

#include <string>

#include "Common/ToolsLine.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(InheritsView);

using platform::GameObject;

namespace {

// Null when the root, the path or the component is missing, so callers test the result once.
template <class T>
T* Get(GameObject* root, const char* path) {
    GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

const FetterInfo* Row(int id) {
    return GameConfig::Instance ? GameConfig::Instance->m_TCConfig.GetFetters(id) : nullptr;
}

// Without user data a node counts as N, the locked state.
InfoState StateOf(int id) {
    return UserControl::Instance ? UserControl::Instance->GetFetterDatasByID(id) : InfoState::N;
}

void Alert(const std::string& text) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(text, 1.5f);
}

}  // namespace

void InheritsView::OnEnable() {
    if (!m_View) Build();
    // Clears the selection left from the last opening before the repaint; the root is then
    // selected afresh.
    m_CurrentID = 0;
    UpdateInherits();
    ButtonItem(kRoot);
}

void InheritsView::Build() {
    GameObject* go = gameObject();
    m_View = go->Find("View");
    if (!m_View) return;
    GameObject* view = m_View.get();
    m_Item = view->Find("ScrollViewConversation/Viewport/Content/Image/Item");
    m_Line = view->Find("ScrollViewConversation/Viewport/Content/Image/Line");
    m_Obj = view->Find("ScrollViewConversation/Viewport/Content/Image/Obj");
    m_InfomationNameImage = Get<platform::Image>(view, "Infomation/Name/Image");
    m_InfomationNameText = Get<platform::Text>(view, "Infomation/Name/Text");
    m_InfomationDesc = Get<platform::Text>(view, "Infomation/Desc");
    m_InfomationNum = Get<platform::Text>(view, "Infomation/Num");
    if (GameObject* x = view->Find("ButtonX"))
        ToolsListener::OnClickAddListener(
            x->transform(), [this] { Close(); }, AudioClipType::DefaultButton);
    if (m_Item) m_Item->SetActive(false);
    if (m_Line) m_Line->SetActive(false);
    if (!m_Obj || !m_Item || !UserControl::Instance) return;
    GameObject* obj = m_Obj.get();
    for (const auto& [id, state] : UserControl::Instance->GetFetterDatas()) {
        const FetterInfo* row = Row(id);
        // Positions come from the slots: each is a child of "Obj" named after the node's id. An
        // entry without a table row or slot gets no node.
        GameObject* slot = obj->Find(std::to_string(id));
        if (!row || !slot) continue;
        // The slot serves only as a place, so its own picture is turned off and the copied node
        // shows instead.
        if (auto* image = slot->GetComponent<platform::Image>()) image->SetEnabled(false);
        GameObject* node = platform::Instantiate(m_Item.get(), slot);
        if (!node) continue;
        // The root is drawn larger than the rest.
        float side = id == kRoot ? 200.0f : 145.0f;
        if (auto* rt = node->GetComponent<platform::RectTransform>()) rt->SetSize({side, side});
        node->name = std::to_string(id);
        if (auto* icon = Get<platform::Image>(node, "Icon")) icon->sprite = row->sprite;
        // The name under the icon keeps the tree readable while the icons are plain shapes.
        if (auto* name = Get<platform::Text>(node, "Text")) name->text = row->GetName();
        ToolsListener::OnClickAddListener(
            node->transform(), [this](int v) { ButtonItem(v); }, id, AudioClipType::DefaultButton);
        if (id != kRoot)
            for (int need : row->needID)
                if (GameObject* other = need ? obj->Find(std::to_string(need)) : nullptr)
                    ToolsLine::CreateLine(slot->transform(), other->transform(), m_Line.get(),
                                          obj->transform());
        node->SetActive(true);
        m_Dics[id] = node;
    }
}

// True only if each needed node is bought. Needs of {3, 0} come down to node 3 alone, and a row
// with nothing but zeros is open from the start. An id without a row is never open.
bool InheritsView::NeedsBought(int id) {
    const FetterInfo* row = Row(id);
    if (!row) return false;
    for (int need : row->needID)
        if (need != 0 && StateOf(need) != InfoState::B) return false;
    return true;
}

std::string InheritsView::NodeIcon(int id, bool selected) {
    const FetterInfo* row = Row(id);
    std::string icon = "NotUnlocked";
    switch (StateOf(id)) {
        case InfoState::B:
            icon = "Buy";
            break;
        case InfoState::U:
            // An unlocked node whose needs are not all bought keeps the "NotUnlocked" picture.
            if (row && NeedsBought(id)) {
                double rubies = UserControl::Instance ? UserControl::Instance->GetRuby() : 0;
                // Rubies equal to the price suffice: at a price of 50, 50 rubies give "Unlocked"
                // and 49 give "UnlockedNotBuy".
                icon = row->buyCoin > rubies ? "UnlockedNotBuy" : "Unlocked";
            }
            break;
        default:
            break;
    }
    // Each of the four pictures therefore needs a "_b" twin among the icons for the selected
    // state.
    return selected ? icon + "_b" : icon;
}

// Repaints the whole tree, since one purchase can open other nodes and lowers the rubies that all
// of them are measured against.
void InheritsView::UpdateInherits() {
    GameConfig* gc = GameConfig::Instance;
    if (!gc) return;
    for (const auto& [id, node] : m_Dics)
        if (auto* image = node ? node->GetComponent<platform::Image>() : nullptr)
            image->sprite = gc->m_IconConfig.GetIconsByKey(NodeIcon(id, id == m_CurrentID));
}

void InheritsView::ButtonItem(int id) {
    const FetterInfo* row = Row(id);
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    // Membership is tested before the lookup because operator[] would add an empty entry for an
    // unknown id.
    if (!row || !gc || !user || !m_Dics.count(id) || !m_Dics[id]) return;
    m_CurrentID = id;
    GameObject* view = m_View.get();
    if (GameObject* buy = view->Find("ButtonBuy")) {
        // All nodes share this button, so each selection binds it with its own id.
        ToolsListener::OnClickAddListener(
            buy->transform(), [this](int v) { ButtonBuy(v); }, id, AudioClipType::DefaultButton);
        GameObject* coin = buy->Find("MagicCoin");
        auto* button = buy->GetComponent<platform::Button>();
        auto* image = buy->GetComponent<platform::Image>();
        auto* caption = Get<platform::Text>(buy, "Text");
        bool bought = user->GetFetterDatasByID(id) == InfoState::B;
        if (coin) coin->SetActive(!bought);
        if (caption) caption->text = bought ? "已拥有" : "永久羁绊";
        if (image) image->sprite = gc->m_IconConfig.GetIconsByKey(bought ? "ToggleOff" : "ToggleOn");
        if (button) button->interactable = !bought;
        // The price sits inside the coin part, which is hidden for a bought node, so it is written
        // only while the node is for sale.
        if (!bought)
            if (auto* price = Get<platform::Text>(buy, "MagicCoin/Reward/Text"))
                price->text = ToolsManager::NumFormat(row->buyCoin);
    }
    if (platform::Text* num = m_InfomationNum.get())
        num->text = "传承数量：" + Def::lc->GetText(TextType::BText35, user->GetFetterDatasUlockCount(),
                                                    static_cast<int>(user->GetFetterDatas().size()));
    if (platform::Image* img = m_InfomationNameImage.get()) img->sprite = row->sprite;
    if (platform::Text* name = m_InfomationNameText.get()) name->text = row->GetName();
    if (platform::Text* desc = m_InfomationDesc.get()) desc->text = row->GetDesc();
    // Comes after m_CurrentID is set, so the new node gets the selected picture and the former one
    // loses it.
    UpdateInherits();
}

void InheritsView::ButtonBuy(int id) {
    const FetterInfo* row = Row(id);
    UserControl* user = UserControl::Instance;
    if (!row || !user) return;
    bool canBuy = false;
    bool alerted = false;
    // With flag 1 the stored state is not consulted and the needed nodes alone decide.
    if (row->flag == 1) {
        canBuy = NeedsBought(id);
    } else {
        switch (user->GetFetterDatasByID(id)) {
            case InfoState::N:
                Alert(Def::lc->GetText(TextType::BText49));
                alerted = true;
                break;
            case InfoState::B:
                Alert("已经购买");
                alerted = true;
                break;
            case InfoState::U:
                canBuy = NeedsBought(id);
                break;
        }
    }
    if (!canBuy) {
        // Covers the refusals that have had no message yet, such as an unlocked node whose needs
        // are still open.
        if (!alerted) Alert("未解锁");
        return;
    }
    // Payment comes first: if it fails, the node's state is left untouched.
    if (!user->ReduceRuby2(static_cast<int>(row->buyCoin))) return;
    user->SetFetterDatasByID(id);
    user->CalcStartCoroutine(CalcType::FetterBuy, 0.1f);
    // Selecting the node again turns the button to "owned" and repaints the tree with the new
    // state.
    ButtonItem(id);
}

void InheritsView::Close() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
