// Lookups and the row builder of the hero table; the rows are in HeroConfigData.cpp.
#include "Configs/HeroConfig.h"

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"

void HeroConfig::InitHero(int id, const std::string& name, UnitType unitType,
                          const std::string& templateName, float scale, const std::string& skills,
                          const std::string& hpPro, const std::string& atkPro,
                          const std::string& mspeed, const std::string& aspeed,
                          const std::string& levelUpPro, int sex) {
    // Checked before any parsing or loading, so a repeated id costs no resource lookups.
    if (m_HeroInfos.contains(id)) return;
    HeroInfo info;
    info.id = id;
    info.InitName(name);
    info.unitType = unitType;
    info.hpPro = ToolsManager::ParseDouble(hpPro);
    info.atkPro = ToolsManager::ParseDouble(atkPro);
    info.mspeed = ToolsManager::ParseDouble(mspeed);
    info.aspeed = ToolsManager::ParseDouble(aspeed);
    info.levelUpPro = ToolsManager::ParseDouble(levelUpPro);
    // One factor for all three axes keeps the proportions of the unit.
    info.scale = platform::Vector3(scale, scale, scale);
    info.spriteImage = MyResources::LoadSprite("Art/Heros/" + std::to_string(id) + "_image");
    // The portrait follows the hero's id but the template is chosen by name, so several heroes can
    // share one template.
    info.go = MyResources::LoadPrefabs("Heros/" + templateName);
    info.skills = ToolsManager::StringToListInt(skills);
    info.sex = sex;
    m_HeroInfos.emplace(id, std::move(info));
}

const HeroInfo* HeroConfig::GetHeroInfos(int id) const {
    auto it = m_HeroInfos.find(id);
    // The pointer leads into m_HeroInfos itself, so it must not be kept beyond the life of the
    // table.
    return it == m_HeroInfos.end() ? nullptr : &it->second;
}
