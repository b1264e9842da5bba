// The training-camp table (ten camps, each with its seven bonds) and the bond table (81 bonds:
// camp bonds that strengthen skills, global bonds that raise every hero). Read-only after Init.
#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "Configs/TextConfig.h"
#include "Datas/BaseInfo.h"
#include "Datas/Enums.h"
#include "platform/engine/Assets.h"

class TCInfo {
public:
    TextType textTypeName = TextType::Empty;  // key of the camp's name text
    platform::SpritePtr sprite;                // "Art/TC/" + id
    ViewType viewType = ViewType::ButtonBG;    // the camp's window
    std::vector<int> fetters;                  // the camp's seven bond ids
};

class FetterInfo : public BaseInfo {
public:
    platform::SpritePtr sprite;  // "Art/Fetters/" + id
    double val = 0;              // camp bond: percent added to every skill that lists it
    double buyCoin = 0;          // ruby price of buying it for good
    std::vector<int> needID;     // prerequisites to be bought first; 0 stands for none
    EffectType effectType = EffectType::Empty;  // IN101..IN103 for global bonds
    double pro = 0;  // global bond: percent added to its effect kind once bought
    int flag = 0;    // 1 global (stays unlocked over a new world), 2 camp bond
};

class TCConfig {
public:
    tsl::ordered_map<int, TCInfo> m_TCs;
    tsl::ordered_map<int, FetterInfo> m_Fetters;

    void Init();
    void InitTC(int id, TextType name, ViewType viewType, const std::string& fetters);
    // A repeated id keeps the first row.
    void InitFetter(int id, const std::string& name, const std::string& desc, const std::string& val,
                    const std::string& needID, const std::string& buyCoin, EffectType effectType,
                    const std::string& pro, int flag);

    const tsl::ordered_map<int, TCInfo>& GetTCs() const { return m_TCs; }
    const TCInfo* GetTC(int id) const;
    const tsl::ordered_map<int, FetterInfo>& GetFetters() const { return m_Fetters; }
    const FetterInfo* GetFetters(int id) const;
};
