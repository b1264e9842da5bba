// Script checks of a screen (expect-active, expect-interactable, expect-sprite, absent), quoted
// paths, n-th siblings and what dump shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/Harness.h"
#include "platform/engine/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// SetUp builds one screen holding every state the commands can ask about, and Play runs a script
// against it frame by frame. The screen lives for the whole test, so what one Play changes is
// still there for the next; only the Harness is new each time.
class ScriptCommandsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // "Play Button" has a space in its name so that paths need quotes. Inner is not marked
        // inactive itself but lies under an inactive parent. The first of the three Items is
        // inactive and only the third has a Label, which tells the numbered paths apart.
        Build(R"({ "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "Play Button", "rect": { "sizeDelta": [200, 80] },
            "components": [ { "type": "Image" }, { "type": "Button" } ] },
          { "name": "Locked", "rect": { "anchoredPosition": [0, -200] },
            "components": [ { "type": "Image" }, { "type": "Button", "interactable": false } ] },
          { "name": "Hidden", "active": false, "children": [ { "name": "Inner" } ] },
          { "name": "Sound", "components": [ { "type": "Toggle", "isOn": true } ] },
          { "name": "Volume", "components": [ { "type": "Slider", "value": 0.25 } ] },
          { "name": "Icon", "components": [ { "type": "Image" } ] },
          { "name": "Code", "components": [ { "type": "InputField" } ] },
          { "name": "Content", "children": [
            { "name": "Item", "active": false }, { "name": "Item" }, { "name": "Item", "children": [ { "name": "Label",
              "components": [ { "type": "Text", "text": "第三" } ] } ] } ] } ] })");
        Tick();
    }
    // The code is 0 when the whole script passed and 1 when a line failed; err is what was written
    // to stderr meanwhile.
    struct Run {
        int code;
        std::string err;
    };
    // Each call starts a fresh Harness, so line numbers begin at 1 again. Capture starts after
    // loading, so err holds only what running the script wrote.
    static Run Play(const std::string& script) {
        Harness h;
        h.LoadText(script);
        testing::internal::CaptureStderr();
        // BeforeFrame handles the script ahead of each frame and returns false when there is no
        // more to run, which skips the Tick. The cap of 1000 frames ends a script that would
        // otherwise wait for ever.
        for (int i = 0; i < 1000 && h.BeforeFrame(kFrame); ++i) Tick();
        return {h.exitCode, testing::internal::GetCapturedStderr()};
    }
};

// An object under an inactive parent counts as not active, and "absent" passes both for such an
// object and for a path that finds nothing. Any failing line would show up as exit code 1 and as
// text on stderr.
TEST_F(ScriptCommandsTest, ChecksPassOnWhatTheScreenShows) {
    Run r = Play(
        "expect-active \"Canvas/Play Button\" true\n"
        "expect-active Canvas/Hidden false\n"
        "expect-active Canvas/Hidden/Inner false\n"
        "expect-interactable \"Canvas/Play Button\" true\n"
        "expect-interactable Canvas/Locked false\n"
        "expect-sprite Canvas/Icon none\n"
        "absent Canvas/Hidden/Inner\n"
        "absent Canvas/Nowhere\n"
        "expect-active Canvas/Content/Item#1 false\n"
        "expect Canvas/Content/Item#3/Label 第三\n"
        "dump \"Canvas/Play Button\"\n"
        "scene \"\"\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST_F(ScriptCommandsTest, FailingChecksGiveTheLineAndStop) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect-active Canvas/Hidden true\n", "script line 2: 'Canvas/Hidden' is not active"},
        {"expect-active Canvas/Hidden/Inner true\n", "script line 1: 'Canvas/Hidden/Inner' is not active (a parent is inactive)"},
        {"expect-active Canvas/Nope true\n", "script line 1: no object at 'Canvas/Nope'"},
        {"expect-active Canvas/Locked maybe\n", "script line 1: expected true or false, not 'maybe'"},
        {"expect-interactable Canvas/Locked true\n", "script line 1: 'Canvas/Locked' is not interactable"},
        {"expect-interactable Canvas/Icon true\n", "script line 1: no button, toggle, slider or input field at 'Canvas/Icon'"},
        {"expect-sprite Canvas/Icon Art/Common/GC\n", "script line 1: 'Canvas/Icon' shows sprite 'none', not 'Art/Common/GC'"},
        {"expect-sprite Canvas/Nope GC\n", "script line 1: no object at 'Canvas/Nope'"},
        {"expect-sprite Canvas/Content GC\n", "script line 1: no image or sprite at 'Canvas/Content'"},
        // The first Item is inactive; a later one of the same name is what absent must find.
        {"absent Canvas/Content/Item\n", "script line 1: 'Canvas/Content/Item' is there and active"},
        {"absent \"Canvas/Play Button\"\n", "script line 1: 'Canvas/Play Button' is there and active"},
        {"dump \"Canvas/No Such\"\n", "script line 1: no object at 'Canvas/No Such'"},
        {"screenshot shot.png\n", "script line 1: screenshot needs the window"},
    };
    for (const Case& c : cases) {
        Run r = Play(c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        // Looks for the message inside the captured text, so other output on stderr does not
        // matter.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " -> " << r.err;
    }
}

// Quotes keep the two leading spaces and the trailing one. Without quotes the run of spaces before
// the word only separates it from the path.
TEST_F(ScriptCommandsTest, TypeKeepsQuotedSpacesAndSlideSetsTheValue) {
    Run r = Play("type Canvas/Code \"  ab c \"\nslide Canvas/Volume 0.75\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Engine::Get().Find("Canvas/Code")->GetComponent<InputField>()->text, "  ab c ");
    EXPECT_FLOAT_EQ(Engine::Get().Find("Canvas/Volume")->GetComponent<Slider>()->value(), 0.75f);
    EXPECT_EQ(Play("type Canvas/Code   plain\n").code, 0);
    // The field still held the text of the first script, so this also shows that "type" replaces
    // the text and does not append to it.
    EXPECT_EQ(Engine::Get().Find("Canvas/Code")->GetComponent<InputField>()->text, "plain");
    // Three ways to fail: a value the slider does not accept, a word in place of a number, and an
    // object with no slider.
    for (const char* bad : {"slide Canvas/Volume 2\n", "slide Canvas/Volume x\n", "slide Canvas/Icon 0.5\n"}) {
        Run b = Play(bad);
        EXPECT_EQ(b.code, 1) << bad;
        EXPECT_NE(b.err.find("script line 1"), std::string::npos) << b.err;
    }
}

// The searches leave out the parts a check is not about, such as the position after "@(", and
// print the whole dump on failure.
TEST_F(ScriptCommandsTest, DumpShowsPositionSpriteAndControlState) {
    bool found = false;
    // Dump needs no running script; it reports through its second argument whether the path was
    // found.
    std::string out = Harness::Dump("Canvas", found);
    ASSERT_TRUE(found);
    // The two leading spaces are the indent of a direct child of Canvas.
    EXPECT_NE(out.find("  Play Button <RectTransform size=200x80> <Image> <Button interactable=true> @("), std::string::npos) << out;
    // Only Locked is a button that cannot be used. Its anchoredPosition of [0, -200] has been
    // turned into a position on the screen, with y at 440.
    EXPECT_NE(out.find("<Button interactable=false> @(360, 440, 0)"), std::string::npos) << out;
    EXPECT_NE(out.find("<Toggle interactable=true isOn=true>"), std::string::npos) << out;
    EXPECT_NE(out.find("<Slider interactable=true value=0.25>"), std::string::npos) << out;
    // Inactive objects are dumped too, with a mark.
    EXPECT_NE(out.find("  Hidden [inactive] @("), std::string::npos) << out;
}

}  // namespace
