// Lifecycle order, activation, deferred destruction, handles, routines and layout copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/LayoutSchema.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

using namespace platform;

namespace {

// Shared by all Probe objects in the order their hooks run, so a test can compare one whole
// sequence across several objects. It outlives each test and has to be emptied between them.
std::vector<std::string> g_log;

// Writes one entry per hook, led by tagName so that several probes can be told apart. Added from
// code it keeps the name p; a layout can give it another.
class Probe : public Component {
    VG_COMPONENT(Probe)
public:
    std::string tagName = "p";
    void Awake() override { g_log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
    void Start() override { g_log.push_back(tagName + ".Start"); }
    void Update() override { g_log.push_back(tagName + ".Update"); }
    void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
    // Keeps the present name if the key is absent. This has to run before Awake, or the first
    // entries of a probe built from a layout would still say p.
    void ReadLayout(const nlohmann::json& p) override { tagName = p.value("tagName", tagName); }
    void DescribeLayout(LayoutSchema& s) const override { s.String("tagName"); }
};
VG_REGISTER_COMPONENT(Probe);

// Binds "m_Label" from its layout when it wakes.
class Binder : public Component {
    VG_COMPONENT(Binder)
public:
    GameObject* bound = nullptr;
    // The reference is looked up at the moment of waking, so the children it names must already
    // exist by then.
    void Awake() override { bound = RefObject("m_Label"); }
    void DescribeLayout(LayoutSchema& s) const override { s.Ref("m_Label"); }
};
VG_REGISTER_COMPONENT(Binder);

class Runner : public Component {
    VG_COMPONENT(Runner)
public:
    // Not owned. It must be set before Count starts and must stay valid for as long as that
    // routine can resume.
    int* counter = nullptr;
    // Never finishes by itself; it stops only when its owner is deactivated or destroyed.
    Routine Count() {
        for (;;) {
            co_await Wait(0.1f);
            ++*counter;
        }
    }
    // Each entry marks a point between two waits, so the log shows in which tick the routine moved
    // on. Awaiting Inner holds this routine back until the nested one has finished.
    Routine Steps(std::vector<std::string>* out) {
        out->push_back("begin");
        co_await NextFrame();
        out->push_back("frame");
        co_await Inner(out);
        out->push_back("after inner");
    }
    Routine Inner(std::vector<std::string>* out) {
        out->push_back("inner");
        co_await Wait(0.05f);
        out->push_back("inner done");
    }
};
VG_REGISTER_COMPONENT(Runner);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clear, so that any entries written while leftover probes are
        // torn down do not reach the next test.
        Engine::Get().Reset();
        g_log.clear();
    }
    void TearDown() override { Engine::Get().Reset(); }
    Engine& e = Engine::Get();
};

TEST_F(EngineTest, HooksRunInOrderAndActivationFiresAtOnce) {
    GameObject* o = e.CreateObject("A");
    o->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent, before any tick. Start waits for the first tick,
    // runs there once and comes ahead of that tick's Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    e.Tick(0.02f);
    e.Tick(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
    g_log.clear();
    o->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable"}));
    e.Tick(0.02f);
    o->SetActive(true);
    // The tick in between adds no Update while the object is off, and switching it on again
    // repeats OnEnable but not Awake.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(EngineTest, InactiveParentDelaysAwakeUntilActivated) {
    GameObject* parent = e.CreateObject("P");
    // Switched off before the child exists, so the probe is added under an inactive parent
    // although its own object was never turned off.
    parent->SetActive(false);
    GameObject* child = e.CreateObject("C", parent);
    child->AddComponent<Probe>();
    EXPECT_TRUE(g_log.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(EngineTest, DestroyIsDeferredToFrameEndAndHandlesReadNull) {
    GameObject* o = e.CreateObject("A");
    Probe* p = o->AddComponent<Probe>();
    // Handles are needed because the raw pointers o and p no longer point to live objects once the
    // destroy is carried out.
    Handle<GameObject> ho(o);
    Handle<Probe> hp(p);
    e.Tick(0.02f);
    g_log.clear();
    Destroy(o);
    Destroy(o);  // twice is harmless
    EXPECT_TRUE(ho);
    EXPECT_EQ(e.Find("A"), nullptr);  // already gone for lookups
    e.Tick(0.02f);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hp);
    // The pending destroy stops its updates in that frame; OnDestroy fires once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(EngineTest, DelayedDestroyWaitsItsTime) {
    GameObject* o = e.CreateObject("A");
    Handle<GameObject> h(o);
    Destroy(o, 0.5f);
    // Twenty ticks of 0.02 s make 0.4 s, short of the 0.5 s delay; the six further ticks bring it
    // to 0.52 s.
    for (int i = 0; i < 20; ++i) e.Tick(0.02f);
    EXPECT_TRUE(h);
    for (int i = 0; i < 6; ++i) e.Tick(0.02f);
    EXPECT_FALSE(h);
}

TEST_F(EngineTest, RoutineWaitsAndStopsWithItsOwner) {
    int counter = 0;
    GameObject* o = e.CreateObject("R");
    Runner* r = o->AddComponent<Runner>();
    r->counter = &counter;
    r->StartCoroutine(r->Count());
    for (int i = 0; i < 10; ++i) e.Tick(0.05f);  // 0.5 s: five waits of 0.1 s
    EXPECT_EQ(counter, 5);
    o->SetActive(false);  // deactivation stops routines
    for (int i = 0; i < 10; ++i) e.Tick(0.05f);
    EXPECT_EQ(counter, 5);
    o->SetActive(true);
    // Started anew because activation does not bring the stopped routine back. The destroy follows
    // before any tick, so this one never completes its first wait and the counter stays at 5.
    r->StartCoroutine(r->Count());
    Destroy(o);
    for (int i = 0; i < 10; ++i) e.Tick(0.05f);  // destroyed: never resumes
    EXPECT_EQ(counter, 5);
}

TEST_F(EngineTest, RoutineFramesAndNestedRoutines) {
    std::vector<std::string> out;
    GameObject* o = e.CreateObject("R");
    Runner* r = o->AddComponent<Runner>();
    r->StartCoroutine(r->Steps(&out));
    // StartCoroutine runs the body at once up to its first wait, so the first entry is there
    // before any tick.
    EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
    e.Tick(0.02f);
    EXPECT_EQ(out, (std::vector<std::string>{"begin", "frame", "inner"}));
    e.Tick(0.02f);
    e.Tick(0.02f);
    // The inner wait of 0.05 s began in the first tick. Two more ticks give only 0.04 s, so
    // nothing is added yet; the next reaches 0.06 s, and the outer routine goes on within that
    // same tick.
    EXPECT_EQ(out.size(), 3u);
    e.Tick(0.02f);
    EXPECT_EQ(out, (std::vector<std::string>{"begin", "frame", "inner", "inner done", "after inner"}));
}

TEST_F(EngineTest, CopiedLayoutBindsToItsOwnChildren) {
    // In these initialisers a list of key and value pairs becomes an object, and the extra pair of
    // braces around it makes an array. Dropping one level would change the shape of the tree.
    nlohmann::json tree = {
        {"name", "Row"},
        {"components", {{{"type", "Binder"}, {"m_Label", "Title/Text"}}}},
        {"children", {{{"name", "Title"}, {"children", {{{"name", "Text"}}}}}}}};
    GameObject* a = Layouts::Build(tree, nullptr);
    GameObject* b = Instantiate(a, nullptr);
    EXPECT_EQ(b->name, "Row(Clone)");
    EXPECT_EQ(a->GetComponent<Binder>()->bound, a->Find("Title/Text"));
    // Had the copy kept the reference of its source, writing to one row's label would change the
    // other row.
    EXPECT_EQ(b->GetComponent<Binder>()->bound, b->Find("Title/Text"));
    EXPECT_NE(a->Find("Title/Text"), b->Find("Title/Text"));
}

TEST_F(EngineTest, LayoutBuildsWholeTreeBeforeHooks) {
    nlohmann::json tree = {{"name", "Root"},
                           {"components", {{{"type", "Probe"}, {"tagName", "root"}}}},
                           {"children",
                            {{{"name", "Off"}, {"active", false}, {"components", {{{"type", "Probe"}, {"tagName", "off"}}}}},
                             {{"name", "On"}, {"components", {{{"type", "Probe"}, {"tagName", "on"}}}}}}}};
    GameObject* root = Layouts::Build(tree, nullptr);
    // The parent comes before its child, and each object finishes Awake and OnEnable before the
    // next begins. The inactive child logs nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "on.Awake", "on.OnEnable"}));
    EXPECT_FALSE(root->Find("Off")->activeInHierarchy());
}

TEST_F(EngineTest, KeptObjectsSurviveSceneLoads) {
    GameObject* kept = e.CreateObject("Kept");
    DontDestroyOnLoad(kept);
    GameObject* gone = e.CreateObject("Gone");
    // One of the two objects is destroyed by the scene load, so its raw pointer could not be
    // tested afterwards.
    Handle<GameObject> hk(kept), hg(gone);
    Resources::root = VG_SOURCE_DIR "/resources";
    ASSERT_TRUE(e.LoadSceneNow("Init"));
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hg);
    EXPECT_EQ(e.currentScene(), "Init");
}

TEST_F(EngineTest, TransformWorldPositionFollowsParent) {
    GameObject* p = e.CreateObject("P");
    p->transform()->localPosition = {10, 5, 0};
    p->transform()->localScale = {2, 2, 1};
    GameObject* c = e.CreateObject("C", p);
    c->transform()->localPosition = {1, 1, 0};
    // The parent's scale applies to the child's offset before the parent's position is added: 10 +
    // 2 * 1 = 12 and 5 + 2 * 1 = 7.
    EXPECT_FLOAT_EQ(c->transform()->position().x, 12);
    EXPECT_FLOAT_EQ(c->transform()->position().y, 7);
    // Setting the world position works backwards to the local one: (0 - 10) / 2 = -5 and (0 - 5) /
    // 2 = -2.5.
    c->transform()->SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(c->transform()->localPosition.x, -5);
    EXPECT_FLOAT_EQ(c->transform()->localPosition.y, -2.5);
}

}  // namespace
