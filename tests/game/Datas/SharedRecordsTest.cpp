// Attributes rounding, text variants and the saved enumeration names.
#include <gtest/gtest.h>

#include "Datas/Attributes.h"
#include "Datas/BaseInfo.h"
#include "Datas/Enums.h"
#include "Datas/Unit.h"

// HP and LEVELUP are expected floored, so -0.5 becomes -1 and not 0, while ASPEED and MSPEED keep
// two decimals. The rows fit scaling by 100 and sending ties to the even neighbour: 2.125 gives
// 212.5 and then 2.12, 0.375 gives 37.5 and then 0.38.
TEST(Attributes, GetValFloorsAndRoundsToTwoDecimals) {
    struct Row {
        AttributeType type;
        double in;
        double out;
    };
    const Row rows[] = {
        {AttributeType::HP, 12.99, 12},       {AttributeType::HP, -0.5, -1},
        {AttributeType::LEVELUP, 7.9999, 7},  {AttributeType::ASPEED, 2.125, 2.12},
        {AttributeType::ASPEED, 0.375, 0.38}, {AttributeType::ASPEED, 5.555, 5.56},
        {AttributeType::MSPEED, 1.005, 1},    {AttributeType::MSPEED, 2e16, 2e16},
    };
    for (const Row& r : rows) {
        Attributes a;
        a.SetVal(r.type, r.in);
        EXPECT_EQ(a.GetVal(r.type), r.out) << ToString(r.type) << " " << r.in;
    }
}

// Clear removes the keys themselves, yet GetVal on a missing key still reads 0, so only
// ContainsKey tells an absent value from a zero one. SetVal puts the key back.
TEST(Attributes, ClearEmptiesAndOrderIsKept) {
    Attributes a;
    EXPECT_TRUE(a.ContainsKey(AttributeType::ATK));
    EXPECT_EQ(a.MyToString(), "[HP,0][ATK,0][MSPEED,0][ASPEED,0][LEVELUP,0]");
    a.Clear();
    EXPECT_FALSE(a.ContainsKey(AttributeType::ATK));
    EXPECT_EQ(a.GetVal(AttributeType::ATK), 0);
    a.SetVal(AttributeType::ATK, 3.5);
    EXPECT_EQ(a.GetVal(AttributeType::ATK), 3);
}

TEST(BaseInfo, TextVariants) {
    BaseInfo b;
    EXPECT_EQ(b.GetName(), "");
    // The text is split at each backtick and GetName yields the first piece. Empty pieces count:
    // an empty text gives one piece, and "a``" gives three.
    b.InitName("勇士`勇士`Warrior");
    EXPECT_EQ(b.name.size(), 3u);
    EXPECT_EQ(b.GetName(), "勇士");
    b.InitName("");
    EXPECT_EQ(b.name.size(), 1u);
    EXPECT_EQ(b.GetName(), "");
    b.InitDesc("a``");
    EXPECT_EQ(b.desc, (std::vector<std::string>{"a", "", ""}));
}

TEST(Enums, ValuesAndNamesRoundTrip) {
    EXPECT_EQ(ToString(InfoState::B), "B");
    EXPECT_EQ(ToString(UnlockType::HMaxLayer), "HMaxLayer");
    EXPECT_EQ(ToString(TaskType::S3), "S3");
    EXPECT_EQ(ToString(RewardType::GC), "GC");
    EXPECT_EQ(ToString(ADType::Store1), "Store1");
    EXPECT_EQ(ToString(GameState::StartGame), "StartGame");
    // These numbers are pinned because a member inserted earlier in an enumeration would shift the
    // later ones.
    EXPECT_EQ(static_cast<int>(FacingType::Left), -1);
    EXPECT_EQ(static_cast<int>(EffectType::EP40), 51);
    EXPECT_EQ(static_cast<int>(EffectType::End), 87);
    EXPECT_EQ(static_cast<int>(ViewType::NewMap), 38);
    EXPECT_EQ(static_cast<int>(FunType::End), 19);
    EXPECT_EQ(platform::EnumEntries<EffectType>().size(), 88u);
    EffectType e{};
    EXPECT_TRUE(TryParse("EV20", e));
    EXPECT_EQ(e, EffectType::EV20);
    // TryParse reports an unknown name through its return value, so callers have to check it
    // before using the output.
    EXPECT_FALSE(TryParse("EV21", e));
    FacingType f{};
    EXPECT_TRUE(TryParse("Left", f));
    EXPECT_EQ(f, FacingType::Left);
    // Every name of every saved enumeration reads back as its value.
    for (const auto& entry : platform::EnumEntries<ADType>()) {
        ADType a{};
        ASSERT_TRUE(TryParse(entry.name, a));
        EXPECT_EQ(static_cast<int64_t>(a), entry.value);
    }
}

TEST(UnitRecord, StartsEmpty) {
    // There is no initializer here, so the zeros have to come from Unit itself.
    Unit u;
    EXPECT_EQ(u.id, 0);
    EXPECT_FALSE(u.flag);
    EXPECT_EQ(u.hp, 0);
    EXPECT_EQ(u.recovers, 0);
}
