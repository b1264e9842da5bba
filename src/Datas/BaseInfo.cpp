/*
 * Splits table text into language variants on loading and picks one at each read, leaving both
 * choices to ToolsManager.
 */
#include "Datas/BaseInfo.h"

#include "Common/ToolsManager.h"

void BaseInfo::InitName(const std::string& str) { name = ToolsManager::SetTextLanguage(str); }
void BaseInfo::InitDesc(const std::string& str) { desc = ToolsManager::SetTextLanguage(str); }
std::string BaseInfo::GetName() const { return ToolsManager::GetTextLanguage(name); }
std::string BaseInfo::GetDesc() const { return ToolsManager::GetTextLanguage(desc); }
