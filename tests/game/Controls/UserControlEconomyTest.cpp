// Currencies, rewards, chests, bonds and daily counters on the player state, on the real tables
// and a fresh record.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "game/Controls/AlertLayer.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"

using platform::Engine;

namespace {

// NaN fails every ordered comparison, so a plain test for amounts at or below zero would let it
// through. Infinity passes a test for being positive. Both need a check of their own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The alert layer of "Main" as its layout has it, templates and all.
TipsControl* MakeMainAlertLayer() {
    nlohmann::json scene;
    platform::Resources::root = VG_SOURCE_DIR "/resources";  // the templates it places
    if (!platform::Layouts::LoadFile(VG_SOURCE_DIR "/resources/Scenes/Main.json", scene)) return nullptr;
    // A std::function, because a lambda has no name to call itself by. The search goes depth first
    // and returns the first match, as a pointer into scene, which must outlive it.
    std::function<const nlohmann::json*(const nlohmann::json&)> find =
        [&](const nlohmann::json& n) -> const nlohmann::json* {
        // The is_object test must come first, since value() throws on anything that is not an
        // object.
        if (n.is_object() && n.value("name", "") == "TipsControl") return &n;
        for (const char* key : {"children", "objects"})
            if (n.is_object() && n.contains(key))
                for (const auto& c : n[key])
                    if (const nlohmann::json* f = find(c)) return f;
        // Lists are walked too, so it makes no difference whether the scene's top level is an
        // object or an array.
        if (n.is_array())
            for (const auto& c : n)
                if (const nlohmann::json* f = find(c)) return f;
        return nullptr;
    };
    const nlohmann::json* node = find(scene);
    if (!node) return nullptr;
    // A copy, because the node found is const and its active flag has to be set, whatever the
    // layout stores.
    nlohmann::json tree = *node;
    tree["active"] = true;
    platform::GameObject* go = platform::Layouts::Build(tree, nullptr);
    return go ? go->GetComponent<TipsControl>() : nullptr;
}

std::string TextAt(platform::GameObject* go, const char* path) {
    platform::GameObject* t = go ? go->Find(path) : nullptr;
    platform::Text* text = t ? t->GetComponent<platform::Text>() : nullptr;
    return text ? text->text : "<none>";
}

// The toasts up now, oldest first: "Name Desc" for currencies, the level line for items.
std::vector<std::string> ToastTexts() {
    std::vector<std::string> out;
    if (!TipsControl::Instance) return out;
    for (const auto& c : TipsControl::Instance->gameObject()->children()) {
        // ClearTips destroys without a tick after it, so a toast already taken down can still be
        // among the children. Without this skip it would be counted with the new ones.
        if (c->IsBeingDestroyed()) continue;
        if (c->name == "CurrencyInfo(Clone)")
            out.push_back(TextAt(c.get(), "View/Name") + " " + TextAt(c.get(), "View/Desc"));
        else if (c->name == "ItemInfo(Clone)")
            out.push_back(TextAt(c.get(), "View/Item/Lv/Text"));
    }
    return out;
}

// Takes every alert and toast down at once.
void ClearTips() {
    if (!TipsControl::Instance) return;
    // Only clones go; the templates must stay, as later alerts and toasts are made from them. The
    // loop walks the live child list, so it relies on Destroy not erasing from that list on the
    // spot.
    for (const auto& c : TipsControl::Instance->gameObject()->children())
        if (c->name.ends_with("(Clone)")) Engine::Get().Destroy(c.get());
}

// Works on the player state directly, with the alert layer of the real scene beside it, so a test
// can check the balance, its totals and what the player is told. No draws are scripted until a
// test adds some.
class EconomyTest : public TablesFixture {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        GameConfig::Instance = tables_;
        // The pool belongs to the tables, not to the record, so an entry added by another test
        // would change what a chest can draw.
        tables_->m_ItemConfig.m_ItemPoints.clear();
        platform::Time::realtimeSinceStartup = 0;
        random_ = std::make_shared<platform::ScriptedRandom>();
        platform::Random::SetSource(random_);
        user_ = Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        // A fatal failure here keeps the test body from running, so the tests can count on the
        // layer being there.
        ASSERT_NE(MakeMainAlertLayer(), nullptr);
        FreshRecord(*user_);
    }
    void TearDown() override {
        platform::Random::SetSource(nullptr);
        Engine::Get().Reset();
    }

    SavedData& Data() { return *user_->GetSData(); }
    std::vector<std::string> Alerts() { return AlertTexts(); }

    std::shared_ptr<platform::ScriptedRandom> random_;
    UserControl* user_ = nullptr;
};

TEST_F(EconomyTest, ReadAccessors) {
    Data().GoldenIngot = -7;
    EXPECT_EQ(user_->GetGoldenIngot(), 0);
    // The getter repairs the record as well as its answer: the saved -7 has become 0.
    EXPECT_EQ(Data().GoldenIngot, 0);
    Data().GoldenIngot = 12;
    EXPECT_EQ(user_->GetGoldenIngot(), 12);

    Data().Ruby = 3;
    Data().MagicArrayNum = 2;
    Data().HkillNum = 41;
    EXPECT_EQ(user_->GetRuby(), 3.0);
    EXPECT_EQ(user_->GetMagicArrayNum(), 2);
    EXPECT_EQ(user_->GetKillNum(), 41.0);

    // The repaired record holds every row; the lookups hand out the saved entry itself.
    ASSERT_FALSE(user_->GetHeroDatas().empty());
    int hero = user_->GetHeroDatas().begin()->first;
    // Addresses are compared, not values: a caller that changes the entry changes the record.
    EXPECT_EQ(user_->GetHeroDatas(hero), &Data().HeroDatas[hero]);
    int item = user_->GetItemDatas().begin()->first;
    EXPECT_EQ(user_->GetItemDatas(item), &Data().ItemDatas[item]);
    int building = user_->GetBuildingDatas().begin()->first;
    EXPECT_EQ(user_->GetBuildingDatas(building), &Data().BuildingDatas[building]);
    EXPECT_EQ(&user_->GetFetterDatas(), &Data().FetterDatas);
    EXPECT_EQ(user_->GetHeroDatas(-1), nullptr);
    EXPECT_EQ(user_->GetItemDatas(0), nullptr);
    EXPECT_EQ(user_->GetBuildingDatas(1), nullptr);

    Data().HeroDatas[hero].s[42] = 3;
    EXPECT_EQ(user_->GetHeroSkill(hero, 42), 3);
    // A skill without an entry and an unknown hero both read as level 0, so callers need no check
    // of their own.
    EXPECT_EQ(user_->GetHeroSkill(hero, 43), 0);
    EXPECT_EQ(user_->GetHeroSkill(-1, 42), 0);
    // The record holds the item rows from the start, at level 0. The count takes in only those
    // with a level, so it goes from 0 to 1 below.
    EXPECT_EQ(user_->GetItemDatasCount(), 0);
    Data().ItemDatas[item].l = 1;
    EXPECT_EQ(user_->GetItemDatasCount(), 1);

    // Must stay last: Data() dereferences the record and cannot be used from here on. Without a
    // record the getters fall back to 0, an empty map or null.
    user_->m_SData.reset();
    EXPECT_EQ(user_->GetGoldenIngot(), 0);
    EXPECT_TRUE(user_->GetHeroDatas().empty());
    EXPECT_EQ(user_->GetItemDatas(item), nullptr);
}

TEST_F(EconomyTest, CoinsRoundAtTheThirdDecimalOnEveryGain) {
    // Each gain is rounded by itself: 0.0005 is half a thousandth, the tie goes to the even 0, and
    // the next gain starts from 0 again. Adding all three first would have come to 0.0015.
    for (int i = 0; i < 3; ++i) user_->AddGoldenCoin2(0.0005, false);
    EXPECT_EQ(Data().GoldenCoin, 0.0);
    EXPECT_EQ(Data().HGoldenCoin, 0.0);
    Data().GoldenCoin = 0.001;
    // 0.001 + 0.0005 is 1.5 thousandths, and this tie goes up to the even 2.
    user_->AddGoldenCoin2(0.0005, false);
    EXPECT_EQ(Data().GoldenCoin, 0.002);
    user_->AddGoldenCoin2(0.0005, false);  // 0.0025: the tie goes to the even 2
    EXPECT_EQ(Data().GoldenCoin, 0.002);
    // Beyond 1e16 nothing is rounded.
    Data().GoldenCoin = 2e16;
    user_->AddGoldenCoin2(2, false);
    EXPECT_EQ(Data().GoldenCoin, 2e16 + 2);
    // Coins gained without a toast stay silent, unlike ingots, rubies and pearls, which raise an
    // alert.
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(EconomyTest, GainsIgnoreAmountsThatAreNotFiniteAndPositive) {
    for (double bad : {0.0, -1.0, kNaN, kInf, -kInf}) {
        user_->AddGoldenCoin2(bad, false);
        EXPECT_EQ(Data().GoldenCoin, 0.0) << bad;
        EXPECT_EQ(Data().HGoldenCoin, 0.0) << bad;
    }
    for (int bad : {0, -5}) {
        user_->AddGoldenIngot2(bad, false);
        user_->AddRuby2(bad, false);
        user_->AddPearl(bad, false);
    }
    EXPECT_EQ(Data().GoldenIngot + Data().RGoldenIngot + Data().Ruby + Data().RRuby + Data().Pearl, 0);
    EXPECT_TRUE(Alerts().empty());
    // A refused gain must not queue a recalculation either.
    EXPECT_EQ(user_->m_PendingCalc, 0);

    // A broken balance takes no gain and lets no spend through.
    Data().GoldenCoin = kNaN;
    user_->AddGoldenCoin2(5, false);
    // NaN is unequal even to itself, so the balance cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Data().GoldenCoin));
    EXPECT_FALSE(user_->ReduceGoldenCoin2(5));
    Data().GoldenCoin = kInf;
    // An infinite balance would pass a plain comparison with the price, so the spend has to check
    // the balance itself.
    EXPECT_FALSE(user_->ReduceGoldenCoin2(5));
}

TEST_F(EconomyTest, IntBalancesAndTotalsStopAtIntMax) {
    // One below the top: adding 5 in int would overflow, which is undefined in C++, so the sum has
    // to be limited before it is stored.
    Data().GoldenIngot = INT_MAX - 1;
    Data().RGoldenIngot = INT_MAX;
    Data().Ruby = INT_MAX - 2;
    Data().RRuby = INT_MAX - 2;
    Data().Pearl = INT_MAX;
    user_->AddGoldenIngot2(5, true);
    user_->AddRuby2(5, true);
    user_->AddPearl(5, true);
    EXPECT_EQ(Data().GoldenIngot, INT_MAX);
    EXPECT_EQ(Data().RGoldenIngot, INT_MAX);
    EXPECT_EQ(Data().Ruby, INT_MAX);
    EXPECT_EQ(Data().RRuby, INT_MAX);
    EXPECT_EQ(Data().Pearl, INT_MAX);
    // This total is a double and counts the whole 5, although only 1 of them fitted into the
    // balance.
    EXPECT_EQ(Data().HGoldenIngot, 5.0);
    EXPECT_EQ(user_->GetGoldenIngot(), INT_MAX);
}

TEST_F(EconomyTest, GainsCountTheirTotalsAndAlertWithoutToast) {
    user_->AddGoldenIngot2(5, false);
    EXPECT_EQ(Data().GoldenIngot, 5);
    EXPECT_EQ(Data().RGoldenIngot, 5);
    EXPECT_EQ(Data().HGoldenIngot, 5.0);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0], "恭喜您获得金砖:5");
    EXPECT_NE(user_->m_PendingCalc, 0);  // ReGoldenIngot follows 0.1 s later

    EXPECT_TRUE(ToastTexts().empty());

    user_->AddGoldenIngot2(5, true);  // the toast instead of the alert
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"金砖 获得数量 5个"});
    EXPECT_EQ(Data().GoldenIngot, 10);

    // Clears the layer so that the exact lists below hold only what the next calls raise.
    ClearTips();

    user_->AddRuby2(1500, false);
    user_->AddPearl(3, false);
    EXPECT_EQ(Data().Ruby, 1500);
    EXPECT_EQ(Data().HRuby, 1500.0);
    EXPECT_EQ(Data().RRuby, 1500);
    EXPECT_EQ(Data().Pearl, 3);
    EXPECT_EQ(Data().HPearl, 3.0);
    // Alerts shorten large amounts, so 1500 reads 1.50K, while 3 stays a plain number.
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"恭喜您获得红宝石:1.50K", "恭喜您获得珍珠:3"}));
    EXPECT_TRUE(ToastTexts().empty());

    ClearTips();
    user_->AddGoldenCoin2(2.5, true);
    user_->AddRuby2(2, true);
    user_->AddPearl(1, true);
    EXPECT_EQ(ToastTexts(),
              (std::vector<std::string>{"金币 获得数量 2.50个", "红宝石 获得数量 2个", "珍珠 获得数量 1个"}));
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(EconomyTest, SpendsPayTheExactBalanceAndRefuseOneMore) {
    struct Case {
        const char* name;
        // Points into the record itself, so the loop sets and reads the real balance. The record
        // must not be replaced while these cases are in use.
        int* balance;
        bool (UserControl::*reduce)(int);
        const char* shortage;
        // Whether a spend queues a recalculation; a pearl spend does not.
        bool recalc;
    };
    Case cases[] = {
        {"ingot", &Data().GoldenIngot, &UserControl::ReduceGoldenIngot2, "金砖不足", true},
        {"ruby", &Data().Ruby, &UserControl::ReduceRuby2, "红宝石不足", true},
        {"pearl", &Data().Pearl, &UserControl::ReducePearl, "珍珠不足", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTips();
        // Cleared for each case, or the spend of the case before would still show as pending.
        user_->m_PendingCalc = 0;
        *c.balance = 7;
        EXPECT_FALSE((user_->*c.reduce)(8));
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(Alerts()[0], c.shortage);
        EXPECT_EQ(*c.balance, 7);
        EXPECT_EQ(user_->m_PendingCalc, 0);
        // Zero and negative prices are refused before any subtraction; taking away -1 would
        // otherwise raise the balance from 7 to 8.
        for (int bad : {0, -1}) EXPECT_FALSE((user_->*c.reduce)(bad));
        EXPECT_EQ(Alerts().size(), 1u);  // silent
        EXPECT_TRUE((user_->*c.reduce)(7));
        EXPECT_EQ(*c.balance, 0);
        EXPECT_EQ(user_->m_PendingCalc != 0, c.recalc);
    }
    // Totals are untouched by spending.
    EXPECT_EQ(Data().HGoldenIngot + Data().RGoldenIngot + Data().HRuby + Data().RRuby + Data().HPearl, 0.0);

    Data().GoldenCoin = 12.5;
    ClearTips();
    // A tenth more than the balance is refused, while the exact 12.5 goes through below and leaves
    // 0.
    EXPECT_FALSE(user_->ReduceGoldenCoin2(12.6));
    for (double bad : {0.0, -1.0, kNaN, kInf}) EXPECT_FALSE(user_->ReduceGoldenCoin2(bad)) << bad;
    EXPECT_TRUE(Alerts().empty());  // coins refuse silently
    EXPECT_TRUE(user_->ReduceGoldenCoin2(12.5));
    EXPECT_EQ(Data().GoldenCoin, 0.0);
    EXPECT_EQ(Data().HGoldenCoin, 0.0);
}

TEST_F(EconomyTest, ReceiveRewards) {
    // Coins are paid in kills on the layer below the deepest. With 11 as the deepest, a kill on
    // layer 10 is worth 354, so 100 of them make 35400.
    Data().MaxLayer = 11;
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::GC, 0, 100, ADType::Empty, false));
    EXPECT_EQ(Data().GoldenCoin, 35400.0);
    Data().GoldenCoin = 0;
    // The Achievement kind doubles the reward: 2 * 35400 = 70800.
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::GC, 0, 100, ADType::Achievement, false));
    EXPECT_EQ(Data().GoldenCoin, 70800.0);

    // Doubling comes before the cut to a whole number: 2.9 * 2 = 5.8 gives 5, where cutting first
    // would give 4.
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::GI, 0, 2.9, ADType::Achievement, true));
    EXPECT_EQ(Data().GoldenIngot, 5);
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::R, 0, 4, ADType::Empty, true));
    EXPECT_EQ(Data().Ruby, 4);

    // Amounts that grant nothing answer false.
    ClearTips();
    for (RewardType t : {RewardType::GI, RewardType::R, RewardType::C, RewardType::I}) {
        // 0.9 is cut to 0 and 3e9 does not fit into an int, so both are refused like the plainly
        // bad amounts.
        for (double bad : {0.0, 0.9, -3.0, kNaN, kInf, 3e9}) {
            EXPECT_FALSE(user_->ReceiveRewards(t, 0, bad, ADType::Empty, false)) << ToString(t) << " " << bad;
        }
    }
    EXPECT_FALSE(user_->ReceiveRewards(RewardType::GC, 0, kNaN, ADType::Empty, false));
    EXPECT_FALSE(user_->ReceiveRewards(RewardType::GC, 0, -1, ADType::Empty, false));
    // The second argument is checked as well: NaN there refuses the chests although the count of 3
    // is good.
    EXPECT_FALSE(user_->ReceiveRewards(RewardType::C, kNaN, 3, ADType::Empty, false));
    EXPECT_EQ(Data().GoldenCoin, 70800.0);
    EXPECT_EQ(Data().GoldenIngot, 5);
    EXPECT_EQ(Data().Ruby, 4);
    EXPECT_TRUE(Alerts().empty());

    // These two kinds are not paid out here at all, even with a good amount: the pearls stay at 0.
    EXPECT_FALSE(user_->ReceiveRewards(RewardType::E, 0, 5, ADType::Empty, false));
    EXPECT_FALSE(user_->ReceiveRewards(RewardType::P, 0, 5, ADType::Empty, false));
    EXPECT_EQ(Data().Pearl, 0);
}

TEST_F(EconomyTest, ItemRewardRaisesLevelsUpToTheMaximum) {
    ItemData& item = Data().ItemDatas[7010000];
    ASSERT_EQ(tables_->m_ItemLevelConfig.GetMaxLevel(7010000), 4);
    // One level below the maximum of 4. The Achievement kind asks for two levels, so only one of
    // them fits.
    item.l = 3;
    // For an item reward the amount argument carries the item id; the number of levels comes from
    // the kind of reward.
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::I, 0, 7010000, ADType::Achievement, true));
    EXPECT_EQ(item.l, 4);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Lv.3+1"});  // the level gained, not the two asked
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::I, 0, 7010000, ADType::Empty, true));  // maxed: still true
    EXPECT_EQ(item.l, 4);
    EXPECT_EQ(ToastTexts().size(), 1u);
    EXPECT_FALSE(user_->ReceiveRewards(RewardType::I, 0, 1000001, ADType::Empty, true));  // a hero id
}

TEST_F(EconomyTest, AddItem) {
    ItemData& item = Data().ItemDatas[7010000];
    // -1 marks an item whose level-up timer has not been started.
    EXPECT_EQ(item.t, -1);
    platform::Time::realtimeSinceStartup = 1000;
    const int timer = tables_->m_ItemConfig.GetItemInfos(7010000)->lvUpTimer;

    for (int bad : {0, -1, INT_MIN}) EXPECT_FALSE(user_->AddItem(7010000, bad)) << bad;
    EXPECT_EQ(item.l, 0);
    EXPECT_EQ(item.t, -1);
    EXPECT_EQ(user_->m_PendingCalc, 0);
    EXPECT_TRUE(ToastTexts().empty());

    EXPECT_TRUE(user_->AddItem(7010000, 1));
    EXPECT_EQ(item.l, 1);
    EXPECT_EQ(item.t, 1000 + timer);  // the free level-up starts counting
    EXPECT_NE(user_->m_PendingCalc, 0);
    // A value no fresh start could give at clock 1000, so that a restarted timer would be noticed.
    item.t = 5;
    // Adding INT_MAX to level 1 would overflow, so the amount has to be held to the levels still
    // free: 4 - 1 = 3, as the second toast says.
    EXPECT_TRUE(user_->AddItem(7010000, INT_MAX));  // capped, no overflow
    EXPECT_EQ(item.l, 4);
    EXPECT_EQ(item.t, 5);  // a running timer stays
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"Lv.0+1", "Lv.1+3"}));
    // A maxed item answers false here, whereas ReceiveRewards answers true for the same item.
    EXPECT_FALSE(user_->AddItem(7010000, 1));
    EXPECT_FALSE(user_->AddItem(1000001, 1));
}

TEST_F(EconomyTest, ChestRewardDrawsAtTheGivenDepth) {
    // Below layer 50 every draw is empty, and the alert counts the chests asked for.
    Data().MaxLayer = 40;
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::C, 0, 3, ADType::Empty, false));
    EXPECT_TRUE(Data().Chests.empty());
    EXPECT_EQ(Data().ChestNum, 0.0);
    EXPECT_TRUE(ToastTexts().empty());
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0], "恭喜您获得3个宝箱");

    // A pool of one item that always comes through, deep enough to draw.
    tables_->m_ItemConfig.m_ItemPoints[7010045] = 1;
    Data().MagicArrayNum = 1;
    // 1.5 doubled is 3, as the alert says; cutting to a whole number first would have given 2.
    EXPECT_TRUE(user_->ReceiveRewards(RewardType::C, 1300, 1.5, ADType::OpenChest, false));
    EXPECT_EQ(Alerts().back(), "恭喜您获得3个宝箱");
    // 7010045 after a new world asks for another draw every time: three fractions give nothing.
    EXPECT_TRUE(Data().Chests.empty());
}

TEST_F(EconomyTest, ChestQueue) {
    // 0 stands for an empty queue, so it can never be a chest's item id.
    EXPECT_EQ(user_->GetChest(), 0);
    EXPECT_FALSE(user_->ReduceChest());
    user_->AddChest(1000001, true);  // not an item
    EXPECT_EQ(user_->GetChestCount(), 0);
    user_->AddChest(7010004, true);
    // Without the toast the chest is still queued and counted; only the message is left out.
    user_->AddChest(7010002, false);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"宝箱 获得数量 1个"});
    EXPECT_EQ(user_->GetChestCount(), 2);
    EXPECT_EQ(user_->GetChest(), 7010004);
    EXPECT_EQ(Data().ChestNum, 2.0);
    EXPECT_EQ(Data().RChestNum, 2.0);
    EXPECT_TRUE(user_->ReduceChest());
    // First in, first out: ReduceChest has dropped 7010004, and the chest added second is now at
    // the front.
    EXPECT_EQ(user_->GetChest(), 7010002);
    EXPECT_TRUE(user_->ReduceChest());
    EXPECT_FALSE(user_->ReduceChest());
    EXPECT_EQ(Data().ChestNum, 2.0);  // the counts stay
}

TEST_F(EconomyTest, BondStates) {
    auto& bonds = Data().FetterDatas;
    // Takes the first bond still in state N, since the unlock below is a step from N to U and
    // raises its alert only then.
    int id = 0;
    for (const auto& [bond, state] : bonds)
        if (state == InfoState::N) {
            id = bond;
            break;
        }
    const FetterInfo* row = tables_->m_TCConfig.GetFetters(id);
    ASSERT_NE(row, nullptr);

    EXPECT_EQ(user_->FunctionUnlockedFetter(id), InfoState::U);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0], "训练营解锁" + row->name[0]);
    EXPECT_EQ(user_->FunctionUnlockedFetter(id), InfoState::U);  // found again: no alert
    EXPECT_EQ(Alerts().size(), 1u);
    // An unknown id reads as N, the same answer as for a bond not yet unlocked.
    EXPECT_EQ(user_->FunctionUnlockedFetter(-5), InfoState::N);

    // A saved bond whose row is gone keeps its state, without an alert.
    bonds[999999] = InfoState::N;
    EXPECT_EQ(user_->FunctionUnlockedFetter(999999), InfoState::N);
    EXPECT_EQ(Alerts().size(), 1u);

    // The bond is in state U by now and is still not counted; the count goes to 1 only once it
    // reaches B.
    EXPECT_EQ(user_->GetFetterDatasUlockCount(), 0);
    EXPECT_TRUE(user_->SetFetterDatasByID(id));
    EXPECT_FALSE(user_->SetFetterDatasByID(-5));
    EXPECT_EQ(user_->GetFetterDatasByID(id), InfoState::B);
    // Unlocking again must not pull a bond in state B back to U.
    EXPECT_EQ(user_->FunctionUnlockedFetter(id), InfoState::B);
    EXPECT_EQ(user_->GetFetterDatasUlockCount(), 1);
}

TEST_F(EconomyTest, AchievementStatesAndDailyCounters) {
    ASSERT_FALSE(Data().AchievementDatas.empty());
    const UnlockType type = Data().AchievementDatas.begin()->first;
    auto& rows = Data().AchievementDatas[type];
    const int id = rows.begin()->first;
    // Addresses again: the lookups hand out the saved rows, and null for an unknown type or id.
    EXPECT_EQ(user_->GetAchievementDatasByType(type), &rows);
    EXPECT_EQ(user_->GetAchievementDatasByID(type, id), &rows[id]);
    EXPECT_EQ(user_->GetAchievementDatasByID(type, -1), nullptr);
    EXPECT_EQ(user_->GetAchievementDatasByType(UnlockType::Empty), nullptr);

    user_->SetBonusCount();
    user_->SetBonusCount();
    EXPECT_EQ(user_->GetBonusCount(), 2);
    // Setting the day also clears the count, so a caller that needs the old count must read it
    // first.
    user_->SetBonusDay(20453);
    EXPECT_EQ(user_->GetBonusDay(), 20453);
    EXPECT_EQ(user_->GetBonusCount(), 0);  // a new bonus day
    platform::Time::realtimeSinceStartup = 100;
    // Takes a duration and stores the end time: 100 on the clock plus 600 gives 700.
    user_->SetBonusTimer(600);
    EXPECT_EQ(user_->GetBonusTimer(), 700);
    // The two days get different values, so that a mix-up between their fields would show.
    user_->SetPaperDay(3);
    user_->SetSignDay(4);
    EXPECT_EQ(user_->GetPaperDay(), 3);
    EXPECT_EQ(user_->GetSignDay(), 4);
}

}  // namespace
