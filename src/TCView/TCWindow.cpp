/*
 * Draws a camp window from the live camp and the player's state, keeping no copy of either. Awake
 * finds the children and wires the buttons once, and OnEnable redraws at each showing. The open
 * and end buttons change the camp first and then call Show, which picks the matching half of the
 * window from IsOpen.
 */
#include "TCView/TCWindow.h"

#include "Common/ToolsListener.h"
#include "Common/ToolsUI.h"
#include "Configs/GameConfig.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/TCManager.h"
#include "platform/ui/Text.h"

TCWindow::TCWindow(int campId, TextType t1, TextType t2, TextType t3)
    : textType1(t1), textType2(t2), textType3(t3), m_CampId(campId) {}

// Looked up at each call and not stored, so the window holds no pointer to a camp that could go
// stale. Callers must handle nullptr.
TCCamp* TCWindow::Camp() const {
    TCManager* m = UserControl::Instance ? UserControl::Instance->GetTCManager() : nullptr;
    return m ? m->GetCamp(m_CampId) : nullptr;
}

void TCWindow::Awake() {
    platform::GameObject* go = gameObject();
    if (TCCamp* camp = Camp(); camp && GameConfig::Instance)
        if (platform::GameObject* t = go->Find("Title/Text"))
            if (auto* label = t->GetComponent<platform::Text>())
                label->text = Def::lc->GetText(camp->Info.textTypeName);
    // A child that is not found leaves its handle null; Show tests each handle before using it.
    Upgrade = go->Find("Upgrade");
    ButtonOpen = go->Find("ButtonOpen");
    ButtonClose = go->Find("ButtonCloseNotCoin");
    if (platform::GameObject* x = go->Find("ButtonX"))
        ToolsListener::OnClickAddListener(
            x->transform(), [this] { Close(); }, AudioClipType::DefaultButton);
    if (ButtonOpen)
        ToolsListener::OnClickAddListener(
            ButtonOpen->transform(), [this] { CallBakcButtonOpen(); }, AudioClipType::DefaultButton);
    if (ButtonClose)
        ToolsListener::OnClickAddListener(
            ButtonClose->transform(), [this] { CallBakcButtonClose(); }, AudioClipType::DefaultButton);
}

void TCWindow::OnEnable() { Show(); }

void TCWindow::Close() {
    if (UIControl::Instance) UIControl::Instance->Close();
}

void TCWindow::CallBakcButtonOpen() {
    // The price is read at the click, not taken from the last drawing. Show runs whatever the
    // outcome, so after a failed payment the open button is drawn again with the current gold.
    if (TCCamp* camp = Camp()) camp->BuySeason(camp->tcid, camp->GetOpenCoin());
    Show();
}

void TCWindow::CallBakcButtonClose() {
    if (TCCamp* camp = Camp()) camp->Closed();
    Show();
}

void TCWindow::Show() {
    TCCamp* camp = Camp();
    UserControl* user = UserControl::Instance;
    if (!camp || !user || !GameConfig::Instance) return;
    GameConfig* gc = GameConfig::Instance;
    ToolsUI::SetUpgradeView(camp->m_Upgrade, Upgrade ? Upgrade->transform() : nullptr, TextType::KaiQiXiaoGuo,
                            Def::lc->GetText(textType2), textType3);
    // Both buttons go off before the branch below sets up one of them; without this, the button of
    // the previous state would stay visible after opening or ending the camp.
    if (ButtonOpen) ButtonOpen->SetActive(false);
    if (ButtonClose) ButtonClose->SetActive(false);
    double gold = user->GetGoldenCoin();
    double price = camp->GetOpenCoin();
    platform::GameObject* panel = gameObject()->Find("FunctionText");
    std::string desc = Def::lc->GetText(textType1);
    if (camp->IsOpen()) {
        ToolsUI::SetFunctionTextView(panel ? panel->transform() : nullptr, TextType::ShiJianGuiZe, desc,
                                     FunctionTextState::StateStart);
        ToolsUI::SetButtonCloseNotCoin(ButtonClose ? ButtonClose->transform() : nullptr,
                                       TextType::JieshuJieRi);
    } else {
        ToolsUI::SetFunctionTextView(panel ? panel->transform() : nullptr, TextType::ShiJianGuiZe, desc,
                                     FunctionTextState::StateNot);
        ToolsUI::SetButtonOpen(ButtonOpen ? ButtonOpen->transform() : nullptr, TextType::KaiqiJieRi, price,
                               gold, gc->m_IconConfig.GetIconsByKey("GC"));
    }
}
