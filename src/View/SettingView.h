// The settings tab: volume, music and sound switches, floating numbers, frame rate, notation,
// the player-information row, deleting the save, the version, and gift-code redemption. A code
// is kept in the record's CDKPending from before it is sent until its answer is applied, so a
// reply lost to a time limit, a reload or a quit is asked for again when the tab is next built.
#pragma once

#include <set>
#include <string>

#include "Datas/CallBacks.h"
#include "View/TabView.h"

namespace platform {
class Slider;
}
class RetInfoSubmitCheck;

class SettingView : public TabView {
    VG_COMPONENT(SettingView)
public:
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<platform::GameObject> m_Information;
    platform::Handle<platform::Slider> m_Volume;
    platform::Handle<platform::GameObject> m_AllSounds;
    platform::Handle<platform::GameObject> m_AllMusic;
    platform::Handle<platform::GameObject> m_BossEff;
    platform::Handle<platform::GameObject> m_FpsUnits;
    platform::Handle<platform::GameObject> m_NumericalUnits;

    void Start() override;
    // Shows or hides "View" (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();

    void CallbackAllSounds();
    void CallbackAllMusic();
    void CallbackBossEff();
    void CallbackFpsUnits(int v);
    void CallbackNumericalUnits(int v);
    void CallbackInformation();
    void CallbackButtonDel();
    void DelGame(CallbackType result);
    // The redemption button: the typed code, trimmed and without zero-width spaces.
    void CDK();
    // Records the code as pending (saved first), then sends it; nothing while it is in flight.
    void GetSubmitCheck(const std::string& code);
    // The request's result for a code; wasPending: the code was pending before this request.
    void CallGetSubmitCheckUrl(bool ok, const std::string& body, const std::string& code, bool wasPending);

    // The code as sent: white space off both ends, then every U+200B removed.
    static std::string CleanCode(const std::string& typed);
    // Grants a reply's reward when every part of it is sound: "id" a 32-bit integer, "value" a
    // finite number above 0 that fits the kind. False (and one line on stderr) otherwise.
    static bool GrantReward(const RetInfoSubmitCheck& reply);
    bool InFlight(const std::string& code) const { return m_InFlight.count(code) != 0; }

private:
    void Setup();
    void SetSwitch(platform::GameObject* row, int value);
    void FlipSwitch(int& field, platform::GameObject* row, bool audio);
    void Send(const std::string& code, bool wasPending);
    bool m_Setup = false;
    std::set<std::string> m_InFlight;
};
