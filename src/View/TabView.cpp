#include "View/TabView.h"

#include "Common/ToolsListener.h"
#include "Controls/UserControl.h"
#include "platform/ui/Toggle.h"

bool TabView::IsShown() const { return m_View && m_View->activeSelf(); }

void TabView::SetShown(bool active) {
    if (m_View) m_View->SetActive(active);
}

void TabView::StartTab(std::function<void()> onClose) {
    m_View = gameObject()->Find("View");
    SetShown(false);
    if (m_View)
        if (platform::GameObject* x = m_View->Find("ButtonX"))
            ToolsListener::OnClickAddListener(x->transform(), std::move(onClose),
                                              AudioClipType::DefaultButton);
}

void TabView::CloseTab(FunType funType) {
    SetShown(false);
    platform::GameObject* button =
        UserControl::Instance ? UserControl::Instance->GetFunType(funType) : nullptr;
    if (platform::Toggle* t = button ? button->GetComponent<platform::Toggle>() : nullptr)
        t->SetIsOnWithoutNotify(false);
}
