// A body's step past a trigger narrower than the step still meets it; the sweep starts afresh on
// activation and on a new parent. The spawn flash plays once per enabling.
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/engine/Registry.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/OneShotEffect.h"

using namespace platform;
using SweepTest = UiFixture;

namespace {

std::vector<std::string> g_met;

class SweepProbe : public Component {
    VG_COMPONENT(SweepProbe)
public:
    void OnTriggerEnter2D(GameObject* other) override { g_met.push_back(other->name); }
};
VG_REGISTER_COMPONENT(SweepProbe);

// A 0.2-wide trigger at x 5 on each of two rows, and a hero body at x 0 on row A.
const char* kRows = R"({"name": "Rows", "children": [
    {"name": "A", "children": [
      {"name": "Gate", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.2, 2]}]},
      {"name": "Hero", "position": [0, 0, 0],
       "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.5, 1]}, {"type": "SweepProbe"}]}]},
    {"name": "B", "position": [0, 10, 0], "children": [
      {"name": "GateB", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.2, 2]}]}]}]})";

}  // namespace

TEST_F(SweepTest, StepsPastNarrowTriggersStillMeetThem) {
    g_met.clear();
    GameObject* rows = Build(kRows);
    GameObject* hero = rows->Find("A/Hero");
    Tick();
    // 4.4 -> 5.6 in one frame: neither end overlaps the gate (4.9..5.1), the path does.
    hero->transform()->localPosition.x = 4.4f;
    Tick();
    hero->transform()->localPosition.x = 5.6f;
    Tick();
    EXPECT_EQ(g_met, (std::vector<std::string>{"Gate"}));
    // Once apart, back the other way in one step.
    Tick();
    hero->transform()->localPosition.x = 4.3f;
    Tick();
    EXPECT_EQ(g_met.size(), 2u);

    // Moved to row B, past its gate: a new parent starts afresh, no path from row A's x.
    g_met.clear();
    hero->SetParent(rows->Find("B"));
    hero->transform()->localPosition = {6, 0, 0};
    Tick();
    EXPECT_TRUE(g_met.empty());
    // Hidden, moved across, shown again: no path either.
    hero->SetActive(false);
    hero->transform()->localPosition.x = 4;
    Tick();
    hero->SetActive(true);
    Tick();
    EXPECT_TRUE(g_met.empty());
}

TEST_F(SweepTest, SpawnFlashPlaysHalfASecondEachTimeItIsEnabled) {
    GameObject* o = Build(R"({"name": "Fx", "components": [{"type": "OneShotEffect", "enabled": false}]})");
    auto* fx = o->GetComponent<OneShotEffect>();
    EXPECT_FALSE(fx->playing());
    fx->SetEnabled(true);
    EXPECT_TRUE(fx->playing());
    Tick(22);  // 0.49 s
    EXPECT_TRUE(fx->playing());
    Tick(1);
    EXPECT_FALSE(fx->playing());
    fx->SetEnabled(false);
    fx->SetEnabled(true);
    EXPECT_TRUE(fx->playing());
}
