// The login screen: the start-up check against the game server, then the store SDK's
// compliance check; code 500 goes on to "StartGame", 9002 offers a retry button.
#pragma once

#include <memory>
#include <string>

#include "Datas/CheckAntiInfo.h"
#include "platform/engine/Component.h"

namespace platform {
class Text;
}

class LoginControl : public platform::Component {
    VG_COMPONENT(LoginControl)
public:
    static inline LoginControl* Instance = nullptr;

    LoginControl();
    ~LoginControl() override;

    platform::Handle<platform::GameObject> m_ButtonPlay;  // the retry button
    platform::Handle<platform::Text> m_Text;              // the status line
    std::string OpenID;
    std::string UserName;
    std::unique_ptr<CheckAntiInfo> m_CheckAntiInfo;  // none after an undecodable reply
    bool m_EnableLog = false;

    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(platform::LayoutSchema& s) const override;
    void Awake() override;
    void OnDestroy() override;

    // The reply of the start-up check.
    void CallGetCheckAnti(bool ret, const std::string& str, int value);
    void Init();
    void StartLogin();
    void OnButtonPlay();
    void OnCompliance(int code, const std::string& message);
    void Exit();
    void AddADEvent(int adType, int amount);

    bool m_StartGameLoaded = false;  // "StartGame" is loaded once, on the first 500

private:
    platform::Routine StartComplianceLater();
    void SetStatus(const std::string& text);
};
