// The store tab: a few store entries for golden ingots, most of them offered a second time for a
// rewarded video. Its per-second work (the video buttons) runs only while the tab is open.
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "View/TabView.h"

class StoreView : public TabView {
    VG_COMPONENT(StoreView)
public:
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<platform::GameObject> m_Item;  // the row template, kept hidden
    // One row per store entry, in table order, named by id.
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_Items;
    platform::Handle<platform::GameObject> m_ButtonAD5010001;
    platform::Handle<platform::GameObject> m_ButtonAD5010002;
    platform::Handle<platform::GameObject> m_ButtonAD5010003;
    platform::Handle<platform::GameObject> m_ButtonAD5010004;
    platform::Handle<platform::GameObject> m_ButtonAD5010008;
    int m_UpdataTimer = 1;

    // Entries whose purchases per world are limited, and the limit.
    static constexpr int kWorldLimit = 5;

    void Start() override;
    void Update() override;
    // Shows or hides "View" (called by the tab switch); shown, it fills the rows.
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
    // Fills the panel again when "View" is shown; whether it is.
    bool Refresh();

    void SetDatas();
    // A row's ingot purchase.
    void OnButtonBuy(int id);
    // The rows' video purchases and their reports.
    void OnButtonAD5010001(int id);
    void OnButtonAD5010002(int id);
    void OnButtonAD5010003(int id);
    void OnButtonAD5010004(int id);
    void OnButtonAD5010008(int id);
    void ADCallBackBuy5010001(CallbackType type, ADType adType);
    void ADCallBackBuy5010002(CallbackType type, ADType adType);
    void ADCallBackBuy5010003(CallbackType type, ADType adType);
    void ADCallBackBuy5010004(CallbackType type, ADType adType);
    void ADCallBackBuy5010005(CallbackType type, ADType adType);  // entry 5010008

private:
    void Build();
    void RequestAD(ADType type, void (StoreView::*callback)(CallbackType, ADType));
    bool m_Built = false;
};
