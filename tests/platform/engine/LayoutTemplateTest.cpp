// Templates placed by layouts (overrides, nesting) and the load errors naming file and object path.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"

using namespace platform;

namespace {

// Each test works on its own folder of JSON files and on process-wide state: the resource root,
// the Engine singleton, the layout cache and the list of load errors. SetUp points the root at the
// scratch folder and empties the rest, so a test must write its files before it loads them, and
// nothing it caches or reports may reach the next one.
class LayoutTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before the root is overwritten, since TearDown has no other way to put it back.
        saved_ = Resources::root;
        Resources::root = dir_.path();
        Engine::Get().Reset();
        Layouts::ClearCache();
        // The result is dropped on purpose: errors left by an earlier test would break the checks
        // that compare the whole list.
        Layouts::TakeErrors();
    }
    // The cache is cleared on the way out as well, because several tests write different files
    // under the same names, and a cached layout must not outlive the folder it was read from.
    void TearDown() override {
        Engine::Get().Reset();
        Resources::root = saved_;
        Layouts::ClearCache();
    }
    // Parent folders are made first because an ofstream does not create them. The stream is a
    // temporary, so the text is flushed and the file closed before the method returns and a load
    // can follow at once.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(dir_.path()) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // A missing object or a missing Text gives a marker with the path instead of a null
    // dereference, so the comparison fails with a readable message and the test goes on.
    static std::string TextAt(const std::string& path) {
        GameObject* o = Engine::Get().Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none at " + path + ">";
    }
    // Destroyed with the fixture object, after TearDown has moved the resource root away from it.
    ScratchDir dir_{"vg-layouts"};
    std::string saved_;
};

// Shared template. The tests rely on its names (Row, Title, Icon), the size of 400, the font size
// of 30 and the dark image colour, so a change here has to be carried into their expected values.
const char* kRow = R"({ "name": "Row", "rect": { "sizeDelta": [400, 80] },
  "components": [ { "type": "Image", "color": "#203040" } ],
  "children": [ { "name": "Title", "components": [ { "type": "Text", "text": "默认", "fontSize": 30 } ] },
                { "name": "Icon", "components": [ { "type": "Image" } ] } ] })";

// Both rows come from one template, so each check on one has a counterpart on the other: a change
// made for one placement must not leak into its sibling.
TEST_F(LayoutTemplateTest, OneTemplatePlacedTwiceWithDifferentOverrides) {
    Write("Prefabs/Row.json", kRow);
    // Keys beside "template" apply to the root of the placed template, while "overrides" is keyed
    // by the path of an object inside it.
    Write("Scenes/Two.json", R"({ "objects": [ { "name": "Canvas", "children": [
      { "template": "Prefabs/Row", "name": "First", "rect": { "anchoredPosition": [0, 100] },
        "overrides": { "Title": { "components": [ { "type": "Text", "text": "一" } ] } } },
      { "template": "Prefabs/Row", "name": "Second", "active": false, "position": [5, 6, 0],
        "components": [ { "type": "Image", "color": "#FF0000" } ],
        "overrides": { "Icon": { "active": false } },
        "children": [ { "name": "Extra" } ] } ] } ] })");
    // Check takes the file path with its extension and returns its own errors; LoadSceneNow takes
    // the bare scene name, and its errors are collected through TakeErrors. Both lists must be
    // empty.
    EXPECT_TRUE(Layouts::Check("Scenes/Two.json").empty());
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Two"));
    EXPECT_TRUE(Layouts::TakeErrors().empty());

    GameObject* first = Engine::Get().Find("Canvas/First");
    GameObject* second = Engine::Get().Find("Canvas/Second");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(TextAt("Canvas/First/Title"), "一");
    EXPECT_EQ(TextAt("Canvas/Second/Title"), "默认");
    // The override of Title names only the text, so the size still comes from the template.
    EXPECT_EQ(first->Find("Title")->GetComponent<Text>()->fontSize, 30);  // fields not overridden stay

    auto* rt = first->GetComponent<RectTransform>();
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->anchoredPosition.y, 100);
    EXPECT_EQ(rt->sizeDelta.x, 400);  // merged into the template's rect, not replacing it
    EXPECT_EQ(second->transform()->localPosition.x, 5);
    EXPECT_FLOAT_EQ(second->GetComponent<Image>()->color.r, 1.0f);
    // First keeps the template's #203040: red is 0x20 = 32, and 32 / 255 is about 0.125.
    EXPECT_LT(first->GetComponent<Image>()->color.r, 0.2f);
    EXPECT_EQ(second->components().size(), 2u);  // Image merged, RectTransform kept: no duplicate
    EXPECT_TRUE(first->Find("Icon")->activeSelf());
    // The object's own flag is what tells here, as everything under Second is hidden anyway by its
    // inactive parent.
    EXPECT_FALSE(second->Find("Icon")->activeSelf());
    EXPECT_TRUE(second->Find("Extra"));
    EXPECT_FALSE(first->Find("Extra"));
}

// Three levels deep: Screen places Panel, and Panel places Row twice. The override written in
// Screen has to pass through Panel into one of the two rows.
TEST_F(LayoutTemplateTest, TemplatesNestAndOverridesReachIntoInnerOnes) {
    Write("Prefabs/Row.json", kRow);
    // The second placement gives no name and so takes the template's own, Row. The path
    // "List/Row/Title" used by Screen depends on that.
    Write("Prefabs/Panel.json", R"({ "name": "Panel", "children": [
      { "name": "List", "children": [
        { "template": "Prefabs/Row", "name": "Gold", "overrides": { "Title": { "components": [ { "type": "Text", "text": "金币" } ] } } },
        { "template": "Prefabs/Row" } ] } ] })");
    Write("Prefabs/Screen.json", R"({ "name": "Screen", "children": [
      { "template": "Prefabs/Panel", "overrides": { "List/Row/Title": { "components": [ { "type": "Text", "text": "宝石" } ] } } } ] })");
    EXPECT_TRUE(Layouts::Check("Prefabs/Screen.json").empty());
    Template t = Layouts::LoadTemplate("Prefabs/Screen");
    ASSERT_TRUE(t.tree);
    // Without a parent the copy stands at the top of the scene, so the paths below start with its
    // name. Only the root gets the "(Clone)" ending.
    GameObject* s = Instantiate(t, nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "Screen(Clone)");
    // Gold keeps the text set in Panel. Were the outer override matched by template instead of by
    // path, both rows would show the text from Screen.
    EXPECT_EQ(TextAt("Screen(Clone)/Panel/List/Gold/Title"), "金币");
    EXPECT_EQ(TextAt("Screen(Clone)/Panel/List/Row/Title"), "宝石");
    EXPECT_TRUE(Layouts::TakeErrors().empty());
}

// Every file holds one mistake, so Check must return one error, compared in full: file, object
// path, then message.
TEST_F(LayoutTemplateTest, EachErrorKindNamesFileAndObjectPath) {
    Write("Prefabs/Row.json", kRow);
    // The loop is reported in CycleB.json, where the placement that closes it stands. That
    // placement has no name and its template cannot be loaded, so the path ends in CycleA, taken
    // from the template's path, and not in A, the name inside that file.
    Write("Prefabs/CycleA.json", R"({ "name": "A", "children": [ { "template": "Prefabs/CycleB", "name": "B" } ] })");
    Write("Prefabs/CycleB.json", R"({ "name": "B", "children": [ { "name": "Deep", "children": [ { "template": "Prefabs/CycleA" } ] } ] })");
    Write("Prefabs/Missing.json", R"({ "name": "M", "children": [ { "template": "Prefabs/Nowhere", "name": "Slot" } ] })");
    Write("Prefabs/BadType.json", R"({ "name": "T", "children": [ { "name": "Box", "components": [ { "type": "Imag" } ] } ] })");
    Write("Prefabs/BadField.json", R"({ "name": "F", "children": [ { "name": "Label", "components": [ { "type": "Text", "colour": "#FFFFFF" } ] } ] })");
    Write("Prefabs/BadKind.json", R"({ "name": "K", "children": [ { "name": "Label", "components": [ { "type": "Text", "fontSize": "36" } ] } ] })");
    Write("Prefabs/BadEnum.json", R"({ "name": "E", "components": [ { "type": "Text", "alignment": "MiddleCentre" } ] })");
    Write("Prefabs/BadObject.json", R"({ "name": "O", "children": [ { "name": "X", "actve": false } ] })");
    Write("Prefabs/BadRef.json", R"({ "name": "R", "children": [ { "name": "Field",
      "components": [ { "type": "InputField", "textComponent": "Txt" } ], "children": [ { "name": "Text" } ] } ] })");
    // Here the path does find the child, but that child has no Text component, which gives a
    // different message from the path that finds nothing.
    Write("Prefabs/RefNoComponent.json", R"({ "name": "N", "children": [ { "name": "Field",
      "components": [ { "type": "InputField", "textComponent": "Text" } ], "children": [ { "name": "Text" } ] } ] })");
    Write("Prefabs/BadOverride.json", R"({ "name": "P", "children": [ { "template": "Prefabs/Row", "overrides": { "Titel": { "active": false } } } ] })");
    // The error names the file that places the template, not Row.json, since the wrong field is
    // written in the placement.
    Write("Prefabs/BadOverrideField.json", R"({ "name": "Q", "children": [ { "template": "Prefabs/Row", "name": "R1",
      "components": [ { "type": "Image", "colr": "#FFFFFF" } ] } ] })");
    // The leading slash starts the path at the top of the scene. Canvas exists, though listed
    // after Ctl, and only Nope is missing.
    Write("Scenes/BadScene.json", R"({ "objects": [ { "name": "Ctl", "components": [ { "type": "Button",
      "onClick": [ { "target": "/Canvas/Nope", "call": "SetActive", "arg": false } ] } ] }, { "name": "Canvas" } ] })");

    struct Case {
        const char* file;
        std::string error;  // the one error expected
    };
    // Nothing.json is never written, so the last row covers a file that cannot be read.
    const Case cases[] = {
        {"Prefabs/CycleA.json", "Prefabs/CycleB.json: B/Deep/CycleA: template cycle: Prefabs/CycleA -> Prefabs/CycleB -> Prefabs/CycleA"},
        {"Prefabs/Missing.json", "Prefabs/Missing.json: M/Slot: missing template 'Prefabs/Nowhere' (not found)"},
        {"Prefabs/BadType.json", "Prefabs/BadType.json: T/Box: unknown component type 'Imag'"},
        {"Prefabs/BadField.json", "Prefabs/BadField.json: F/Label: Text has no field 'colour'"},
        {"Prefabs/BadKind.json", "Prefabs/BadKind.json: K/Label: Text.fontSize must be a whole number, not \"36\""},
        {"Prefabs/BadObject.json", "Prefabs/BadObject.json: O/X: unknown object field 'actve'"},
        {"Prefabs/BadRef.json", "Prefabs/BadRef.json: R/Field: InputField.textComponent: path 'Txt' finds nothing"},
        {"Prefabs/RefNoComponent.json", "Prefabs/RefNoComponent.json: N/Field: InputField.textComponent: 'Text' has no Text"},
        {"Prefabs/BadOverride.json", "Prefabs/BadOverride.json: P/Row: override 'Titel' finds nothing in template 'Prefabs/Row'"},
        {"Prefabs/BadOverrideField.json", "Prefabs/BadOverrideField.json: Q/R1: Image has no field 'colr'"},
        {"Scenes/BadScene.json", "Scenes/BadScene.json: Ctl: Button.onClick: path '/Canvas/Nope' finds nothing"},
        {"Prefabs/Nothing.json", "Prefabs/Nothing.json: cannot read the file"},
    };
    for (const auto& c : cases) {
        auto errors = Layouts::Check(c.file);
        // Stops the test on a wrong count because the next line reads the first entry; the message
        // prints an error only if there is one.
        ASSERT_EQ(errors.size(), 1u) << c.file << (errors.empty() ? "" : ": " + errors[0].ToString());
        EXPECT_EQ(errors[0].ToString(), c.error);
    }
    // Kept out of the table because only the start of the list of permitted names is matched, not
    // the whole message.
    auto e = Layouts::Check("Prefabs/BadEnum.json");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NE(e[0].ToString().find("E: Text.alignment must be one of \"UpperLeft\""), std::string::npos) << e[0].ToString();
}

// The template has two mistakes and is loaded three times without clearing the cache. Reporting
// anew on each load would give six errors; two are expected, in the order they stand in the file.
TEST_F(LayoutTemplateTest, GameReportsEachErrorOnceAndGoesOn) {
    // A mistyped field is left out, not read (reading it would throw).
    Write("Prefabs/Sound.json", R"({ "name": "Sound", "components": [ { "type": "AudioSource", "loop": "yes", "volume": 0.5 },
      { "type": "Nope" } ] })");
    for (int i = 0; i < 3; ++i) {
        Template t = Layouts::LoadTemplate("Prefabs/Sound");
        GameObject* o = Instantiate(t, nullptr);
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->GetComponent<AudioSource>());
        // The volume sits in the same component as the mistyped loop, so one bad field must not
        // cost the others.
        EXPECT_FLOAT_EQ(o->GetComponent<AudioSource>()->volume, 0.5f);
    }
    auto errors = Layouts::TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "Prefabs/Sound.json: Sound: AudioSource.loop must be true or false, not \"yes\"");
    EXPECT_EQ(errors[1].ToString(), "Prefabs/Sound.json: Sound: unknown component type 'Nope'");
}

TEST_F(LayoutTemplateTest, PathsPickTheNthOfSameNamedSiblings) {
    // Built straight from JSON, with no file. The children at indexes 0, 1 and 3 are named Item;
    // the one at index 2 is literally named "Item#3".
    GameObject* root = Layouts::Build(nlohmann::json::parse(R"({ "name": "Content", "children": [
      { "name": "Item" }, { "name": "Item", "children": [ { "name": "Label" } ] }, { "name": "Item#3" }, { "name": "Item" } ] })"),
                                      nullptr);
    // A path without a number means the first match, and numbers count from 1, so "Item" and
    // "Item#1" are the same object.
    EXPECT_EQ(root->Find("Item"), root->GetChild(0));
    EXPECT_EQ(root->Find("Item#1"), root->GetChild(0));
    EXPECT_EQ(root->Find("Item#2/Label"), root->GetChild(1)->GetChild(0));
    EXPECT_EQ(root->Find("Item#3"), root->GetChild(2));  // a child of that very name comes first
    // Only three children are named exactly Item; the one named "Item#3" does not count towards a
    // fourth.
    EXPECT_EQ(root->Find("Item#4"), nullptr);
    EXPECT_EQ(root->Find("Item#0"), nullptr);
    // The engine-wide search must follow the same numbering as the search below one object.
    EXPECT_EQ(Engine::Get().Find("Content/Item#2/Label"), root->GetChild(1)->GetChild(0));
}

}  // namespace
