// The tower: its first build from the deepest layer reached, the next layer, the portal, the seal
// of layers far above, the monsters of a layer, the per-second tick, the camera and taps.
#include <cmath>
#include <vector>

#include "AlertLayer.h"
#include "DungeonFixture.h"
#include "platform/ui/Input.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/Camera.h"

using platform::GameObject;

namespace {
// Entries whose layer reference is empty are skipped, so a number counts as built only while its
// layer exists. The result keeps the map's iteration order, and the tests compare it with an
// ascending Range.
std::vector<int> Numbers(const DungeonControl& d) {
    std::vector<int> out;
    for (auto& [n, l] : d.m_Layers)
        if (l) out.push_back(n);
    return out;
}
// Both ends are included, so Range(26, 45) holds 20 numbers. An a above b gives an empty list.
std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}
}  // namespace

TEST_F(DungeonFixture, FirstBuildTakesTheTwentyDeepestLayersReached) {
    struct Case {
        int maxLayer;
        std::vector<int> built;
    };
    // The window runs from maxLayer - 19 to maxLayer: 45 gives 26 to 45. The last case is cut off
    // at the end: 1401 - 19 = 1382, but 1401 itself is not built, so 19 layers stand instead of
    // 20.
    const Case cases[] = {{0, {}}, {1, {1}}, {45, Range(26, 45)}, {1401, Range(1382, 1400)}};
    for (const Case& c : cases) {
        Clean();
        DungeonControl* d = MakeTower(c.maxLayer);
        ASSERT_TRUE(d);
        EXPECT_EQ(Numbers(*d), c.built) << c.maxLayer;
        EXPECT_FALSE(d->m_LayerItem1->activeSelf());
        EXPECT_FALSE(d->m_LayerItem2->activeSelf());
        ASSERT_TRUE(d->m_Home);
        // With nothing built the end piece keeps its place at -11 and there are no layers to
        // measure, so the remaining checks do not apply.
        if (c.built.empty()) {
            EXPECT_FLOAT_EQ(WorldY(d->m_End.get()), -11);  // where the layout puts it
            continue;
        }
        // Height follows the place in the tower, not the layer number. The first built layer sits
        // at -10.25 - 1 = -11.25 whether it is layer 1 or layer 26.
        int i = 0;
        for (auto& [n, l] : d->m_Layers) {
            ++i;
            GameObject* o = l->gameObject();
            EXPECT_EQ(o->name, std::to_string(n));
            EXPECT_TRUE(o->activeSelf());
            EXPECT_FLOAT_EQ(WorldY(o), -10.25f - i) << n;
            EXPECT_FLOAT_EQ(o->transform()->position().x, 1);
            EXPECT_EQ(Label(l.get()), std::to_string(n));
        }
        // The end piece moves down one unit per built layer: 20 layers put it at -11 - 20 = -31.
        EXPECT_FLOAT_EQ(WorldY(d->m_End.get()), -11.0f - static_cast<float>(c.built.size()));
    }
}

TEST_F(DungeonFixture, LayerTenHoldsItsThreeMonstersInTheirSlots) {
    DungeonControl* d = MakeTower(10);
    LayerControl* l = d->GetLayers(10);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->m_Monsters.size(), 3u);
    const double hp[] = {2756, 2652, 2600};
    for (int i = 0; i < 3; ++i) {
        MonsterControl* m = l->GetMonster(i);
        ASSERT_TRUE(m) << i;
        GameObject* o = m->gameObject();
        EXPECT_EQ(o->name, std::to_string(i));
        EXPECT_EQ(o->parent(), l->gameObject());
        EXPECT_EQ(m->m_Unit.hp, hp[i]);
        EXPECT_EQ(m->m_Unit.layerNum, 10);
        EXPECT_FALSE(m->m_Unit.flag);
        EXPECT_FALSE(m->IsDead());
        // A monster stands at the x of the list entry with its index, and that entry is then
        // hidden. The fourth entry has no monster and therefore stays visible.
        EXPECT_EQ(o->transform()->localPosition.x, l->m_LayerItem->m_MList[i]->transform()->localPosition.x);
        EXPECT_EQ(o->transform()->position().z, -5);
        EXPECT_FALSE(l->m_LayerItem->m_MList[i]->activeSelf());
    }
    EXPECT_TRUE(l->m_LayerItem->m_MList[3]->activeSelf());  // no fourth row
    // A slot without a monster and a layer that is not built both count as dead, and an attack on
    // a missing layer yields 0. Callers can thus ask about any layer and slot without first
    // checking that it exists.
    EXPECT_FALSE(d->IsDead(10, 0));
    EXPECT_TRUE(d->IsDead(10, 3));
    EXPECT_TRUE(d->IsDead(11, 0));
    EXPECT_EQ(d->Att(11, 0, 5), 0);
}

TEST_F(DungeonFixture, FromLayerTwentySixOneDrawMakesTheFirstMonsterSpecial) {
    DungeonControl* d = MakeTower(0);
    struct Case {
        int layer;
        float draw;
        bool special;
    };
    // The limit is inclusive: a draw of 2.0 still makes the monster special and 2.01 does not.
    // Layer 26 is the first layer where the draw happens.
    const Case cases[] = {{26, 2.0f, true}, {26, 0.0f, true}, {26, 2.01f, false}, {27, 1.0f, true}};
    for (const Case& c : cases) {
        // The queue holds exactly one draw, which decides for the whole layer. It must be filled
        // before InitLayer, which consumes it.
        random_->floats = {c.draw};
        d->InitLayer(c.layer);
        LayerControl* l = d->GetLayers(c.layer);
        ASSERT_TRUE(l);
        for (auto& [i, m] : l->m_Monsters) {
            // Slot 0 is the one that can become special; the other slots stay ordinary even on a
            // winning draw.
            bool want = c.special && i == 0;
            EXPECT_EQ(m->m_Unit.flag, want) << c.layer << " draw " << c.draw << " slot " << i;
            // The special monster wears the chest look but keeps its own row.
            const DungeonInfo* row = tables_->m_DungeonConfig.DungeonInfo(c.layer, i);
            EXPECT_EQ(m->m_Unit.id, row->id);
            EXPECT_EQ(m->gameObject()->GetComponent<platform::MonsterRig>() != nullptr, true);
        }
        // Layer 26 appears in three cases, so the built layer is destroyed and its map entry
        // erased before the next InitLayer. Otherwise a later case could find the earlier layer
        // still standing.
        platform::Destroy(l->gameObject());
        d->m_Layers.erase(c.layer);
        Tick();
    }
    // Below 26 there is no draw at all.
    random_->floats = {0.0f};
    // The draw of 0 would win if it were taken. That it is still queued afterwards shows that
    // layer 25 never asked for one.
    d->InitLayer(25);
    EXPECT_EQ(random_->floats.size(), 1u);
}

TEST_F(DungeonFixture, AnUnusableChestLookCostsTheSpecialNotTheMonsters) {
    DungeonControl* d = MakeTower(0);
    // This entry supplies the look of the special monster. With its template emptied, a winning
    // draw has nothing to show, and the layer must fall back to ordinary monsters in full number.
    MonsterInfo& chest = tables_->m_MonsterConfig.m_Monsters[3000001];
    platform::Template saved = chest.go;
    chest.go = platform::Template{};
    random_->floats = {0.0f};
    d->InitLayer(30);
    // Put back before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // skip a later restore.
    chest.go = saved;
    LayerControl* l = d->GetLayers(30);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->m_Monsters.size(), tables_->m_DungeonConfig.DungeonInfo(30)->size());
    for (auto& [i, m] : l->m_Monsters) EXPECT_FALSE(m->m_Unit.flag);
}

TEST_F(DungeonFixture, ALayerPastTheTableIsMaxAndBare) {
    DungeonControl* d = MakeTower(0);
    // InitLayer is called directly here, since the first build stops at 1400 and would not reach
    // this number. A layer without a table row still gets an object, but no monsters and no chest.
    d->InitLayer(1402);
    LayerControl* l = d->GetLayers(1402);
    ASSERT_TRUE(l);
    EXPECT_EQ(Label(l), "MAX");
    EXPECT_TRUE(l->m_Monsters.empty());
    EXPECT_TRUE(l->m_ChestItem.empty());
    EXPECT_FALSE(l->m_LayerItem->m_Chest->activeSelf());
}

TEST_F(DungeonFixture, NextLayerBuildsOnlyBelowTheDeepest) {
    DungeonControl* d = MakeTower(0);
    // The hero's layerNum decides whether NextLayer builds. Home counts as 0, so with an empty
    // tower the hero stands at the deepest place and layer 1 may follow.
    HeroControl* h = MakeHero(d->m_Home->gameObject(), 0);
    d->NextLayer(h);
    EXPECT_EQ(Numbers(*d), std::vector<int>{1});
    EXPECT_FLOAT_EQ(WorldY(d->GetLayers(1)->gameObject()), -11.25f);
    EXPECT_FLOAT_EQ(WorldY(d->m_End.get()), -12);
    d->NextLayer(h);  // 1 stands already
    EXPECT_EQ(d->m_Layers.size(), 1u);
    // A null hero and a hero without a unit are both ignored, so the layer count stays at 1.
    d->NextLayer(nullptr);
    h->m_Unit.reset();
    d->NextLayer(h);
    EXPECT_EQ(d->m_Layers.size(), 1u);

    Clean();
    d = MakeTower(45);
    h = MakeHero(d->GetLayers(30)->gameObject(), 30);
    d->NextLayer(h);  // above the deepest: nothing
    EXPECT_EQ(Numbers(*d), Range(26, 45));
    // Only the number in the unit is changed; the hero object stays under layer 30. That is enough
    // for NextLayer, so it goes by layerNum and not by the parent object.
    h->m_Unit->layerNum = 45;
    d->NextLayer(h);
    // Building layer 46 does not remove layer 26, so 21 layers stand until SetSeal runs. The new
    // one takes place 21: -10.25 - 21 = -31.25.
    EXPECT_EQ(Numbers(*d), Range(26, 46));
    EXPECT_FLOAT_EQ(WorldY(d->GetLayers(46)->gameObject()), -31.25f);
}

TEST_F(DungeonFixture, ThePortalLeadsIntoTheNextLayerOrTheTopmostBuilt) {
    DungeonControl* d = MakeTower(45);
    HeroControl* h = MakeHero(d->m_Home->gameObject(), 0);
    d->EnterLayer(h);  // no layer 1: the home's portal leads to 26
    LayerControl* l = d->GetLayers(26);
    EXPECT_EQ(h->gameObject()->parent(), l->gameObject());
    EXPECT_EQ(h->m_Unit->layerNum, 26);
    EXPECT_TRUE(l->m_LayerItem->m_Door->isOpen());
    // The hero lands at the x and y of the layer's marker object, while z may be anything from -3
    // to -1. That is why z is checked as a range.
    platform::Vector3 p = h->gameObject()->transform()->localPosition;
    platform::Vector3 tmp = l->m_LayerItem->m_Tmp->transform()->localPosition;
    EXPECT_EQ(p.x, tmp.x);
    EXPECT_EQ(p.y, tmp.y);
    EXPECT_GE(p.z, -3);
    EXPECT_LE(p.z, -1);
    // From 26 the next layer, 27, is built, so the ordinary step applies. MaxLayer stays 45
    // because 27 is not deeper than what was already reached.
    d->EnterLayer(h);
    EXPECT_EQ(h->m_Unit->layerNum, 27);
    EXPECT_EQ(D().MaxLayer, 45);
}

TEST_F(DungeonFixture, SealRemovesLayersTwentyAboveTheDeepestAndReplacesTheRest) {
    RotationControl* cam = MakeCamera();
    DungeonControl* d = MakeTower(45);
    HeroControl* h = MakeHero(d->GetLayers(45)->gameObject(), 45);
    // This adds layer 46 below 26 to 45. MaxLayer is then raised by hand, which puts the limit at
    // 46 - 20 = 26: layer 26 goes and 27 stays.
    d->NextLayer(h);
    GameObject* sealed = d->GetLayers(26)->gameObject();
    D().MaxLayer = 46;
    d->SetSeal();
    EXPECT_EQ(Numbers(*d), Range(27, 46));
    EXPECT_FALSE(sealed->activeSelf());
    int i = 0;
    // The remaining layers close the gap: 27 moves to -11.25 and 46 to -30.25. The camera is
    // placed at the bottom position for 20 layers, -31.25.
    for (auto& [n, l] : d->m_Layers) EXPECT_FLOAT_EQ(WorldY(l->gameObject()), -10.25f - ++i) << n;
    EXPECT_FLOAT_EQ(cam->transform()->position().y, -31.25f);
    EXPECT_FLOAT_EQ(WorldY(d->m_End.get()), -31);
    // The handle turns false once the object is destroyed, which a raw pointer could not show. The
    // sealed layer is hidden at once but lives on for about five seconds: present after 4.9, gone
    // after 5.1.
    platform::Handle<GameObject> gone(sealed);
    Seconds(4.9f);
    EXPECT_TRUE(gone);
    Seconds(0.2f);
    EXPECT_FALSE(gone);

    // Nothing to remove: nothing moves, not even the camera.
    cam->SetPos(1);
    d->SetSeal();
    EXPECT_EQ(Numbers(*d), Range(27, 46));
    EXPECT_FLOAT_EQ(cam->transform()->position().y, -12.25f);
}

TEST_F(DungeonFixture, MonstersTickOnceAGameSecond) {
    DungeonControl* d = MakeTower(1);
    MonsterControl* m = d->GetLayers(1)->GetMonster(0);
    // This uses up the tick that a new layer makes at once. Without it the first countdown step
    // below would mix with that one.
    Tick();  // a new layer ticks on its first frame
    // For a dead monster aspeed holds the respawn countdown, so its value counts the ticks made.
    m->m_Unit.hp = 0;  // dead: its respawn countdown falls by one each tick
    double before = m->m_Unit.aspeed;
    Tick(3);
    EXPECT_EQ(m->m_Unit.aspeed, before);
    tables_->m_CurrentTimer += 1;
    // Three frames pass within one game second, yet the countdown falls by one. Ticks follow
    // m_CurrentTimer and not the number of frames.
    Tick(3);
    EXPECT_EQ(m->m_Unit.aspeed, before - 1);
    tables_->m_CurrentTimer += 1;
    Tick();
    EXPECT_EQ(m->m_Unit.aspeed, before - 2);
}

TEST_F(DungeonFixture, CameraJumpsToTheTopAndUnderTheDeepestLayer) {
    RotationControl* cam = MakeCamera();
    platform::Transform* t = cam->transform();
    DungeonControl* d = MakeTower(0);
    t->SetPosition({8.5f, -20, -5});
    cam->SetPos(2);  // no layer: stays
    EXPECT_FLOAT_EQ(t->position().y, -20);
    cam->SetPos(1);
    EXPECT_EQ(t->position(), platform::Vector3(8.5f, -12.25f, -5));
    HeroControl* h = MakeHero(d->m_Home->gameObject(), 0);
    d->NextLayer(h);
    cam->SetPos(2);
    EXPECT_FLOAT_EQ(t->position().y, -12.25f);
    Clean();
    cam = MakeCamera();
    // The bottom position is -11.25 minus the number of layers: 20 layers give -31.25. With one
    // layer it is -12.25, which equals the top position.
    MakeTower(20);
    cam->SetPos(2);
    EXPECT_EQ(cam->transform()->position(), platform::Vector3(8.5f, -31.25f, -5));
}

TEST_F(DungeonFixture, DragsScrollByTheirStepAndStopAtBothEnds) {
    RotationControl* cam = MakeCamera();
    platform::Transform* t = cam->transform();
    MakeTower(20);
    const float dt = kFrame;
    // Scroll is called outside the frame loop here, so the frame time it multiplies by has to be
    // set by hand.
    platform::Time::deltaTime = dt;
    cam->Scroll(2.5f);
    // A positive amount moves the camera down by amount * 5 * dt. The expected value is computed
    // in the same float steps because EXPECT_EQ demands the exact result.
    EXPECT_EQ(t->position().y, -12.25f + -2.5f * 5 * dt);
    cam->Scroll(-1);  // from below the top: an ordinary step up
    EXPECT_EQ(t->position().y, -12.25f + -2.5f * 5 * dt + 1 * 5 * dt);
    t->SetPosition({8.5f, -12, -5});
    cam->Scroll(-1);  // at or above the top: snaps onto it
    EXPECT_EQ(t->position().y, -12.25f);
    t->SetPosition({8.5f, -31.5f, -5});
    cam->Scroll(1);  // at or below the bottom: snaps onto it
    EXPECT_EQ(t->position().y, -31.25f);

    // Through the frame loop: a held press that moves scrolls; not over the UI, not at MaxLayer 1.
    auto drag = [&](float dy) {
        // Each drag starts from the top, so the returned heights can be compared with -12.25. The
        // frame between press and move lets the press be seen before the pointer moves.
        cam->SetPos(1);
        platform::Input::PointerDown({360, 640});
        Tick();
        platform::Input::PointerMove({360, 640 + dy});
        Tick();
        platform::Input::PointerUp({360, 640 + dy});
        Tick();
        return t->position().y;
    };
    // A tenth of the pointer's movement is the scroll amount: 45 pixels give 4.5, and the camera
    // goes down by 4.5 * 5 * dt.
    EXPECT_FLOAT_EQ(drag(45), -12.25f - 4.5f * 5 * dt);
    D().MaxLayer = 1;
    EXPECT_FLOAT_EQ(drag(45), -12.25f);
    D().MaxLayer = 20;
    // The panel's anchors stretch it over the whole canvas, so the press at (360, 640) lands on it
    // and the drag must not reach the tower.
    platform::Layouts::Build(nlohmann::json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image", "color": "#000000"}]}]})"), nullptr);
    EXPECT_FLOAT_EQ(drag(45), -12.25f);
}

TEST_F(DungeonFixture, TapsPickTheNearestBoxWhenItIsALayer) {
    RotationControl* cam = MakeCamera();
    DungeonControl* d = MakeTower(1);
    platform::Camera* c = platform::Camera::main();
    // This turns a point on the tower into the screen position a tap there would have. The depth
    // is dropped because a tap carries only x and y.
    auto screenOf = [&](float x, float y) {
        platform::Vector3 s = c->WorldToScreenPoint({x, y, 0});
        return platform::Vector3(s.x, s.y, 0);
    };
    EXPECT_EQ(cam->PickLayer(screenOf(8, -10.25f)), d->m_Home->gameObject());
    EXPECT_EQ(cam->PickLayer(screenOf(8, -11.25f)), d->GetLayers(1)->gameObject());
    EXPECT_EQ(cam->PickLayer(screenOf(8, -16)), nullptr);  // below the tower
    // A nearer box without the tag hides the layer behind it.
    platform::Layouts::Build(nlohmann::json::parse(R"({"name": "Shield", "position": [8, -11.25, -2],
        "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]})"), nullptr);
    EXPECT_EQ(cam->PickLayer(screenOf(8, -11.25f)), nullptr);
    // The shield is one unit wide around x = 8, so it covers 7.5 to 8.5. A tap at x = 6 passes
    // beside it and still finds the layer.
    EXPECT_EQ(cam->PickLayer(screenOf(6, -11.25f)), d->GetLayers(1)->gameObject());
}

TEST_F(DungeonFixture, WithoutARecordTheCameraNeitherScrollsNorPicks) {
    RotationControl* cam = MakeCamera();
    MakeTower(20);
    // The record is removed after the tower is built, so the frames below run with a complete
    // scene but no record. The 60 pixel drag would otherwise scroll the camera.
    user_->m_SData.reset();
    platform::Input::PointerDown({360, 640});
    Tick();
    platform::Input::PointerMove({360, 700});
    Tick();
    EXPECT_FLOAT_EQ(cam->transform()->position().y, -12.25f);
}

TEST_F(DungeonFixture, ALayersChestIsTakenOnceByAHeroOfThatLayer) {
    MakeAlertLayer();
    DungeonControl* d = MakeTower(20);
    LayerControl* l = d->GetLayers(20);
    ASSERT_EQ(l->m_ChestItem.size(), 1u);
    GameObject* chest = l->m_LayerItem->m_Chest.get();
    EXPECT_TRUE(chest->activeSelf());
    auto* box = chest->GetComponent<platform::BoxCollider2D>();
    // A hero of another layer takes nothing and leaves the chest be.
    l->PickChest(MakeHero(d->GetLayers(19)->gameObject(), 19));
    // The collider must stay enabled, or a hero of the right layer could no longer tap the chest.
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(D().Chests.empty());
    l->PickChest(MakeHero(l->gameObject(), 20));
    EXPECT_EQ(D().Chests, l->m_ChestItem);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"恭喜您获得1个宝箱"});
    EXPECT_EQ(D().LayerChest[20], 1);
    EXPECT_FALSE(chest->activeSelf());
    // LayerChest already holds 1 for layer 20, so a second pick adds nothing and Chests keeps its
    // single entry.
    l->PickChest(MakeHero(l->gameObject(), 20));
    EXPECT_EQ(D().Chests.size(), 1u);
    // Rebuilt on a later start: no chest.
    Clean();
    // The record outlives the rebuild. The layer lists its chest item again, so a filled
    // m_ChestItem does not mean that the chest can still be taken; the hidden object shows that it
    // was.
    d = MakeTower(20);
    EXPECT_FALSE(d->GetLayers(20)->m_LayerItem->m_Chest->activeSelf());
    EXPECT_FALSE(d->GetLayers(20)->m_ChestItem.empty());
}

TEST_F(DungeonFixture, TheHomesPortalRaisesTheDeepestLayerToOne) {
    DungeonControl* d = MakeTower(0);
    HeroControl* h = MakeHero(d->m_Home->gameObject(), 0);
    // With no layer built there is nowhere to lead to, so the hero keeps the home as parent.
    d->EnterLayer(h);  // no layer yet: stays home
    EXPECT_EQ(h->gameObject()->parent(), d->m_Home->gameObject());
    d->NextLayer(h);
    d->EnterLayer(h);
    EXPECT_EQ(h->gameObject()->parent(), d->GetLayers(1)->gameObject());
    EXPECT_EQ(h->m_Unit->layerNum, 1);
    // Entering layer 1 raises MaxLayer from 0 to 1. Building the layer alone is not what this test
    // relies on: the hero has to walk in.
    EXPECT_EQ(D().MaxLayer, 1);
    float z = h->gameObject()->transform()->localPosition.z;
    EXPECT_GE(z, -3);
    EXPECT_LE(z, -1);
}
