/*
 * Looks windows up by ViewType in m_ViewDic and enters a new one there when it is first shown.
 * ShowView finds the window first, then closes the others and switches on the window and the
 * backdrop. Close hides windows without forgetting them.
 */
#include "Controls/UIControl.h"

#include "Common/MyResources.h"
#include "Common/ToolsListener.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(UIControl);

UIControl::~UIControl() {
    if (Instance == this) Instance = nullptr;
}

void UIControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIControl::Awake() {
    Instance = this;
    m_ButtonBG = gameObject()->Find(ToString(ViewType::ButtonBG));
    if (m_ButtonBG)
        ToolsListener::OnClickAddListener(
            m_ButtonBG->transform(), [this] { Close(); }, AudioClipType::DefaultButton);
}

void UIControl::ShowView(ViewType type) {
    platform::GameObject* view = GetView(type);
    if (!view) {
        platform::Transform* tr = MyResources::GetTransformFind(transform(), ToString(type));
        if (!tr) return;
        view = InitView(type, tr)->gameObject();
    }
    // Must stay between lookup and activation: a failed lookup leaves the open window alone, and
    // Close also hides the window about to be shown.
    Close();
    view->SetActive(true);
    if (m_ButtonBG) m_ButtonBG->SetActive(true);
}

platform::GameObject* UIControl::GetView(ViewType type) const {
    auto it = m_ViewDic.find(type);
    // nullptr stands for a window not shown yet as well as for one whose object is gone; ShowView
    // then looks it up again.
    return it == m_ViewDic.end() ? nullptr : it->second.get();
}

platform::Transform* UIControl::InitView(ViewType type, platform::Transform* tr) {
    if (tr) m_ViewDic[type] = tr->gameObject();
    return tr;
}

void UIControl::Close() {
    if (m_ButtonBG) m_ButtonBG->SetActive(false);
    for (const auto& [type, go] : m_ViewDic)
        if (go) go->SetActive(false);
}
