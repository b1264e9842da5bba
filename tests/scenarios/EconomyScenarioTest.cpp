// The player state in the running game: kills, portals, a chest and a reward, as the dungeon and
// a panel would report them, shown on the alert layer, written by the autosave and read back.
#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Unit.h"
#include "GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace {

// Copies of a template shown on the alert layer now, with the text at path in each.
std::vector<std::string> Shown(const std::string& copy, const char* path) {
    std::vector<std::string> out;
    if (!TipsControl::Instance) return out;
    for (const auto& c : TipsControl::Instance->gameObject()->children()) {
        if (c->name != copy || c->IsBeingDestroyed() || !c->activeSelf()) continue;
        platform::GameObject* t = c->Find(path);
        platform::Text* text = t ? t->GetComponent<platform::Text>() : nullptr;
        out.push_back(text ? text->text : "");
    }
    return out;
}

class EconomyScenario : public GameFixture {};

TEST_F(EconomyScenario, KillsPortalsAChestAndARewardAreSavedAndReadBack) {
    ASSERT_TRUE(StartGame());
    UserControl& user = User();
    ASSERT_EQ(Record().MaxLayer, 0);

    Unit kill;
    kill.layerNum = 1;
    kill.idx = 0;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(user.GetDropCoins(kill), 3);
    EXPECT_EQ(user.AddMaxLayer(1), 1);
    EXPECT_EQ(user.AddMaxLayer(1), 2);
    user.AddChest(7010004, true);
    EXPECT_TRUE(user.ReceiveRewards(RewardType::GI, 0, 5, ADType::Empty, false));

    RunFrames(1);
    EXPECT_EQ(Shown("Alart(Clone)", "Text"), std::vector<std::string>{"恭喜您获得金砖:5"});
    EXPECT_EQ(Shown("CurrencyInfo(Clone)", "View/Desc"), std::vector<std::string>{"获得数量 1个"});
    EXPECT_EQ(Shown("CurrencyInfo(Clone)", "View/Name"), std::vector<std::string>{"宝箱"});

    // The next autosave writes it all.
    auto saved = [&] {
        auto d = ReadSave();
        return d && !d->Chests.empty() ? std::move(d) : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return saved() != nullptr; }, GameConfig::Instance->SavedInterval + 2));
    // kills: the start-up's offline estimate pays and counts one kill of the layer above the
    // deepest (3 coins on layer 1) even when no time was away.
    auto check = [](const SavedData& d, int kills) {
        EXPECT_EQ(d.GoldenCoin, 3.0 * kills);
        EXPECT_EQ(d.HkillNum, kills);
        EXPECT_EQ(d.MaxLayer, 2);
        EXPECT_EQ(d.Chests, std::vector<int>{7010004});
        EXPECT_EQ(d.ChestNum, 1.0);
        EXPECT_EQ(d.GoldenIngot, 5);
        EXPECT_EQ(d.RGoldenIngot, 5);
    };
    {
        SCOPED_TRACE("autosave");
        check(*saved(), 3);
    }

    QuitGame();
    ASSERT_TRUE(StartGame());
    SCOPED_TRACE("second run");
    check(Record(), 4);
    EXPECT_EQ(User().GetChest(), 7010004);
    EXPECT_EQ(User().GetGoldenIngot(), 5);
}

}  // namespace
