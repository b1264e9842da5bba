/*
 * Resolves the text table at each access, giving null without a GameConfig.
 */
#include "Datas/Def.h"

#include "Configs/GameConfig.h"

TextConfig* Def::TextTable::operator->() const {
    return GameConfig::Instance ? &GameConfig::Instance->m_TextConfig : nullptr;
}
