/*
 * Loads the number-unit rows through FillNumberSystemConfig and answers lookups: units by power of
 * ten, number words by list position.
 */
#include "Configs/NumberSystemConfig.h"

// Rows come from NumberSystemConfigData.cpp.
void FillNumberSystemConfig(NumberSystemConfig& c);

void NumberSystemConfig::Init() { FillNumberSystemConfig(*this); }

const NumbaerInfo* NumberSystemConfig::GetNumberInfo(int idx) const {
    auto it = m_NumbaerInfos.find(idx);
    return it == m_NumbaerInfos.end() ? nullptr : &it->second;
}

// emplace leaves an existing row alone, so the first row of a power stays.
void NumberSystemConfig::InitNumber(int idx, const std::string& a, const std::string& a1, const std::string& a2) {
    m_NumbaerInfos.emplace(idx, NumbaerInfo{a, a1, a2});
}

void NumberSystemConfig::InitNumberSystem(const std::string& cn, const std::string& tw, const std::string& en) {
    m_NumberSystem.push_back({cn, tw, en});
}

std::string NumberSystemConfig::GetNumberSystem(int idx) const {
    // The cast keeps the comparison signed; an entry without variants also gives "".
    if (idx < 0 || idx >= static_cast<int>(m_NumberSystem.size())) return "";
    return m_NumberSystem[idx].empty() ? std::string() : m_NumberSystem[idx][0];
}
