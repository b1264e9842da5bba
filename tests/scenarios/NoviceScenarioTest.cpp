// The tutorial as a player meets it: the first step's banner, the tap that completes it, the
// claim with its toast, and what the save keeps; a prepared layer step with its two rewards.
#include <vector>

#include "Controls/TipsControl.h"
#include "GameFixture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// The banner's Name, Desc and Button children are reached by adding to this path.
constexpr const char* kBanner = "Canvas/BaseControl/TopBarView/NoviceText";

// The banner shows one step at a time, and its button can be pressed only when that step is
// complete. A claim pays the reward as toasts and moves the banner to the next step.
class NoviceScenario : public GameFixture {
protected:
    std::string Text(const std::string& path) {
        platform::GameObject* o = Find(path);
        platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool ButtonOn() {
        return Find(std::string(kBanner) + "/Button")->GetComponent<platform::Button>()->interactable;
    }
    // Gives each toast as its name and description joined by a space, in child order. Toasts
    // already marked for destruction can still be among the children, so they are left out.
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (const auto& c : Find("TipsCanvas/TipsControl")->children())
            if (c->name == "CurrencyInfo(Clone)" && !c->IsBeingDestroyed())
                out.push_back(c->Find("View/Name")->GetComponent<platform::Text>()->text + " " +
                              c->Find("View/Desc")->GetComponent<platform::Text>()->text);
        return out;
    }
};

TEST_F(NoviceScenario, TheFirstStepFromBannerToSave) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Find(kBanner)->activeInHierarchy());
    EXPECT_EQ(Text(std::string(kBanner) + "/Name"), "初遇勇者之光");
    EXPECT_EQ(Text(std::string(kBanner) + "/Desc"), "点击地牢任意位置，召唤勇者");
    EXPECT_FALSE(ButtonOn());

    // The tap on the dungeon completes the first step, which turns the button on but pays nothing
    // until it is clicked.
    EXPECT_EQ(Play("tap 0\nwait 0.2\n"), "");
    EXPECT_TRUE(ButtonOn());

    EXPECT_EQ(Play(std::string("click ") + kBanner + "/Button\nwait 0.2\nexpect " + kBanner +
                   "/Name 勇者的第一次成长\n"),
              "");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"红宝石 获得数量 1个"});
    EXPECT_FALSE(ButtonOn());
    QuitGame();
    auto saved = ReadSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Ruby, 1);
    // B marks a step whose reward was claimed, and N the next one, still open.
    EXPECT_EQ(saved->NoviceStep[TaskType::S1].S, InfoState::B);
    EXPECT_EQ(saved->NoviceStep[TaskType::S2].S, InfoState::N);
}

TEST_F(NoviceScenario, TheLayerStepPaysIngotsAndARuby) {
    PrepareSave([](SavedData& d) {
        // With steps 1 to 7 already claimed the banner opens on step 8, and its progress of 20 is
        // enough for the button to be on at once.
        for (int t = 1; t <= 7; ++t) d.NoviceStep[static_cast<TaskType>(t)].S = InfoState::B;
        d.NoviceStep[TaskType::S8].v = 20;
    });
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Text(std::string(kBanner) + "/Name"), "地牢初探证书");
    ASSERT_TRUE(ButtonOn());
    EXPECT_EQ(Play(std::string("click ") + kBanner + "/Button\nwait 0.2\n"), "");
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"金砖 获得数量 10个", "红宝石 获得数量 1个"}));
    EXPECT_EQ(Text(std::string(kBanner) + "/Name"), "点石成金秘术");
    EXPECT_EQ(Record().GoldenIngot, 10);
    EXPECT_EQ(Record().Ruby, 1);
}

}  // namespace
