// The trial list: the floors of the timed trial with their rewards and whether each was paid.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

class NewTaskView : public platform::Component {
    VG_COMPONENT(NewTaskView)
public:
    platform::Handle<platform::GameObject> m_ScrollView;  // null until the first build
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<platform::GameObject> m_Item;  // the row template
    platform::Handle<platform::GameObject> m_Text2;
    std::vector<platform::Handle<platform::GameObject>> m_Items;

    void OnEnable() override { Show(); }

    void Show();
    void Refresh();
    void OnClose();
};
