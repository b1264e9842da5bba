// The animation kit stand-ins: the motor drives the rig and never moves its object; doors close
// themselves; rigs flash when hit; floating numbers rise and go.
#include "../ui/UiFixture.h"
#include "platform/world/CharacterMotor.h"
#include "platform/world/CharacterRig.h"
#include "platform/world/DoorProp.h"
#include "platform/world/FloatingNumber.h"
#include "platform/world/TextMesh.h"

using namespace platform;
using AnimationKitTest = UiFixture;

// Input with x -1 turns the rig to face -1 and makes it walk and run. The position is compared
// exactly, so even a tiny drift over the ten frames would fail.
TEST_F(AnimationKitTest, MotorAnimatesOnly) {
    GameObject* hero = Build(R"({"name": "Hero", "position": [20, -11, -2],
        "components": [{"type": "CharacterMotor"}, {"type": "CharacterRig"}]})");
    auto* motor = hero->GetComponent<CharacterMotor>();
    auto* rig = hero->GetComponent<CharacterRig>();
    motor->SetInput({-1, 0}, true, false);
    Tick(10);
    EXPECT_EQ(hero->transform()->position(), Vector3(20, -11, -2));
    EXPECT_EQ(rig->facing, -1);
    EXPECT_TRUE(rig->walking && rig->running);
    // The flag is set on the motor and reaches the rig on the next frame. It also stops the
    // walking, although the last input was not cleared.
    motor->dead = true;
    Tick();
    EXPECT_TRUE(rig->dead);
    EXPECT_FALSE(rig->walking);
    rig->InjuredFront();
    // The flash has begun before any frame runs, and ten frames (0.222 s) are enough to use it up.
    EXPECT_GT(rig->flashLeft(), 0);
    Tick(10);
    EXPECT_LE(rig->flashLeft(), 0);
}

TEST_F(AnimationKitTest, DoorClosesHalfASecondAfterOpening) {
    auto* door = Build(R"({"name": "Door", "components": [{"type": "DoorProp"}]})")->GetComponent<DoorProp>();
    door->Open();
    Tick(22);  // 0.489 s
    EXPECT_TRUE(door->isOpen());
    // The 23rd frame brings 0.511 s, so the two checks pin the closing to within one frame of half
    // a second.
    Tick();
    EXPECT_FALSE(door->isOpen());
}

TEST_F(AnimationKitTest, FloatingNumberSpawnsFromItsTemplateAndGoes) {
    Template tpl;
    tpl.tree = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"name": "SawNeon",
        "components": [{"type": "FloatingNumber", "lifetime": 1}],
        "children": [{"name": "Text", "components": [{"type": "TextMesh"}]}]})"));
    GameObject* n = FloatingNumber::Spawn(tpl, {2, 3, -1}, "1.5K");
    ASSERT_NE(n, nullptr);
    // The handle turns false once the object is gone. The raw pointer cannot be asked that, so it
    // is not used after the last ticks.
    Handle<GameObject> h(n);
    EXPECT_EQ(n->Find("Text")->GetComponent<TextMesh>()->text, "1.5K");
    EXPECT_EQ(n->transform()->position(), Vector3(2, 3, -1));
    Tick(20);
    EXPECT_GT(n->transform()->position().y, 3);
    // 20 + 30 frames make 1.11 s, past the lifetime of 1 s.
    Tick(30);
    EXPECT_FALSE(h);
    // A tree without a FloatingNumber component and a template without a tree both give null, so
    // callers have to check the result.
    Template plain;
    plain.tree = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"name": "Plain"})"));
    EXPECT_EQ(FloatingNumber::Spawn(plain, {0, 0, 0}, "1"), nullptr);
    EXPECT_EQ(FloatingNumber::Spawn(Template{}, {0, 0, 0}, "1"), nullptr);
}
