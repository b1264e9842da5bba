// Lookups and row builders of the camp and bond tables; the rows themselves are in TCConfigData.cpp.
#include "Configs/TCConfig.h"

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"

// A repeated id returns early and keeps its first camp. The bond ids arrive as one text and are
// split here, once, so readers get plain numbers.
void TCConfig::InitTC(int id, TextType name, ViewType viewType, const std::string& fetters) {
    if (m_TCs.contains(id)) return;
    TCInfo info;
    info.textTypeName = name;
    info.sprite = MyResources::LoadSprite("Art/TC/" + std::to_string(id));
    info.viewType = viewType;
    info.fetters = ToolsManager::StringToListInt(fetters);
    m_TCs.emplace(id, std::move(info));
}

// Numbers arrive as text and are parsed here, so later readers work on doubles.
void TCConfig::InitFetter(int id, const std::string& name, const std::string& desc,
                          const std::string& val, const std::string& needID,
                          const std::string& buyCoin, EffectType effectType,
                          const std::string& pro, int flag) {
    if (m_Fetters.contains(id)) return;  // the first row of an id wins
    FetterInfo info;
    info.id = id;
    info.InitName(name);
    info.InitDesc(desc);
    info.sprite = MyResources::LoadSprite("Art/Fetters/" + std::to_string(id));
    info.val = ToolsManager::ParseDouble(val);
    info.buyCoin = ToolsManager::ParseDouble(buyCoin);
    // A 0 in this list means no prerequisite, so code that walks it must not look 0 up as a bond.
    info.needID = ToolsManager::StringToListInt(needID);
    info.effectType = effectType;
    info.pro = ToolsManager::ParseDouble(pro);
    info.flag = flag;
    m_Fetters.emplace(id, std::move(info));
}

const TCInfo* TCConfig::GetTC(int id) const {
    auto it = m_TCs.find(id);
    return it == m_TCs.end() ? nullptr : &it->second;
}

// Null marks an id without a row; SkillLevelInfo::GetVal relies on this to pass over such a bond.
const FetterInfo* TCConfig::GetFetters(int id) const {
    auto it = m_Fetters.find(id);
    return it == m_Fetters.end() ? nullptr : &it->second;
}
