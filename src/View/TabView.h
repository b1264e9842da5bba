// What the seven tab panels share: the panel stays active for the whole scene and shows or hides
// only its child "View"; "View/ButtonX" closes it and turns its tab button off without notice,
// so one tap opens it again.
#pragma once

#include <functional>

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class TabView : public platform::Component {
public:
    platform::Handle<platform::GameObject> m_View;

    // Whether "View" is shown.
    bool IsShown() const;

protected:
    // The tab's first frame: keeps "View", hides it and binds its "ButtonX" to onClose.
    void StartTab(std::function<void()> onClose);
    void SetShown(bool active);
    // Hides "View" and turns the tab button of funType off, without its handler.
    void CloseTab(FunType funType);
};
