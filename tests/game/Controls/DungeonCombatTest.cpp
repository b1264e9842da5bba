// Heroes in the tower: summons against the caps, the counters, the bursts, walking, blows and
// knock-backs, monster respawns and heals, health bars and floating numbers.
#include <cmath>
#include <string>
#include <vector>

#include "AlertLayer.h"
#include "Controls/HomeControl.h"
#include "DungeonFixture.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/CharacterMotor.h"
#include "platform/world/FloatingNumber.h"
#include "platform/world/OneShotEffect.h"

using platform::GameObject;

namespace {

// Plays heroes against a tower built from the real layout. A test usually calls MakeTower, summons
// with AddCharacter, picks up the newcomer with LastHero, and then either runs frames or calls
// OnTriggerEnter2D, Atk, Att or CheckTime itself for an exact step. Results are read from hp, the
// tower's counters, the child objects and the floating numbers. The player record behind D() is
// shared by all of them: its MaxLayer steers the tower and its coins and kills collect the
// rewards. Exact frame counts rest on the fixture's 45 frames a second.
int CountChildren(GameObject* o, const std::string& name) {
    int n = 0;
    for (auto& k : o->children())
        if (k->name == name && !k->IsBeingDestroyed()) ++n;
    return n;
}

// Searches from the end because the newest child stands last. If a cap refused the summon, this
// returns an older hero, or null when there is none, so call it right after a summon that must
// succeed.
HeroControl* LastHero(GameObject* parent) {
    for (int i = parent->childCount() - 1; i >= 0; --i)
        if (auto* h = parent->GetChild(i)->GetComponent<HeroControl>()) return h;
    return nullptr;
}

// The texts of the floating numbers standing in the scene, oldest first.
std::vector<std::string> Numbers(const std::string& kind) {
    std::vector<std::string> out;
    // Numbers are spawned at the scene root, not under their target, and named after their damage
    // type; the last one is the newest.
    for (auto& o : platform::Engine::Get().sceneRoot()->children())
        if (o->name == kind + "(Clone)" && !o->IsBeingDestroyed())
            if (auto* t = o->GetComponent<platform::TextMesh>()) out.push_back(t->text);
    return out;
}

}  // namespace

// Adds the floating-number spawner to the tower set-up. The base SetUp has to run first, since it
// resets the engine and would take the spawner with it.
class DungeonCombat : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        numbers_ = platform::Engine::Get().CreateObject("DamageNumber")->AddComponent<DamageNumberControl>();
    }
    // Owned by the engine, which removes it when the base TearDown resets the scene.
    DamageNumberControl* numbers_ = nullptr;
};

TEST_F(DungeonCombat, SummonsCountAgainstTheCapsOnlyWhenTheHeroStands) {
    DungeonControl* d = MakeTower(1);
    GameObject* home = d->m_Home->gameObject();
    GameObject* layer1 = d->GetLayers(1)->gameObject();
    ASSERT_EQ(DungeonLinks::GetMaxWarrior(), 5);
    ASSERT_EQ(DungeonLinks::GetMaxSoldier(), 10);
    struct Case {
        const char* what;
        GameObject* go;
        int id;
        int times;
        int warriors, soldiers, calls;
    };
    // The MAX layer has to be made before the next line, which uses the result of GetLayers(1402)
    // at once.
    d->InitLayer(1402);
    GameObject* maxLayer = d->GetLayers(1402)->gameObject();
    // The expected counts carry over from row to row: the five warriors of the first row still
    // stand in the last. Six attempts against a cap of 5 count five, and eleven against 10 count
    // ten.
    const Case cases[] = {
        {"six warriors at the home", home, 1010000, 6, 5, 0, 0},
        {"eleven soldiers on layer 1", layer1, 1010001, 11, 5, 10, 0},
        {"forty elves: no cap", layer1, 1000003, 40, 5, 10, 40},
        {"an elf on the MAX layer", maxLayer, 1000003, 1, 5, 10, 40},
        {"nothing at all", nullptr, 1000003, 1, 5, 10, 40},
        {"an unknown hero", layer1, 1090000, 1, 5, 10, 40},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.times; ++i) d->AddCharacter(c.go, c.id);
        EXPECT_EQ(d->m_WarriorNum, c.warriors) << c.what;
        EXPECT_EQ(d->m_SoldierNum, c.soldiers) << c.what;
        EXPECT_EQ(d->m_CallNum, c.calls) << c.what;
    }
    // Counting the objects as well shows that a refused summon leaves no hero behind, not just an
    // unchanged counter.
    EXPECT_EQ(CountChildren(home, "Swordsman(Clone)"), 5);
    EXPECT_EQ(CountChildren(layer1, "WoodenArmourMale(Clone)"), 10);
    EXPECT_EQ(CountChildren(maxLayer, "WhiteDress(Clone)"), 0);
    // A name that is not a layer's own number, or a layer object under another number, takes none.
    GameObject* stray = platform::Engine::Get().CreateObject("1");
    GameObject* odd = platform::Engine::Get().CreateObject("x1");
    d->AddCharacter(stray, 1000003);
    d->AddCharacter(odd, 1000003);
    EXPECT_EQ(d->m_CallNum, 40);
    EXPECT_EQ(stray->childCount() + odd->childCount(), 0);
}

TEST_F(DungeonCombat, ASummonOpensTheDoorAndPlaysTheEffect) {
    DungeonControl* d = MakeTower(1);
    LayerControl* l = d->GetLayers(1);
    GameObject* home = d->m_Home->gameObject();
    // The scripted draw becomes the hero's depth, which lets z be compared exactly below.
    random_->floats = {-2.5f};
    d->AddCharacter(l->gameObject(), 1000003);
    HeroControl* h = LastHero(l->gameObject());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->m_Unit->layerNum, 1);
    EXPECT_EQ(h->m_Unit->id, 1000003);
    EXPECT_EQ(h->gameObject()->transform()->localPosition.z, -2.5f);
    EXPECT_EQ(h->gameObject()->transform()->localPosition.x, l->m_LayerItem->m_Tmp->transform()->localPosition.x);
    EXPECT_FLOAT_EQ(h->gameObject()->transform()->localScale.x, 0.3f);
    EXPECT_TRUE(l->m_LayerItem->m_Door->isOpen());
    ASSERT_EQ(CountChildren(l->gameObject(), "Play(Clone)"), 1);
    GameObject* fx = l->gameObject()->Find("Play(Clone)");
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(fx->GetComponent<platform::OneShotEffect>()->playing());
    // About 86 frames, then nine more: the effect is still there shortly before two seconds and
    // gone shortly after.
    Seconds(1.9f);
    EXPECT_EQ(CountChildren(l->gameObject(), "Play(Clone)"), 1);
    Seconds(0.2f);
    EXPECT_EQ(CountChildren(l->gameObject(), "Play(Clone)"), 0);
    // At the home only the warrior has an effect.
    d->AddCharacter(home, 1000003);
    EXPECT_EQ(CountChildren(home, "Play(Clone)"), 0);
    d->AddCharacter(home, 1010000);
    EXPECT_EQ(CountChildren(home, "Play(Clone)"), 1);
    HeroControl* w = LastHero(home);
    float z = w->gameObject()->transform()->localPosition.z;
    // The warrior's depth is checked only against the range of the draw, -3 to -1.
    EXPECT_GE(z, -3);
    EXPECT_LE(z, -1);
}

TEST_F(DungeonCombat, ACounterFallsOnceWhateverEndsTheHero) {
    DungeonControl* d = MakeTower(45);
    GameObject* layer = d->GetLayers(30)->gameObject();
    // Captures layer by reference, so pointing it at layer 45 further down also moves the later
    // summons there.
    auto summon = [&] {
        d->AddCharacter(layer, 1010000);
        return LastHero(layer);
    };
    // Death: at the blow, and not again when the body goes 2 s later.
    HeroControl* h = summon();
    ASSERT_EQ(d->m_WarriorNum, 1);
    h->m_Unit->hp = 5;
    // The fraction is lost: 5 less 7.9 ends at -2, not -2.9. The result is true because this blow
    // kills.
    EXPECT_TRUE(h->Atk(7.9));
    EXPECT_EQ(h->m_Unit->hp, -2);
    EXPECT_EQ(d->m_WarriorNum, 0);
    EXPECT_TRUE(h->gameObject()->GetComponent<platform::CharacterMotor>()->dead);
    // A second warrior brings the counter back to 1 before the body goes, so a second countdown
    // would show as 0.
    d->AddCharacter(layer, 1010000);
    Seconds(2.1f);
    EXPECT_EQ(d->m_WarriorNum, 1);
    // That second warrior was never counted down, so the counter is cleared by hand for the next
    // case.
    d->m_WarriorNum = 0;
    // Out of the band.
    h = summon();
    h->gameObject()->transform()->localPosition.x = 50;
    Tick(2);
    EXPECT_EQ(d->m_WarriorNum, 0);
    // The last layer's portal.
    h = summon();
    // Renumbering the hero lets the portal of layer 30 act as the one on layer 1401, without a
    // tower that deep.
    h->m_Unit->layerNum = 1401;
    h->OnTriggerEnter2D(d->GetLayers(30)->m_LayerItem->m_Tmp.get()->parent()->Find("Portal"));
    Tick();
    EXPECT_EQ(d->m_WarriorNum, 0);
    // A sealed layer takes its heroes with it, 5 s later.
    summon();
    // The tower was built at 45; the record is moved on to 50 before SetSeal so that layer 30 is
    // among the sealed ones.
    D().MaxLayer = 50;
    d->SetSeal();
    Seconds(5.1f);
    EXPECT_EQ(d->m_WarriorNum, 0);
    // A new world's reload counts nothing down.
    layer = d->GetLayers(45)->gameObject();
    summon();
    // The state has to be set before the layer is destroyed, since it is what keeps the hero's
    // removal from lowering the counter.
    D().IsGameState = GameState::ReStartGame;
    platform::Destroy(layer);
    Tick();
    EXPECT_EQ(d->m_WarriorNum, 1);
}

TEST_F(DungeonCombat, BurstsSpawnEveryThreeFramesAtTheDeepestLayer) {
    // Without this layer AlertTexts returns an empty list and the refusal below could not be seen.
    MakeAlertLayer();
    DungeonControl* d = MakeTower(0);
    EXPECT_FALSE(d->AddWarrior(10));  // no layer: silent
    EXPECT_EQ(d->m_AutoAddWarriorTimer, 0);
    EXPECT_TRUE(d->AddElf());
    // The first spawn is inside the call, at the home.
    EXPECT_EQ(d->m_AutoAddFlfTimer, 299);
    EXPECT_EQ(d->m_CallNum, 1);
    EXPECT_EQ(CountChildren(d->m_Home->gameObject(), "WhiteDress(Clone)"), 1);
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_FALSE(d->AddElf());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"正在使用中"});
    EXPECT_EQ(d->m_AutoAddFlfTimer, 299);
    // Two frames change nothing and the third spawns, which fixes the interval at exactly three.
    Tick(2);
    EXPECT_EQ(d->m_AutoAddFlfTimer, 299);
    Tick(1);
    EXPECT_EQ(d->m_AutoAddFlfTimer, 298);
    // A hero of layer 0 moving on opens layer 1, which gives the warriors a place to appear.
    d->NextLayer(MakeHero(d->m_Home->gameObject(), 0));
    EXPECT_TRUE(d->AddWarrior(3));  // alongside the elves
    EXPECT_EQ(d->m_AutoAddWarriorTimer, 2);
    EXPECT_FALSE(d->AddWarrior(3));
    // One warrior came with the call; the other two follow after three and six frames.
    Tick(6);
    EXPECT_EQ(d->m_AutoAddWarriorTimer, 0);
    EXPECT_EQ(CountChildren(d->GetLayers(1)->gameObject(), "Miner(Clone)"), 3);
    // 300 attempts take 897 frames, just under 20 s; a MAX layer below never takes them.
    d->InitLayer(2);
    d->InitLayer(1402);
    // The 299 spawns left after the call need 299 * 3 = 897 frames. Nine have run already (2 + 1 +
    // 6), and stopping one frame short leaves exactly one spawn.
    Tick(897 - 9 - 1);
    EXPECT_EQ(d->m_AutoAddFlfTimer, 1);
    Tick(1);
    EXPECT_EQ(d->m_AutoAddFlfTimer, 0);
    EXPECT_EQ(CountChildren(d->GetLayers(1402)->gameObject(), "WhiteDress(Clone)"), 0);
}

TEST_F(DungeonCombat, ClearingTheDivineSkillsCostsAFifthOfTheEntryEach) {
    DungeonControl* d = MakeTower(0);
    D().BuildingDatas[2020001].t = 100;
    D().BuildingDatas[2020003].t = 5;  // passed long ago: still counts
    D().BuildingDatas[2010001].t = 9;  // not a timed divine skill
    // Both divine-skill entries with a non-zero t add to the price of 8; once StartDivineSkill has
    // set them to 0, nothing is left to pay for.
    EXPECT_EQ(d->GetDivineSkillGoldenIngot(), 8);
    EXPECT_TRUE(d->StartDivineSkill());
    EXPECT_EQ(D().BuildingDatas[2020001].t, 0);
    EXPECT_EQ(d->GetDivineSkillGoldenIngot(), 0);
}

TEST_F(DungeonCombat, HeroesWalkByTheirSpeedAtMostOneUnitAFrame) {
    DungeonControl* d = MakeTower(1);
    LayerControl* l = d->GetLayers(1);
    // The monsters are switched off so that no contact halts the walk: speed 3 over 45 frames of
    // 1/45 s makes exactly 3 units.
    for (auto& [i, m] : l->m_Monsters) m->gameObject()->SetActive(false);
    d->AddCharacter(l->gameObject(), 1010000);
    HeroControl* h = LastHero(l->gameObject());
    h->m_Unit->mspeed = 3;
    float x0 = h->gameObject()->transform()->position().x;
    Tick(45);
    EXPECT_NEAR(h->gameObject()->transform()->position().x, x0 - 3, 1e-4);
    EXPECT_TRUE(h->inputRun);
    EXPECT_EQ(h->inputMove.x, -1);
    // One frame of 2 s moves one unit, and meets the monster it passes.
    l->GetMonster(0)->gameObject()->SetActive(true);
    float mx = l->GetMonster(0)->gameObject()->transform()->position().x;
    // Starts 0.9 to the right of the monster while the hero walks left. After one normal frame it
    // is about 0.83 away, so the capped step of one unit ends behind the monster and must still
    // strike it.
    h->gameObject()->transform()->SetPosition({mx + 0.9f, -11.25f, -2});
    Tick();
    // Read after the normal frame, so only a blow from the long frame can satisfy the last check.
    double hp = l->GetMonster(0)->m_Unit.hp;
    float before = h->gameObject()->transform()->position().x;
    // At speed 3 two seconds would be 6 units; the cap cuts that to 1.
    platform::Engine::Get().Tick(2.0f);
    EXPECT_FLOAT_EQ(h->gameObject()->transform()->position().x, before - 1);
    EXPECT_LT(l->GetMonster(0)->m_Unit.hp, hp);
}

TEST_F(DungeonCombat, BlowsKnockBacksAndAKill) {
    DungeonControl* d = MakeTower(10);
    LayerControl* l = d->GetLayers(10);
    MonsterControl* m = l->GetMonster(2);
    ASSERT_EQ(m->m_Unit.hp, 2600);
    ASSERT_EQ(m->m_Unit.atk, 429);
    d->AddCharacter(l->gameObject(), 1010000);
    HeroControl* h = LastHero(l->gameObject());
    h->m_Unit->atk = 1000;
    h->m_Unit->hp = 5000;
    h->m_Unit->mspeed = 2;
    std::vector<double> mhp, hhp;
    std::vector<float> knocks;
    std::vector<std::string> taken, given, paid;
    double lastM = m->m_Unit.hp;
    float framesHalted = 0;
    bool wasHalted = false;
    std::vector<float> moved;  // how far each knock-back took the hero
    float haltedAt = 0;
    // Stops after three blows, or after 12 s of frames if they never come, so a failure cannot
    // hang the test.
    for (int f = 0; f < 45 * 12 && mhp.size() < 3; ++f) {
        Tick();
        float x = h->gameObject()->transform()->position().x;
        // m_Flag is true while the hero is halted. The position is noted on the first halted frame
        // and compared on the first free one, which gives the length of each knock-back.
        if (h->m_Flag && !wasHalted) haltedAt = x;
        if (!h->m_Flag && wasHalted) moved.push_back(x - haltedAt);
        wasHalted = h->m_Flag;
        if (h->m_Flag) framesHalted += 1;
        // A change in the monster's hp marks a blow. Every list grows by one entry here, so equal
        // indexes belong to the same blow.
        if (m->m_Unit.hp != lastM) {
            lastM = m->m_Unit.hp;
            mhp.push_back(lastM);
            hhp.push_back(h->m_Unit->hp);
            knocks.push_back(h->gameObject()->transform()->position().x);
            given.push_back(Numbers("SawNeon").back());
            taken.push_back(Numbers("BloodSpread").back());
            // No coin number exists before the kill, so the list may be empty and back() is not
            // allowed on it.
            std::vector<std::string> coins = Numbers("Comic");
            paid.push_back(coins.empty() ? "" : coins.back());
        }
    }
    // Each blow takes the full 1000, and hp may fall below zero: 2600, 1600, 600, -400.
    EXPECT_EQ(mhp, (std::vector<double>{1600, 600, -400}));
    // The hero loses 429 at each exchange, the killing one included: 5000 - 3 * 429 = 3713.
    EXPECT_EQ(hhp, (std::vector<double>{4571, 4142, 3713}));
    EXPECT_TRUE(m->IsDead());
    EXPECT_FALSE(m->m_Bar->activeSelf());
    EXPECT_EQ(given, (std::vector<std::string>{"1K", "1K", "1K"}));
    EXPECT_EQ(taken, (std::vector<std::string>{"429", "429", "429"}));
    EXPECT_EQ(paid, (std::vector<std::string>{"", "", "286"}));
    EXPECT_EQ(D().GoldenCoin, 286);
    EXPECT_EQ(D().HkillNum, 1);
    // Two knock-backs of 0.6 s each; the killing blow leaves the hero walking.
    EXPECT_NEAR(framesHalted / 45, 1.2, 0.05);
    ASSERT_EQ(moved.size(), 2u);
    for (float dx : moved) EXPECT_NEAR(dx, -1, 1e-5);  // back against its walk (right on layer 10)
    EXPECT_FALSE(h->m_Flag);
    Tick();
    EXPECT_GT(h->gameObject()->transform()->position().x, knocks[2]);  // layer 10 walks right
}

TEST_F(DungeonCombat, ADeadHeroStaysDeadThroughItsKnockBack) {
    DungeonControl* d = MakeTower(10);
    LayerControl* l = d->GetLayers(10);
    MonsterControl* m = l->GetMonster(2);
    d->AddCharacter(l->gameObject(), 1010000);
    HeroControl* h = LastHero(l->gameObject());
    // So weak a blow leaves the monster alive to strike back, which is what starts the knock-back.
    h->m_Unit->atk = 1;
    h->m_Unit->hp = 430;  // one counter-blow leaves 1
    h->m_Unit->mspeed = 3;
    for (int f = 0; f < 45 * 5 && !h->m_Flag; ++f) Tick();
    ASSERT_TRUE(h->m_Flag);
    EXPECT_EQ(h->m_Unit->hp, 1);
    EXPECT_TRUE(platform::Tweens::IsTweening(h->gameObject()->transform()));
    EXPECT_TRUE(h->Atk(5));  // dies mid knock-back: the tween dies with it
    EXPECT_FALSE(platform::Tweens::IsTweening(h->gameObject()->transform()));
    // Calls the end of the knock-back by hand. For a dead hero it must leave m_Flag set, otherwise
    // the body would walk and fight again.
    h->MoveEnd(CallbackType::Confirm);
    EXPECT_TRUE(h->m_Flag);
    double mh = m->m_Unit.hp;
    h->OnTriggerEnter2D(m->gameObject());
    EXPECT_EQ(m->m_Unit.hp, mh);
    // False for a hero already dead, so one death is not reported twice.
    EXPECT_FALSE(h->Atk(5));
}

TEST_F(DungeonCombat, OnlyALiveMonsterOfTheHerosLayerFightsIt) {
    DungeonControl* d = MakeTower(10);
    MonsterControl* other = d->GetLayers(9)->GetMonster(0);
    MonsterControl* m = d->GetLayers(10)->GetMonster(0);
    d->AddCharacter(d->GetLayers(10)->gameObject(), 1010000);
    HeroControl* h = LastHero(d->GetLayers(10)->gameObject());
    double hp = other->m_Unit.hp;
    h->OnTriggerEnter2D(other->gameObject());
    EXPECT_EQ(other->m_Unit.hp, hp);
    EXPECT_FALSE(h->m_Flag);
    // A monster that strikes back with nothing is no contact at all.
    m->m_Unit.atk = 0;
    h->OnTriggerEnter2D(m->gameObject());
    // The monster still loses hp; with no counter-blow, however, the hero is neither halted nor
    // thrown back.
    EXPECT_LT(m->m_Unit.hp, m->m_Unit.base_hp);
    EXPECT_FALSE(h->m_Flag);
    // A kill pays once: blows on the dead change nothing more.
    m->m_Unit.hp = 1;
    m->m_Unit.atk = 5;
    // Enough hp to outlive the exchange, so only the monster's death is under test.
    h->m_Unit->hp = 1e9;
    h->OnTriggerEnter2D(m->gameObject());
    EXPECT_TRUE(m->IsDead());
    double after = m->m_Unit.hp;
    double coins = D().GoldenCoin;
    EXPECT_GT(coins, 0);
    EXPECT_EQ(D().HkillNum, 1);
    // Att goes on lowering hp and returning the monster's atk after death; only the coins and the
    // kill count are held to one time.
    EXPECT_EQ(m->Att(10), 5);
    EXPECT_EQ(m->m_Unit.hp, after - 10);
    EXPECT_TRUE(m->IsDead());
    EXPECT_EQ(D().GoldenCoin, coins);
    EXPECT_EQ(D().HkillNum, 1);
}

TEST_F(DungeonCombat, MonstersRespawnAndHealOnTheirTicks) {
    user_->m_CalcManager->m_ItemValue[EffectType::EP34] = 100;  // reads 2
    DungeonControl* d = MakeTower(10);
    MonsterControl* m = d->GetLayers(10)->GetMonster(2);
    // Calls CheckTime directly instead of running frames, so the number of ticks is exact.
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) m->CheckTime();
    };
    m->Att(3000);
    ticks(10);
    EXPECT_TRUE(m->IsDead());
    ticks(1);  // the 11th tick
    EXPECT_FALSE(m->IsDead());
    EXPECT_EQ(m->m_Unit.hp, 2600);  // the deepest layer: no EP34
    EXPECT_TRUE(m->m_Bar->activeSelf());
    m->Att(3000);
    ticks(9);
    EXPECT_TRUE(m->IsDead());
    // Makes layer 10 no longer the deepest just before the tick that counts. EP34 now applies: the
    // monster returns on the 10th tick, not the 11th, with 2600 / 2 = 1300 hp.
    D().MaxLayer = 11;
    ticks(1);  // the 10th
    EXPECT_EQ(m->m_Unit.hp, 1300);

    // Healing: ten ticks after the first blow, a tenth of base_hp, never above it.
    m->m_Unit.hp = 2600;
    m->m_Unit.recovers = 0;
    m->Att(500);
    ticks(3);
    m->Att(10);  // a later blow does not restart the countdown
    ticks(6);
    // 2600 - 500 - 10 = 2090 after nine ticks; the tenth adds 260 and gives 2350.
    EXPECT_EQ(m->m_Unit.hp, 2090);
    ticks(1);
    EXPECT_EQ(m->m_Unit.hp, 2350);
    EXPECT_EQ(Numbers("Poison"), std::vector<std::string>{"260"});
    // Another 260 would make 2610, so it is cut to 2600. Full hp also sets recovers to 0, and
    // later ticks find nothing to heal.
    ticks(10);
    EXPECT_EQ(m->m_Unit.hp, 2600);
    EXPECT_EQ(m->m_Unit.recovers, 0);
    ticks(30);
    EXPECT_EQ(m->m_Unit.hp, 2600);
}

TEST_F(DungeonCombat, HealthBarShrinksTowardItsLeftEnd) {
    DungeonControl* d = MakeTower(10);
    MonsterControl* m = d->GetLayers(10)->GetMonster(2);
    ASSERT_EQ(m->m_BarValScaleX, 1);
    platform::Transform* val = m->m_BarVal->transform();
    m->m_Unit.hp = 1300;
    m->ShowBar();
    EXPECT_FLOAT_EQ(val->localScale.x, 0.5f);
    // The bar scales about its middle, so the left end stays in place only if it also moves by
    // half the lost width: (1 - 0.5) / 2 = 0.25. At zero hp the shift is 0.5.
    EXPECT_FLOAT_EQ(val->localPosition.x, -0.25f);
    m->m_Unit.hp = 0;
    m->ShowBar();
    EXPECT_FALSE(m->m_Bar->activeSelf());
    EXPECT_FLOAT_EQ(val->localScale.x, 0);
    EXPECT_FLOAT_EQ(val->localPosition.x, -0.5f);
    // NaN fails ordinary comparisons, so it is tried on its own; the bar must hide and not take a
    // NaN scale.
    m->m_Unit.hp = std::nan("");
    m->ShowBar();
    EXPECT_FALSE(m->m_Bar->activeSelf());
    // A bar of no width is no bar.
    m->m_Unit.hp = 2600;
    m->m_BarValScaleX = 0;
    m->ShowBar();
    EXPECT_FALSE(m->m_Bar->activeSelf());
}

TEST_F(DungeonCombat, FloatingNumbersFollowTheSetting) {
    MakeTower(0);
    GameObject* target = platform::Engine::Get().CreateObject("Target");
    target->transform()->localPosition = {3, 4, -5};
    numbers_->Spawn(DamageType::SawNeon, target, 12.5);
    // Values that are not finite spawn nothing, which leaves 12.50 as the only number.
    numbers_->Spawn(DamageType::SawNeon, target, std::nan(""));
    numbers_->Spawn(DamageType::SawNeon, target, INFINITY);
    ASSERT_EQ(Numbers("SawNeon"), std::vector<std::string>{"12.50"});
    GameObject* n = platform::Engine::Get().Find("SawNeon(Clone)");
    EXPECT_FLOAT_EQ(n->transform()->localScale.x, 0.4f);
    EXPECT_EQ(n->transform()->position(), platform::Vector3(3, 4, -5));
    // SBoss at 1 switches the floating numbers off.
    D().SBoss = 1;
    numbers_->Spawn(DamageType::Comic, target, 286);
    // Set back to 0 so that the inactive spawner is the only reason left for the next number to be
    // missing.
    D().SBoss = 0;
    numbers_->gameObject()->SetActive(false);
    numbers_->Spawn(DamageType::Comic, target, 286);
    EXPECT_TRUE(Numbers("Comic").empty());
}
