// Trigger rules: a new overlap of a moving body and a trigger reports to both once, again after
// they part; z is ignored; inactive, disabled and dying objects take no part; tree order.
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/engine/Registry.h"
#include "platform/world/BoxCollider2D.h"

using namespace platform;
using TriggerTest = UiFixture;

namespace {

std::vector<std::string> g_hits;

class TriggerProbe : public Component {
    VG_COMPONENT(TriggerProbe)
public:
    void OnTriggerEnter2D(GameObject* other) override {
        g_hits.push_back(gameObject()->name + "<" + other->name + ":" + other->tag);
    }
};
VG_REGISTER_COMPONENT(TriggerProbe);

// A layer with a monster trigger at x 5 and a portal at x 9, and a hero body at x 0.
const char* kLayer = R"({"name": "Layer", "children": [
    {"name": "Monster0", "tag": "Monster", "position": [5, 0, 0],
     "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]}, {"type": "TriggerProbe"}]},
    {"name": "Portal", "tag": "Portal", "position": [9, 0, 3],
     "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]}, {"type": "TriggerProbe"}]},
    {"name": "Hero", "tag": "Player", "position": [0, 0, -2],
     "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.6, 1]}, {"type": "TriggerProbe"}]}]})";

}  // namespace

TEST_F(TriggerTest, NewOverlapsReportOnceToBothAndAgainAfterParting) {
    g_hits.clear();
    GameObject* layer = Build(kLayer);
    Transform* hero = layer->Find("Hero")->transform();
    Tick();
    EXPECT_TRUE(g_hits.empty());
    hero->localPosition.x = 4.5f;  // overlaps the monster (z differs: ignored)
    Tick();
    // Tree order: the monster comes before the hero among the layer's children.
    EXPECT_EQ(g_hits, (std::vector<std::string>{"Monster0<Hero:Player", "Hero<Monster0:Monster"}));
    Tick(5);
    EXPECT_EQ(g_hits.size(), 2u);  // still overlapping: nothing new
    hero->localPosition.x = 3;     // apart once the frame's swept path has left the monster
    Tick(2);
    hero->localPosition.x = 4.6f;  // together again
    Tick();
    EXPECT_EQ(g_hits.size(), 4u);
    // Touching edges only is no overlap; two triggers without a body never meet.
    g_hits.clear();
    hero->localPosition.x = 8.2f;  // hero 7.9..8.5, portal 8.5..9.5
    Tick();
    EXPECT_TRUE(g_hits.empty());
    layer->Find("Portal")->transform()->localPosition.x = 5;
    Tick();
    EXPECT_TRUE(g_hits.empty());
}

TEST_F(TriggerTest, InactiveDisabledAndDyingObjectsTakeNoPart) {
    struct Case {
        const char* what;
        void (*apply)(GameObject* layer);
    };
    const Case cases[] = {
        {"inactive trigger", [](GameObject* l) { l->Find("Monster0")->SetActive(false); }},
        {"disabled collider",
         [](GameObject* l) { l->Find("Monster0")->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        {"trigger to be destroyed", [](GameObject* l) { Destroy(l->Find("Monster0")); }},
        {"body to be destroyed later in the frame", [](GameObject* l) { Destroy(l->Find("Hero"), 0.0f); }},
        {"inactive parent", [](GameObject* l) { l->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Clean();
        g_hits.clear();
        GameObject* layer = Build(kLayer);
        c.apply(layer);
        if (GameObject* h = layer->Find("Hero")) h->transform()->localPosition.x = 5;
        Tick();
        EXPECT_TRUE(g_hits.empty()) << c.what;
    }
    // A disabled collider turned back on while overlapping reports a new overlap.
    Clean();
    g_hits.clear();
    GameObject* layer = Build(kLayer);
    layer->Find("Hero")->transform()->localPosition.x = 5;
    Tick();
    EXPECT_EQ(g_hits.size(), 2u);
    auto* chest = layer->Find("Monster0")->GetComponent<BoxCollider2D>();
    chest->SetEnabled(false);
    Tick();
    chest->SetEnabled(true);
    Tick();
    EXPECT_EQ(g_hits.size(), 4u);
}
