/*
 * Gates start-up on a stored consent value. Awake takes the scene objects by their layout names
 * and hides the window. Show then either loads "Login" at once or opens the window and binds its
 * five buttons. Two of them switch between the agreement and the policy text, one closes both, and
 * the last two quit or accept. m_Desc is shown with either text and hidden with both.
 */
#include "Controls/PrivacyControl.h"

#include "platform/engine/LayoutSchema.h"

#include "Common/MyResources.h"
#include "Common/ToolsListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Preferences.h"

VG_REGISTER_COMPONENT(PrivacyControl);

namespace {

// An unset handle is skipped, so a layout without one of the objects still works for the rest.
void SetActive(const platform::Handle<platform::GameObject>& h, bool on) {
    if (h) h->SetActive(on);
}

platform::Transform* TransformOf(const platform::Handle<platform::GameObject>& h) {
    return h ? h->transform() : nullptr;
}

}  // namespace

// Instance is cleared just while it still points here; a newer object that has registered itself
// in Awake keeps its place.
PrivacyControl::~PrivacyControl() {
    if (Instance == this) Instance = nullptr;
}

void PrivacyControl::Awake() {
    Instance = this;
    // The names must match those listed in DescribeLayout, so renaming one means changing both.
    m_View = RefObject("m_View");
    m_Button1 = RefObject("m_Button1");
    m_Button2 = RefObject("m_Button2");
    m_ButtonPlay1 = RefObject("m_ButtonPlay1");
    m_ButtonPlay2 = RefObject("m_ButtonPlay2");
    m_Desc = RefObject("m_Desc");
    m_UserAgreement = RefObject("m_UserAgreement");
    m_PrivacyPolicy = RefObject("m_PrivacyPolicy");
    m_ButtonOK = RefObject("m_ButtonOK");
    m_Loading = RefObject("m_Loading");
    SetActive(m_View, false);
}

void PrivacyControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PrivacyControl::Show() {
    // Just the exact text written by the accept handler below counts as consent; with any other
    // value the window opens.
    if (platform::Preferences::Get().GetString("PrivacyState") == "PrivacyOK") {
        MyResources::LoadScene("Login");
        return;
    }
    m_Shown = true;
    SetActive(m_View, true);
    SetActive(m_Loading, false);
    // Each of the two text handlers also hides the other's panel, so the player can switch
    // directly without pressing m_ButtonOK in between.
    ToolsListener::OnClickAddListener(
        TransformOf(m_Button1),
        [this] {
            SetActive(m_Desc, true);
            SetActive(m_UserAgreement, true);
            SetActive(m_PrivacyPolicy, false);
        },
        AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(m_Button2),
        [this] {
            SetActive(m_Desc, true);
            SetActive(m_PrivacyPolicy, true);
            SetActive(m_UserAgreement, false);
        },
        AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(m_ButtonOK),
        [this] {
            SetActive(m_Desc, false);
            SetActive(m_UserAgreement, false);
            SetActive(m_PrivacyPolicy, false);
        },
        AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(m_ButtonPlay1), [] { platform::Application::Quit(); }, AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(m_ButtonPlay2),
        [] {
            platform::Preferences::Get().SetString("PrivacyState", "PrivacyOK");
            MyResources::LoadScene("Login");
        },
        AudioClipType::DefaultButton);
}

void PrivacyControl::DescribeLayout(platform::LayoutSchema& s) const {
    for (const char* r : {"m_View", "m_Button1", "m_Button2", "m_ButtonPlay1", "m_ButtonPlay2", "m_Desc",
                          "m_UserAgreement", "m_PrivacyPolicy", "m_ButtonOK", "m_Loading"})
        s.Ref(r);
}
