// The login screen: the start-up check against the game server, then the store SDK's
// compliance check; code 500 goes on to "StartGame", 9002 offers a retry button.
#pragma once

#include <memory>
#include <string>

#include "Datas/CheckAntiInfo.h"
#include "platform/engine/Component.h"

class LoginControl : public platform::Component {
    VG_COMPONENT(LoginControl)
public:
    static inline LoginControl* Instance = nullptr;

    LoginControl();
    ~LoginControl() override;

    platform::GameObject* m_ButtonPlay = nullptr;
    platform::Component* m_Text = nullptr;
    std::string OpenID;
    std::string UserName;
    std::unique_ptr<CheckAntiInfo> m_CheckAntiInfo;  // none after an undecodable reply
    bool m_EnableLog = false;

    void Awake() override;
    void OnDestroy() override;
};
