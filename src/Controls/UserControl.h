// The player state: owns the save record and the managers.
#pragma once

#include <memory>

#include "Datas/SavedData.h"
#include "platform/engine/Component.h"

class CalcManager;

class UserControl : public platform::Component {
    VG_COMPONENT(UserControl)
public:
    static inline UserControl* Instance = nullptr;

    UserControl();
    ~UserControl() override;

    void Awake() override;
    void OnDestroy() override;

    SavedData* GetSData() { return m_SData.get(); }
    int GetMaxLayer() const { return m_SData ? m_SData->MaxLayer : 0; }

    std::unique_ptr<SavedData> m_SData;
    std::unique_ptr<CalcManager> m_CalcManager;
};
