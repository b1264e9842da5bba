// Daily limits and cool-downs of the ad purposes as a video button shows them, the new day's
// reset, and the ad experience with its cap and rounding.
#include <cmath>
#include <nlohmann/json.hpp>

#include "ADFixture.h"
#include "Configs/TextConfig.h"
#include "Datas/Def.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class ADCountersTest : public ADFixture {
protected:
    platform::Button* MakeButton() {
        auto tree = nlohmann::json::parse(R"({ "name": "ButtonAD", "components": [ { "type": "Button" } ],
            "children": [ { "name": "Reward", "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] } ] })");
        return platform::Layouts::Build(tree, nullptr)->GetComponent<platform::Button>();
    }
    static std::string Label(platform::Button* b) {
        return b->gameObject()->Find("Reward/Text")->GetComponent<platform::Text>()->text;
    }
};

TEST_F(ADCountersTest, AButtonFollowsTheCoolDownAndTheDailyLimit) {
    platform::Button* b = MakeButton();
    const std::string text = Def::lc->GetText(TextType::BText40);  // any label text will do
    EXPECT_TRUE(user_->CheckADDic(ADType::OpenChest, b, TextType::BText40));
    EXPECT_TRUE(b->interactable);
    EXPECT_EQ(Label(b), text + "0/5");

    user_->SetADTypeDic(ADType::OpenChest);  // a video watched at kT0
    EXPECT_FALSE(user_->CheckADDic(ADType::OpenChest, b, TextType::BText40));
    EXPECT_FALSE(b->interactable);
    EXPECT_EQ(Label(b), "60s");
    SetClock(kT0 + 59);
    EXPECT_FALSE(user_->CheckADDic(ADType::OpenChest, b, TextType::BText40));
    EXPECT_EQ(Label(b), "1s");
    SetClock(kT0 + 60);
    EXPECT_TRUE(user_->CheckADDic(ADType::OpenChest, b, TextType::BText40));
    EXPECT_TRUE(b->interactable);
    EXPECT_EQ(Label(b), text + "1/5");

    for (int i = 0; i < 4; ++i) user_->SetADTypeDic(ADType::OpenChest);
    SetClock(kT0 + 3600);  // long past the cool-down, same day
    EXPECT_FALSE(user_->CheckADDic(ADType::OpenChest, b, TextType::BText40));
    EXPECT_FALSE(b->interactable);
    EXPECT_EQ(Label(b), text + "5/5");
    // Only a load of "Main" on the next day resets it.
    SetClock(kT0 + 86400);
    EXPECT_FALSE(user_->CheckADDic(ADType::OpenChest, b, TextType::BText40));
    ASSERT_TRUE(user_->SavePlyaerData("test"));
    user_->Init(nullptr);
    EXPECT_TRUE(user_->CheckADDic(ADType::OpenChest, b, TextType::BText40));
    EXPECT_EQ(Label(b), text + "0/5");

    // Without a button only the answer; an unknown purpose is never available.
    EXPECT_TRUE(user_->CheckADDic(ADType::Bonus));
    EXPECT_FALSE(user_->CheckADDic(ADType::Empty, b, TextType::BText40));
}

TEST_F(ADCountersTest, TheFirstVideoOfANewDayStartsTheCountAfresh) {
    ADInfo& info = Data().ADS[ADType::Store2];
    user_->SetADTypeDic(ADType::Store2);
    user_->SetADTypeDic(ADType::Store2);
    EXPECT_EQ(info.c, 2);
    SetClock(kT0 + 86400 + 10);
    user_->SetADTypeDic(ADType::Store2);
    EXPECT_EQ(info.c, 0);
    EXPECT_EQ(info.t, 0);
    EXPECT_EQ(info.m, 5);
    EXPECT_EQ(info.d, static_cast<int>((kT0 + 86400) / 86400));
}

TEST_F(ADCountersTest, AdExperienceIsCappedAndRoundedToThreeDecimals) {
    struct Case {
        double from, add, want;
    } cases[] = {
        {0, 0.0025, 0.002},  // a tie goes to the even neighbour
        {0, 0.0035, 0.004},
        {1.5, 1, 2.5},
        {9999999998.5, 1, 9999999999},  // the last ad level's experience
        {9999999999, 5, 9999999999},
        {5, std::nan(""), 5},
    };
    for (const auto& c : cases) {
        Data().ADExp = c.from;
        user_->SetADExp(c.add);
        EXPECT_EQ(user_->GetADExp(), c.want) << c.from << " + " << c.add;
    }
    Data().ADExp = 0;
    SetClock(kT0 + 42);
    user_->SetADCount();
    EXPECT_EQ(user_->GetADCount(), 1);
    EXPECT_EQ(user_->GetADTimer(), kT0 + 42);
    EXPECT_EQ(user_->GetADExp(), 1);
}

}  // namespace
