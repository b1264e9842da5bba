// The divine-skill check of a saved building.
#include "Datas/BuildingData.h"

#include "Controls/UserControl.h"

bool BuildingData::CheckSkill() const {
    return UserControl::Instance && t2 - UserControl::Instance->GetTime() > 0;
}
