// The divine-skill bar on the real layout: starting a skill, its green and red badges, the
// recalculations it asks for, the burst of 2020005 and a layout without some buttons.
#include "game/View/BarsFixture.h"

#include "Controls/DungeonControl.h"
#include "View/RightBarView.h"

namespace {

const std::string kBar = "Canvas/BaseControl/RightBarView/";
std::string Green(int s) { return "<color=#40AE6A>" + std::to_string(s) + "s</color>"; }
std::string Red(int s) { return "<color=#FF0000>" + std::to_string(s) + "s</color>"; }

}  // namespace

class RightBarViewTest : public BarsFixture {
protected:
    // Owns the skill at level, builds the frame and runs the first refresh at kT.
    void Own(int id, int level = 1) {
        Data().BuildingDatas[id].l = level;
        MakeFrame();
        Second(0);
    }
    BuildingData& Skill(int id) { return Data().BuildingDatas[id]; }
    std::string Badge(int id) {
        const std::string s = kBar + std::to_string(id) + "/S";
        return Shown(s) ? TextAt(s + "/Timer") : "";
    }
};

TEST_F(RightBarViewTest, ASkillRunsThirtySecondsThenCoolsDownAndAsksOnceWhenItEnds) {
    Own(2020001);
    EXPECT_TRUE(Shown(kBar + "2020001"));
    EXPECT_FALSE(Shown(kBar + "2020002"));  // not owned
    EXPECT_EQ(TextAt(kBar + "2020001/Text"), "Lv.1");
    EXPECT_EQ(Badge(2020001), "");
    const int runs = user_->m_CalcRuns;
    Click(kBar + "2020001");
    EXPECT_EQ(Skill(2020001).t2, kT + 30);
    EXPECT_EQ(Skill(2020001).t, kT + 630);
    Frames(6);
    EXPECT_EQ(user_->m_CalcRuns, runs + 1);  // the start's recalculation

    Second(1);
    EXPECT_EQ(Badge(2020001), Green(29));
    Click(kBar + "2020001");
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"进行中"});
    for (int t = 2; t <= 30; ++t) Second(t);
    EXPECT_EQ(user_->m_CalcRuns, runs + 1);
    Second(31);  // a = -1: the badge is hidden and the end is recalculated
    EXPECT_EQ(Badge(2020001), "");
    EXPECT_EQ(user_->m_CalcRuns, runs + 2);
    Second(32);
    EXPECT_EQ(Badge(2020001), Red(598));
    Second(33);
    EXPECT_EQ(user_->m_CalcRuns, runs + 2);
    Frames(100);
    Click(kBar + "2020001");
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"恢复中"});
    Second(630);
    EXPECT_EQ(Badge(2020001), "");  // ready again
}

TEST_F(RightBarViewTest, AnEndThatNoRefreshSawAtMinusOneIsStillRecalculatedOnce) {
    Own(2020001);
    Click(kBar + "2020001");
    Frames(6);
    const int runs = user_->m_CalcRuns;
    Second(29);
    EXPECT_EQ(Badge(2020001), Green(1));
    Second(32);  // a long frame: the second at which a was -1 went by
    EXPECT_EQ(user_->m_CalcRuns, runs + 1);
    EXPECT_EQ(Badge(2020001), Red(598));
    Second(33);
    Second(40);
    EXPECT_EQ(user_->m_CalcRuns, runs + 1);
}

TEST_F(RightBarViewTest, DurationAndCoolDownBonusesMoveTheTimes) {
    Own(2020004);
    Calc().m_ItemValue[EffectType::EV8] = 10;
    Calc().m_ItemValue[EffectType::EV9] = 100;
    Click(kBar + "2020004");
    EXPECT_EQ(Skill(2020004).t2, kT + 40);
    EXPECT_EQ(Skill(2020004).t, kT + 1740);
}

TEST_F(RightBarViewTest, TheSummonSkillStartsABurstAsLongAsItsActivePeriod) {
    Data().MaxLayer = 3;
    platform::Template tower = platform::Layouts::LoadTemplate("Prefabs/Dungeon/Dungeon");
    ASSERT_TRUE(tower.tree);
    platform::Layouts::Build(*tower.tree, nullptr);
    Own(2020005);
    ASSERT_TRUE(DungeonControl::Instance);
    Click(kBar + "2020005");
    EXPECT_EQ(Skill(2020005).t2, kT + 5);
    EXPECT_EQ(Skill(2020005).t, kT + 2705);
    DungeonControl* d = DungeonControl::Instance;
    EXPECT_EQ(d->m_AutoAddWarriorTimer + d->m_CallNum, 100);
    Frames(45 * 8);  // one summon a pause of 0.05 s, three frames
    EXPECT_EQ(d->m_AutoAddWarriorTimer, 0);
}

TEST_F(RightBarViewTest, WithoutATowerTheSummonSkillStillCoolsDown) {
    Own(2020005);
    Click(kBar + "2020005");
    EXPECT_EQ(Skill(2020005).t2, kT + 5);
    EXPECT_EQ(Skill(2020005).t, kT + 2705);
}

TEST_F(RightBarViewTest, AMissingButtonLeavesOnlyThatSkillOut) {
    Data().BuildingDatas[2020001].l = 1;
    Data().BuildingDatas[2020003].l = 2;
    Data().BuildingDatas[2020001].t2 = kT + 2;
    platform::GameObject* bar = platform::Layouts::Build(nlohmann::json::parse(R"({"name": "RightBarView",
        "components": [{"type": "RightBarView"}], "children": [
        {"name": "2020003", "components": [{"type": "Image"}, {"type": "Button"}], "children": [
          {"name": "Text", "components": [{"type": "Text"}]}, {"name": "S", "children": [{"name": "Timer", "components": [{"type": "Text"}]}]}]}]})"),
                                                         nullptr);
    Frames(6);
    Second(0);
    EXPECT_TRUE(bar->Find("2020003")->activeSelf());
    EXPECT_EQ(bar->Find("2020003/Text")->GetComponent<platform::Text>()->text, "Lv.2");
    const int runs = user_->m_CalcRuns;
    Second(3);  // 2020001 ended; its button is missing, its recalculation is not
    EXPECT_EQ(user_->m_CalcRuns, runs + 1);
}
