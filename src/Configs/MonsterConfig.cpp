// The monster looks. Template names under "Monsters/" are ours, one per look.
#include "Configs/MonsterConfig.h"

#include "Common/MyResources.h"

// A repeated call adds nothing, because InitMonster skips known ids. The second argument lifts a
// look in its slot: 1 for the bats, 0.7 for the ghosts, 0.68 for the reapers and 0 for the rest.
// The seven looks 3010016 to 3010022 are drawn at 1.5 times their size.
void MonsterConfig::Init() {
    InitMonster(3000001, 0, "ChestMonsterWooden", 1);
    InitMonster(3000002, 0, "ChestMonsterIron", 1);
    InitMonster(3000003, 0, "ChestMonsterSilver", 1);
    InitMonster(3000004, 0, "ChestMonsterGolden", 1);
    InitMonster(3010001, 1, "BatBlack", 1);
    InitMonster(3010002, 1, "BatBrown", 1);
    InitMonster(3010003, 1, "BatPurple", 1);
    InitMonster(3010004, 0.7f, "GhostBlue", 1);
    InitMonster(3010005, 0.7f, "GhostWhite", 1);
    InitMonster(3010006, 0, "KnightMoss", 1);
    InitMonster(3010007, 0, "KnightPlain", 1);
    InitMonster(3010008, 0, "KnightRusted", 1);
    InitMonster(3010009, 0, "MimicGolden", 1);
    InitMonster(3010010, 0, "MimicIron", 1);
    InitMonster(3010011, 0, "MimicSilver", 1);
    InitMonster(3010012, 0, "MimicWooden", 1);
    InitMonster(3010013, 0, "Orc1", 1);
    InitMonster(3010014, 0, "Orc2", 1);
    InitMonster(3010015, 0, "Orc3", 1);
    InitMonster(3010016, 0, "Assassin", 1.5f);
    InitMonster(3010017, 0, "Mummy", 1.5f);
    InitMonster(3010018, 0, "PlagueDoctor", 1.5f);
    InitMonster(3010019, 0, "Samurai", 1.5f);
    InitMonster(3010020, 0, "Scarecrow", 1.5f);
    InitMonster(3010021, 0, "Thief", 1.5f);
    InitMonster(3010022, 0, "TallZombie", 1.5f);
    InitMonster(3010023, 0.68f, "ReaperBlue", 1);
    InitMonster(3010024, 0.68f, "ReaperWhite", 1);
    InitMonster(3010025, 0, "SkeletonArcher", 1);
    InitMonster(3010026, 0, "SkeletonMage", 1);
    InitMonster(3010027, 0, "SkeletonWarrior", 1);
    InitMonster(3010028, 0, "SlimeGreen", 1);
    InitMonster(3010029, 0, "SlimeIce", 1);
    InitMonster(3010030, 0, "SlimeMagma", 1);
    InitMonster(3010031, 0, "Spider1", 1);
    InitMonster(3010032, 0, "Spider2", 1);
    InitMonster(3010033, 0, "Spider3", 1);
    InitMonster(3010034, 0, "Zombie1", 1);
    InitMonster(3010035, 0, "Zombie2", 1);
    InitMonster(3010036, 0, "Zombie3", 1);
    InitMonster(3010037, 0, "Zombie4", 1);
}

// The id is tested before the template is loaded, so a duplicate costs no load and cannot replace
// the look already in use.
void MonsterConfig::InitMonster(int id, float y, const std::string& templateName, float scale) {
    if (m_Monsters.contains(id)) return;
    MonsterInfo info;
    // The name must match a template exactly: "BatBlack" loads "Monsters/BatBlack". A missing
    // template still gets a row, so a non-null GetMonster does not prove that go is filled.
    info.go = MyResources::LoadPrefabs("Monsters/" + templateName);
    info.y = y;
    // One factor on all three axes keeps the proportions, so 1.5 gives (1.5, 1.5, 1.5).
    info.scale = platform::Vector3(scale, scale, scale);
    m_Monsters.emplace(id, std::move(info));
}

// The pointer leads into m_Monsters, which keeps ownership.
const MonsterInfo* MonsterConfig::GetMonster(int id) const {
    auto it = m_Monsters.find(id);
    return it == m_Monsters.end() ? nullptr : &it->second;
}
