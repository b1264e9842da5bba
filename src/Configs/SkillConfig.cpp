// Lookups and the row builder of the skill table; the rows are made in SkillConfigData.cpp.
#include "Configs/SkillConfig.h"

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"

std::string SkillInfo::GetEffectDesc(double val) const {
    std::string text = ToolsManager::GetTextLanguage(effectDesc);
    const std::string num = ToolsManager::NumFormat(val);
    // Each search resumes behind the number just inserted, so inserted text is never scanned again
    // and the loop ends. With the value shown as 5, "{0} and {0}" becomes "5 and 5"; the 3 is the
    // length of "{0}".
    for (size_t pos = text.find("{0}"); pos != std::string::npos; pos = text.find("{0}", pos + num.size()))
        text.replace(pos, 3, num);
    return text;
}

void SkillConfig::InitSkills(int id, SkillType skillType, const std::string& name,
                             const std::string& desc, int maxLv, const std::string& effectDesc,
                             int itemid, const std::string& fetters) {
    // The first row of an id stays, and a repeat returns before any parsing or sprite load.
    if (m_SkillInfos.contains(id)) return;
    SkillInfo info;
    info.id = id;
    info.skillType = skillType;
    info.InitName(name);
    info.InitDesc(desc);
    info.maxLv = maxLv;
    info.effectDesc = ToolsManager::SetTextLanguage(effectDesc);
    info.itemid = itemid;
    // These ids are what SkillLevelInfo::GetVal walks to add up the bond percentages.
    info.fetters = ToolsManager::StringToListInt(fetters);
    info.sprite = MyResources::LoadSprite("Art/Skills/" + std::to_string(id));
    m_SkillInfos.emplace(id, std::move(info));
}

const SkillInfo* SkillConfig::GetSkillInfos(int id) const {
    auto it = m_SkillInfos.find(id);
    return it == m_SkillInfos.end() ? nullptr : &it->second;
}
