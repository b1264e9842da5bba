// The tower in the running game: the layers a record's depth builds, taps and drags on them, a
// first warrior's way from the home into layer 1 and its fights.
#include <string>

#include "Controls/DungeonControl.h"
#include "Controls/HeroControl.h"
#include "Controls/LayerControl.h"
#include "Controls/MonsterControl.h"
#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "Items/LayerItem.h"
#include "platform/engine/GameObject.h"

namespace {

class DungeonScenario : public GameFixture {
protected:
    HeroControl* FirstHero(const std::string& path) {
        platform::GameObject* o = Find(path);
        if (!o) return nullptr;
        for (auto& k : o->children())
            if (auto* h = k->GetComponent<HeroControl>(); h && !k->IsBeingDestroyed()) return h;
        return nullptr;
    }
};

}  // namespace

TEST_F(DungeonScenario, DepthBuildsTheLayersAndDragsBringTheDeepOnesIntoView) {
    ASSERT_TRUE(StartGame());
    QuitGame();  // a first run writes the save
    PrepareSave([](SavedData& d) { d.MaxLayer = d.HMaxLayer = 45; });
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Play("scene Main\nwait 0.1\n"
                   "expect Dungeon/26/LayerNum 26\nexpect Dungeon/45/LayerNum 45\n"
                   "tap 26\n"),
              "");
    EXPECT_NE(Play("tap 45\n").find("off screen"), std::string::npos);
    std::string drags;
    for (int i = 0; i < 8; ++i) drags += "drag 450\n";
    EXPECT_EQ(Play(drags + "tap 45\n"), "");
    EXPECT_NE(Play("tap 26\n").find("off screen"), std::string::npos);
    QuitGame();

    // At 60 the twenty layers 41..60 stand, and only layer 50 holds a chest in the first world.
    PrepareSave([](SavedData& d) { d.MaxLayer = d.HMaxLayer = 60; });
    ASSERT_TRUE(StartGame());
    RunFrames(2);
    DungeonControl* tower = DungeonControl::Instance;
    ASSERT_TRUE(tower);
    int chests = 0;
    for (auto& [n, layer] : tower->m_Layers) {
        bool shown = layer->m_LayerItem && layer->m_LayerItem->m_Chest && layer->m_LayerItem->m_Chest->activeSelf();
        if (shown) {
            ++chests;
            EXPECT_EQ(n, 50);
        }
    }
    EXPECT_EQ(chests, 1);
}

TEST_F(DungeonScenario, AFirstWarriorReachesLayerOneAndFights) {
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(Play("scene Main\nwait 0.1\ntap 0\n"), "");
    platform::Handle<HeroControl> first(FirstHero("Dungeon/0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name, "Swordsman(Clone)");
    // Within 15 s it builds layer 1 and enters it; the next autosave holds the new depth. There it
    // fights the layer's monster and falls at the second blow.
    MonsterControl* m = nullptr;
    int blows = 0;
    double last = 0;
    bool dead = false;
    int frames = 0, enteredAt = -1;
    ASSERT_TRUE(RunUntil([&] {
        ++frames;
        if (enteredAt < 0 && first && first->m_Unit->layerNum == 1) enteredAt = frames;
        if (!m && DungeonControl::Instance->GetLayers(1)) {
            m = DungeonControl::Instance->GetLayers(1)->GetMonster(0);
            last = m ? m->m_Unit.hp : 0;
        }
        if (m && m->m_Unit.hp != last) ++blows, last = m->m_Unit.hp;
        dead = !first || first->IsDead();
        return dead;
    }, 40));
    ASSERT_TRUE(m);
    EXPECT_GT(enteredAt, 0);
    EXPECT_LE(enteredAt, 15 * 45);
    EXPECT_EQ(blows, 2);
    EXPECT_GT(m->m_Unit.hp, 0);
    EXPECT_EQ(Play("expect Dungeon/1/LayerNum 1\n"), "");
    EXPECT_TRUE(RunUntil([&] { auto d = ReadSave(); return d && d->MaxLayer == 1; }, 6));

    // Five more warriors, the cap, finish the monster.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Play("tap 0\nwait 0.5\n"), "");
    EXPECT_EQ(DungeonControl::Instance->m_WarriorNum, 5);
    EXPECT_TRUE(RunUntil([&] { return Record().HkillNum >= 1; }, 60));
    EXPECT_EQ(Record().HkillNum, 1);
}
