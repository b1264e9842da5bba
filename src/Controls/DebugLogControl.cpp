/*
 * Wires the panel's three buttons to show or hide m_View, flip m_Flag and clear the log text,
 * while OnEnable turns the whole object off again each time it is enabled.
 */
#include "Controls/DebugLogControl.h"

#include "platform/engine/LayoutSchema.h"

#include "Common/ToolsListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(DebugLogControl);

// Lets a missing button reach the listener call as a null transform instead of being dereferenced.
static platform::Transform* TrOf(platform::Component* c) { return c ? c->transform() : nullptr; }

void DebugLogControl::Awake() {
    Instance = this;
    platform::DontDestroyOnLoad(gameObject());
    m_Log = Ref<platform::Text>("m_Log");
    m_ButtonX = Ref<platform::Button>("m_ButtonX");
    m_Button = Ref<platform::Button>("m_Button");
    m_ButtonClear = Ref<platform::Button>("m_ButtonClear");
    m_View = RefObject("m_View");
    // The listeners hold a handle and test it, not a bare this, so a click that outlives the panel
    // does nothing.
    platform::Handle<DebugLogControl> self(this);
    ToolsListener::OnClickAddListener(
        TrOf(m_ButtonX.get()),
        [self] {
            if (self && self->m_View) self->m_View->SetActive(!self->m_View->activeSelf());
        },
        AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TrOf(m_Button.get()),
        [self] {
            if (self) self->m_Flag = !self->m_Flag;
        },
        AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TrOf(m_ButtonClear.get()),
        [self] {
            if (self && self->m_Log) self->m_Log->text.clear();
        },
        AudioClipType::DefaultButton);
}

void DebugLogControl::OnEnable() { gameObject()->SetActive(false); }

void DebugLogControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The names and types declared here have to match the Ref and RefObject lookups in Awake.
void DebugLogControl::DescribeLayout(platform::LayoutSchema& s) const {
    s.Ref<platform::Text>("m_Log").Ref<platform::Button>("m_ButtonX").Ref<platform::Button>("m_Button")
        .Ref<platform::Button>("m_ButtonClear").Ref("m_View");
}
