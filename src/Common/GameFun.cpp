/*
 * Steps a multiplier along a fixed chain, where a value outside it, such as MaxLv or -1, leads
 * back to 1, and words the label through the localized texts.
 */
#include "Common/GameFun.h"

#include "Configs/GameConfig.h"
#include "Datas/Def.h"

int GameFun::Hot(int hotNum) {
    if (hotNum == 1) return 10;
    if (hotNum == 10) return 100;
    if (hotNum == 100) return 1000;
    if (hotNum == 1000) return MaxLv;
    return 1;
}

std::string GameFun::GetHotNum(int hotNum) {
    if (!GameConfig::Instance) return "";
    if (hotNum == MaxLv) return Def::lc->GetText(TextType::BText24);
    if (hotNum == -1) return Def::lc->GetText(TextType::BText25);
    return Def::lc->GetText(TextType::BText22, hotNum);
}
