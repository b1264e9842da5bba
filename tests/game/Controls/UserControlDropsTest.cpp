// Kill pay, the chest items of a layer, the chest-pool draw, the deepest layer and the heroes a
// tap or an auto-summon brings, on the real tables with scripted draws.
#include <gtest/gtest.h>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Datas/Unit.h"
#include "Managers/CalcManager.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"

using platform::Engine;

namespace {

class DropsTest : public TablesFixture {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        GameConfig::Instance = tables_;
        platform::Time::realtimeSinceStartup = 0;
        random_ = std::make_shared<platform::ScriptedRandom>();
        platform::Random::SetSource(random_);
        user_ = Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        FreshRecord(*user_);
        Recalc();
    }
    void TearDown() override {
        platform::Random::SetSource(nullptr);
        Engine::Get().Reset();
    }

    SavedData& Data() { return *user_->GetSData(); }
    // The sums from the record as it is now; the item recalculation also refills the pool, which
    // each test then sets itself.
    void Recalc() {
        user_->m_CalcManager->Calc(CalcType::Init);
        Pool().clear();
    }
    tsl::ordered_map<int, float>& Pool() { return tables_->m_ItemConfig.m_ItemPoints; }
    static Unit Kill(int layer, int idx, bool special = false) {
        Unit u;
        u.layerNum = layer;
        u.idx = idx;
        u.flag = special;
        return u;
    }

    std::shared_ptr<platform::ScriptedRandom> random_;
    UserControl* user_ = nullptr;
};

TEST_F(DropsTest, KillPay) {
    EXPECT_EQ(user_->GetDropCoins(Kill(1, 0)), 3);
    EXPECT_EQ(Data().GoldenCoin, 3.0);
    EXPECT_EQ(Data().HkillNum, 1.0);
    EXPECT_EQ(Data().IsKillNum, 1.0);

    // A special monster without the bonus pays ten times.
    Data().GoldenCoin = 0;
    EXPECT_EQ(user_->GetDropCoins(Kill(10, 0, true)), 3540);
    EXPECT_EQ(Data().GoldenCoin, 3540.0);

    // No dungeon row: no pay, no kill.
    const int rows = static_cast<int>(tables_->m_DungeonConfig.DungeonInfo(1)->size());
    EXPECT_EQ(user_->GetDropCoins(Kill(1, rows)), 0);
    EXPECT_EQ(user_->GetDropCoins(Kill(0, 0)), 0);
    EXPECT_EQ(Data().HkillNum, 2.0);

    Data().ItemDatas[7010038].l = 1;  // EP18 1.15
    Recalc();
    Data().GoldenCoin = 0;
    EXPECT_EQ(user_->GetDropCoins(Kill(10, 0)), 407);
    EXPECT_EQ(Data().GoldenCoin, 407.1);
}

TEST_F(DropsTest, KillChestRoll) {
    // Layers 50 and 100 never roll, whatever the bonus.
    Data().ItemDatas[7010044].l = 100;  // EP24 1.1
    Recalc();
    Data().MaxLayer = 1300;
    random_->floats = {1.0f};
    user_->GetDropCoins(Kill(50, 0));
    user_->GetDropCoins(Kill(100, 0));
    EXPECT_EQ(random_->floats.size(), 1u);

    // Layer 60: a roll under the bonus draws from the pool at the deepest layer.
    Pool()[7010002] = 1;
    random_->floats = {1.2f};
    user_->GetDropCoins(Kill(60, 0));
    EXPECT_TRUE(Data().Chests.empty());
    random_->floats = {1.05f};
    user_->GetDropCoins(Kill(60, 0));
    EXPECT_EQ(Data().Chests, std::vector<int>{7010002});

    // At the neutral bonus 1 the roll, at least 1, never wins.
    Data().ItemDatas[7010044].l = 0;
    Recalc();
    Pool()[7010002] = 1;
    random_->floats = {1.0f};
    user_->GetDropCoins(Kill(60, 0));
    EXPECT_EQ(Data().Chests.size(), 1u);
}

TEST_F(DropsTest, LayerChestItems) {
    struct Case {
        int worlds, layer;
        std::vector<int> ints;
        std::vector<float> floats;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {0, 50, {}, {}, {7010004}},    {0, 20, {}, {}, {7010004}},    {0, 70, {}, {}, {7010001}},
        {1, 50, {}, {}, {}},           {1, 20, {}, {}, {7010046}},    {1, 40, {}, {}, {7010004}},
        {2, 70, {}, {}, {7010001}},    {2, 350, {}, {}, {7010005}},   {2, 750, {}, {}, {7010006}},
        {2, 450, {39}, {}, {7010002}}, {2, 450, {40}, {}, {7010005}}, {2, 850, {39}, {}, {7010003}},
        {2, 850, {40}, {}, {7010006}}, {2, 230, {}, {18.1f}, {}},  // 230 / 38 + 12 = 18.05 < 18.1
        {2, 60, {}, {}, {}},           {5, 71, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worlds << " worlds, layer " << c.layer);
        Data().MagicArrayNum = c.worlds;
        random_->ints.assign(c.ints.begin(), c.ints.end());
        random_->floats.assign(c.floats.begin(), c.floats.end());
        random_->ints.push_back(-7);  // must stay: no draw beyond the case's own
        random_->floats.push_back(-7);
        std::vector<int> items = {1, 2, 3};  // emptied first
        user_->GetDropItem(c.layer, items);
        EXPECT_EQ(items, c.expect);
        EXPECT_EQ(random_->ints.size(), 1u);
        EXPECT_EQ(random_->floats.size(), 1u);
    }

    // From the third world on, listed layers and deeper multiples of 50 draw from the pool.
    Data().MagicArrayNum = 2;
    Pool()[7010002] = 1;
    Data().ItemDatas[7010044].l = 100;
    for (int layer : {50, 200, 250, 1300}) {
        random_->ints.clear();
        random_->floats = {50.0f, 1.0f};  // the fraction draws: not the lucky one, then the rest
        std::vector<int> items;
        user_->GetDropItem(layer, items);
        // One entry in the pool opens only with the whole pool open, from layer 1250 on.
        EXPECT_EQ(items, layer >= 1250 ? std::vector<int>{7010002} : std::vector<int>{}) << layer;
    }
    // Layer 230 wins its roll at a draw of 18 and goes on to the pool.
    random_->floats = {18.0f, 0.0f, 0.05f};
    std::vector<int> items;
    user_->GetDropItem(230, items);
    EXPECT_TRUE(random_->floats.empty());
}

TEST_F(DropsTest, ChestPoolDraw) {
    Pool()[7010002] = 1;
    random_->floats = {50.0f};
    random_->ints = {0, 0, 0, 0};
    EXPECT_EQ(user_->OpenItem(49), 0);
    EXPECT_EQ(random_->ints.size(), 4u);
    EXPECT_EQ(random_->floats.size(), 1u);

    // From layer 1250 the whole pool is open and the fraction takes no draw.
    EXPECT_EQ(user_->OpenItem(1300), 7010002);
    EXPECT_EQ(random_->floats.size(), 1u);
    Data().MaxLayer = 1300;
    EXPECT_EQ(user_->OpenItem(0), 7010002);

    Pool().clear();
    EXPECT_EQ(user_->OpenItem(1300), 0);
    EXPECT_EQ(user_->GetItemPoint(1, 1300), 0);

    // 7010045 after one new world always asks for another draw: three fractions end in nothing.
    Data().MagicArrayNum = 1;
    Pool()[7010045] = 1;
    Pool()[7010049] = 1;  // a second entry, so that 0.94 of the pool still reaches the first
    random_->ints = {0, 50, 0, 50, 0, 50, 77};  // pick, vetting draw, three times
    EXPECT_EQ(user_->OpenItem(1300), 0);
    EXPECT_EQ(random_->ints, std::deque<int>{77});

    // Fractions outside (0, 1] pick nothing.
    for (float f : {0.0f, -0.5f, 1.6f}) EXPECT_EQ(user_->GetItemPoint(f, 1300), 0) << f;
}

TEST_F(DropsTest, DeepestLayerAndSeals) {
    const int last = tables_->m_DungeonConfig.GetDungeonMaxLevel();
    ASSERT_EQ(last, 1401);
    Data().MaxLayer = 20;
    Data().HMaxLayer = 20;
    EXPECT_EQ(user_->AddMaxLayer(1), 21);
    EXPECT_EQ(Data().HMaxLayer, 21);
    EXPECT_EQ(user_->AddMaxLayer(0), 22);
    Data().HMaxLayer = 900;
    EXPECT_EQ(user_->AddMaxLayer(500), 500);
    EXPECT_EQ(Data().HMaxLayer, 900);
    Data().MaxLayer = last;
    EXPECT_EQ(user_->AddMaxLayer(1), last);
    EXPECT_EQ(user_->AddMaxLayer(99999), last);
    EXPECT_EQ(Data().HMaxLayer, last);

    for (auto [layer, seals] : {std::pair{25, 5}, {21, 1}, {20, 0}, {0, 0}}) {
        Data().MaxLayer = layer;
        EXPECT_EQ(user_->GetSealNum(), seals) << layer;
    }

    EXPECT_TRUE(user_->GetLayerChest(30));
    user_->SetLayerChest(30);
    EXPECT_FALSE(user_->GetLayerChest(30));
    EXPECT_EQ(Data().LayerChest[30], 1);
    Data().LayerChest[40] = 0;
    EXPECT_TRUE(user_->GetLayerChest(40));
}

TEST_F(DropsTest, HeroesTapAndAutoSummonBring) {
    // A new record: both tap buildings at level 0 give 0, so only draws of exactly 0 win.
    struct Case {
        std::vector<float> draws;
        int hero;
    };
    for (const Case& c : {Case{{0.0f}, 1000001}, Case{{0.5f, 0.0f}, 1000002}, Case{{0.5f, 0.5f}, 1010000}}) {
        random_->floats.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(user_->GetBraveMan(), c.hero);
        EXPECT_TRUE(random_->floats.empty());
    }

    random_->floats = {0.0f};
    EXPECT_EQ(user_->GetAutoMan(), 1010000);  // no EP50 or EP51: no draw
    EXPECT_EQ(random_->floats.size(), 1u);

    EXPECT_EQ(user_->GetMaxWarrior(), 5);
    EXPECT_EQ(user_->GetMaxSoldier(), 10);
}

}  // namespace
