// The alert layer of the main scene: alerts, reward toasts and the dialogs, with their own backdrop.
// Alerts and toasts are copies of hidden templates that remove themselves; dialogs show in place.
#pragma once

#include <string>
#include <tsl/ordered_map.h>

#include "Datas/ADSkillLvUp.h"
#include "Datas/CallBacks.h"
#include "Configs/TextConfig.h"
#include "Datas/Enums.h"
#include "Datas/TipsManager.h"
#include "platform/engine/Component.h"

class ItemInfo;

class TipsControl : public platform::Component {
    VG_COMPONENT(TipsControl)
public:
    static inline TipsControl* Instance = nullptr;
    ~TipsControl() override;

    tsl::ordered_map<ViewType, TipsManager> m_TipsDic;
    int m_PopupDelCount = 3;
    int m_CurrencyCount = 0;  // next toast slot, 0 to 4
    ADSkillLvUp m_ADSkillLvUp;

    void Awake() override;
    void OnDestroy() override;

    // Registers the child named by the type and hides it (nothing when there is none).
    void InitTipsManager(ViewType type);
    // The registered pop-up of a type; nullptr when not registered or gone.
    platform::GameObject* GetTipsDic(ViewType type) const;
    // Hides every registered pop-up and the backdrop; alert and toast copies stay.
    void Close();
    // Shows the backdrop; it and go's "ButtonX" close the layer.
    void InitButtonBG(platform::GameObject* go);

    void ShowAlart(TextType textType, float timer);
    void ShowAlart(const std::string& str, float timer);
    // A currency or chest toast; only a finite amount above 0 shows one.
    void ShowCurrencyInfo(RewardType type, double val);
    // An item toast for lv levels gained.
    void ShowItemInfo(const ItemInfo& itemInfo, int lv);

    // Dialogs (TipsControlDialogs.cpp).
    void ShowSkillLvUp(int heroid, int skillid);
    void ADCallBackSkillLvUp(CallbackType callbackType, ADType adType);
    void ShowConfirmMap(ADType adType);
    void ADCallBackNewWorld(CallbackType callbackType, ADType adType);
    void ShowPopupDel(_MyDelegateFunCall call);
    void ShowConfirm(_MyDelegateFunCall1 call);
    void ShowOfflineRewards();
    double GetGoldenCoin(int64_t lastSavedTimer, int64_t startTime);
    void ShowNewMap();

private:
    // A shown copy of a toast template under this object, its "View" at the next slot.
    platform::GameObject* NewToast(ViewType type);
};
