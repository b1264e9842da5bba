// The hero table: the four special heroes, the warrior and the 32 soldiers, in panel order,
// with their portraits, unit templates, skills and factors on the level curves.
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "Datas/BaseInfo.h"
#include "Datas/Enums.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Transform.h"

class HeroInfo : public BaseInfo {
public:
    platform::SpritePtr spriteImage;  // "Art/Heros/<id>_image"; null when missing
    platform::Template go;            // "Heros/<template>"; empty when missing
    UnitType unitType = UnitType::Soldier;
    std::vector<int> skills;
    double hpPro = 0;
    double atkPro = 0;
    double mspeed = 0;
    double aspeed = 0;  // seconds between two automatic summons; 0 for special heroes
    double levelUpPro = 0;
    platform::Vector3 scale{1, 1, 1};
    int sex = 1;  // 1 male, 2 female
};

class HeroConfig {
public:
    tsl::ordered_map<int, HeroInfo> m_HeroInfos;

    // Adds the 37 rows in panel order.
    void Init();
    // Builds and adds one row; an id already present keeps its first row.
    void InitHero(int id, const std::string& name, UnitType unitType, const std::string& templateName,
                  float scale, const std::string& skills, const std::string& hpPro,
                  const std::string& atkPro, const std::string& mspeed, const std::string& aspeed,
                  const std::string& levelUpPro, int sex);

    const tsl::ordered_map<int, HeroInfo>& GetHeroInfos() const { return m_HeroInfos; }
    const HeroInfo* GetHeroInfos(int id) const;  // nullptr for an unknown id
};
