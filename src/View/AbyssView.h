// The abyss window: pearls for reaching floors (each mission once a day, in ascending floors)
// and the pearl exchange for rubies, golden ingots and chests.
#pragma once

#include "platform/engine/Component.h"

class AbyssView : public platform::Component {
    VG_COMPONENT(AbyssView)
public:
    platform::Handle<platform::GameObject> m_Item1;  // the mission row; null until the first build
    int m_UpdataTimer = 1;

    void OnEnable() override { Show(); }
    void Update() override;

    void Show();
    void Refresh();
    void OnBuy(int idx);
    void OnClaim(int idx);
    void OnClose();

    // The pearls exchange button idx costs; 0 outside 1..9.
    static int Price(int idx);
};
