/*
 * Holds the main scene back until the player state is ready. Awake collects the controls from the
 * layout and starts UserControl, whose callback, InitCallBack, switches them on, starts the music,
 * recalculates and picks the report to show. From then on Update drives UserControl each frame,
 * and Clear switches the same controls off again.
 */
#include "Controls/MainControl.h"

#include "platform/engine/LayoutSchema.h"

#include "Controls/AudioSourceControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(MainControl);

MainControl::~MainControl() {
    if (Instance == this) Instance = nullptr;
}

void MainControl::BindLayout() {
    m_Control.clear();
    for (platform::GameObject* o : RefObjects("m_Control")) m_Control.emplace_back(o);
    if (platform::GameObject* o = RefObject("m_RotationControl")) {
        std::string type = layoutProps.value("m_RotationControlType", std::string("RotationControl"));
        // The layout names an object and a component type, so the component is found by comparing
        // type names; if several match, the last one is kept.
        for (auto& c : o->components())
            if (type == c->TypeName()) m_RotationControl = platform::Handle<platform::Component>(c.get());
    }
}

void MainControl::Awake() {
    Instance = this;
    // Must come before Init, because the callback works on the handles bound here.
    BindLayout();
    if (UserControl::Instance) UserControl::Instance->Init([this] { InitCallBack(); });
}

void MainControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainControl::Update() {
    if (UserControl::Instance) UserControl::Instance->CheckUpdate();
}

void MainControl::InitCallBack() {
    for (auto& h : m_Control)
        if (h) h->SetActive(true);
    if (m_RotationControl) m_RotationControl->SetEnabled(true);
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->SetBackgroundMusic(AudioClipType::BG1);
    UserControl* u = UserControl::Instance;
    // Without a save the controls and music still start, but there is no calculation and no
    // report.
    if (!u || !u->GetSData()) return;
    if (u->m_CalcManager) u->m_CalcManager->Calc(CalcType::Init);
    if (TipsControl* tips = TipsControl::Instance) {
        // A report whose gifts were never taken (the game ended first) is shown again.
        if (u->GetSData()->IsGameState == GameState::ReStartGame || u->GetSData()->IsNewMapReward)
            tips->ShowNewMap();
        else
            tips->ShowOfflineRewards();
    }
    if (u->m_CalcManager) u->m_CalcManager->Calc(CalcType::Init);
    // Changed last, because the choice of report above still reads ReStartGame. While that state
    // holds, HeroControl does not lower its counters for heroes that go.
    u->GetSData()->IsGameState = GameState::StartGame;
}

void MainControl::Clear() {
    for (auto& h : m_Control)
        if (h) h->SetActive(false);
    if (m_RotationControl) m_RotationControl->SetEnabled(false);
}

void MainControl::DescribeLayout(platform::LayoutSchema& s) const {
    s.Refs("m_Control").Ref("m_RotationControl").String("m_RotationControlType");
}
