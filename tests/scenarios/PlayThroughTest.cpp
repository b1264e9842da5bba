// The whole game as a player meets it, headless against the real server with one seed: consent,
// the tutorial by its banner, summons from the home and the hero tab, levels and buildings bought
// with what the fight pays, the tower past layer 20, a chest opened, a video watched, a gift code
// redeemed, a new world, and a second start an hour later with its offline reward. After every
// step the save reads back whole, and its lifetime counters never fall.
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AD/ADManager.h"
#include "AD/AdSdkManager.h"
#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

const std::string kBar = "Canvas/BaseControl/ButtonBarView/View/";
const std::string kLeft = "Canvas/BaseControl/LiftBarView/";
const std::string kBanner = "Canvas/BaseControl/TopBarView/NoviceText/";
const std::string kHero = "Canvas/BaseControl/HeroView/View/";
const std::string kHeroRows = kHero + "Scroll View/Viewport/Content";
const std::string kBuilding = "Canvas/BaseControl/BuildingView/View/";
const std::string kBuildingRows = kBuilding + "Scroll View/Viewport/Content";
const std::string kStoreRows = "Canvas/BaseControl/StoreView/View/Scroll View/Viewport/Content/";
const std::string kChest = "PopupCanvas/UIControl/ChestView(Clone)/";
const std::string kTips = "TipsCanvas/TipsControl/";
constexpr int kSoldier = 1010001;
constexpr int64_t kStart = 1798675200;  // the server clock at the first start

// The lifetime figures of a record: none of them ever goes down, a new world included.
struct Lifetime {
    double kills, coins, ingots, rubies, chests;
    int maxLayer, starts, worlds;
    explicit Lifetime(const SavedData& d)
        : kills(d.HkillNum), coins(d.HGoldenCoin), ingots(d.HGoldenIngot), rubies(d.HRuby), chests(d.ChestNum),
          maxLayer(d.HMaxLayer), starts(d.StartCount), worlds(d.MagicArrayNum) {}
    void ExpectNoLessThan(const Lifetime& b) const {
        EXPECT_GE(kills, b.kills);
        EXPECT_GE(coins, b.coins);
        EXPECT_GE(ingots, b.ingots);
        EXPECT_GE(rubies, b.rubies);
        EXPECT_GE(chests, b.chests);
        EXPECT_GE(maxLayer, b.maxLayer);
        EXPECT_GE(starts, b.starts);
        EXPECT_GE(worlds, b.worlds);
    }
};

class PlayThrough : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        options.consentGiven = false;
        options.seed = 20261231;
        // The server's clock runs with the game's, plus the time the player was away.
        options.serverClock = [this] { return kStart + away_ + static_cast<int64_t>(platform::Time::time - t0_); };
    }

    bool Pressable(const std::string& path) {
        platform::GameObject* o = Find(path);
        if (!o || !o->activeInHierarchy()) return false;
        auto* s = o->GetComponent<platform::Selectable>();
        return s && s->IsInteractable();
    }
    bool Shown(const std::string& path) {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string Label(const std::string& path) {
        platform::GameObject* o = Find(path);
        platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A click as the player's, when the button can be pressed now; true when it was.
    bool Press(const std::string& path) { return Pressable(path) && Play("click \"" + path + "\"\n").empty(); }
    void OpenTab(const std::string& toggle, const std::string& view) {
        if (!Shown(view)) {
            ASSERT_EQ(Play("click \"" + kBar + toggle + "\"\n"), "");
        }
    }
    void PressRows(const std::string& content) {
        platform::GameObject* c = Find(content);
        if (!c) return;
        std::vector<std::string> buttons;
        for (const auto& row : c->children())
            if (row->activeSelf()) buttons.push_back(content + "/" + row->name + "/Button");
        for (const auto& b : buttons) Press(b);
    }
    // Plays as a player who keeps tapping the home, claims what the banner offers and buys every
    // hero level and building the coins allow, the two tabs in turn; until done() or the time is up.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        const double end = platform::Time::time + seconds;
        for (int tick = 0; platform::Time::time < end && !Quitting(); ++tick) {
            if (done()) return true;
            Play("tap 0\n");
            Press(kBanner + "Button");
            if (tick % 2 == 0) {
                OpenTab("ButtonHero", kHero);
                Press(kHero + "Hero/Button");
                PressRows(kHeroRows);
            } else {
                OpenTab("ButtonBuilding", kBuilding);
                PressRows(kBuildingRows);
            }
            RunSeconds(1);
        }
        return done();
    }
    // Saves now; the file reads back as the very record, and no lifetime figure fell.
    void Step(const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(User().SaveNow(name));
        auto saved = ReadSave();
        ASSERT_TRUE(saved);
        EXPECT_EQ(*platform::json::ToJson(*saved), *platform::json::ToJson(Record()));
        Lifetime now(*saved);
        if (last_) now.ExpectNoLessThan(*last_);
        last_ = now;
    }
    // The first start on a new device: consent given by its button, into "Main".
    void FirstStart() {
        t0_ = platform::Time::time;
        ASSERT_TRUE(Launch());
        ASSERT_EQ(Play("wait 1.5\nexpect-active Canvas/PrivacyView true\n"
                       "click Canvas/PrivacyView/Window/ButtonPlay2\n"),
                  "");
        ASSERT_TRUE(RunUntil(InMain, 30));
    }
    // The save file's text without the device's id, which is random by design.
    std::string SaveWithoutDevice() {
        auto saved = ReadSave();
        if (!saved) return "";
        saved->OpenID.clear();
        return *platform::json::ToJson(*saved);
    }

    int64_t away_ = 0;
    double t0_ = 0;  // the game time at the first start
    std::optional<Lifetime> last_;
};

TEST_F(PlayThrough, FromConsentToANewWorldAndBack) {
    FirstStart();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(Record().StartCount, 1);
    Step("first start");

    // The tutorial's first steps, as its banner asks.
    EXPECT_EQ(Label(kBanner + "Name"), "初遇勇者之光");
    EXPECT_FALSE(Pressable(kBanner + "Button"));
    ASSERT_EQ(Play("tap 0\nwait 0.2\nclick " + kBanner + "Button\nwait 0.2\n"), "");
    EXPECT_EQ(Label(kBanner + "Name"), "勇者的第一次成长");
    EXPECT_EQ(Record().Ruby, 1);
    Step("first tutorial step");

    // The fight pays for warrior levels; the first soldier is bought on the hero tab and then
    // summons himself.
    ASSERT_TRUE(PlayUntil([&] { return Record().HeroDatas[kSoldier].l > 0; }, 300));
    const std::string soldiers = "Canvas/BaseControl/TopBarView/SoldierTextNum";
    ASSERT_TRUE(PlayUntil([&] { return Label(soldiers).rfind("0/", 0) != 0; }, 60)) << Label(soldiers);
    EXPECT_GT(Record().HeroDatas[1010000].l, 1);
    EXPECT_GT(Record().NoviceStep[TaskType::S2].S, InfoState::N);
    Step("hero levels and a soldier");

    // A building bought with coins.
    ASSERT_TRUE(PlayUntil([&] {
        for (const auto& [id, b] : Record().BuildingDatas)
            if (b.l > 0) return true;
        return false;
    }, 1800));
    Step("a building");

    // Deeper than layer 20; the heroes took the chest of layer 20 on the way.
    ASSERT_TRUE(PlayUntil([&] { return Record().MaxLayer > 20 && User().GetChestCount() > 0; }, 6000));
    Step("past layer 20");

    // The chest opened in the chest window: one level of its item.
    ASSERT_EQ(Play("click " + kLeft + "ButtonChest\nwait 0.3\n"), "");
    ASSERT_TRUE(Shown(kChest));
    const int chests = User().GetChestCount();
    const int item = User().GetChest();
    const int level = User().GetItemDatas(item) ? User().GetItemDatas(item)->l : 0;
    ASSERT_EQ(Play("click \"" + kChest + "Buttons/Button\"\nwait 0.3\n"), "");
    EXPECT_EQ(User().GetChestCount(), chests - 1);
    ASSERT_NE(User().GetItemDatas(item), nullptr);
    EXPECT_EQ(User().GetItemDatas(item)->l, level + 1);
    ASSERT_EQ(Play("click \"" + kChest + "ButtonX\"\nwait 0.3\n"), "");
    Step("a chest opened");

    // A video watched to the end in the store: ten ingots.
    ASSERT_TRUE(RunUntil([&] { return User().GetADManager()->m_AdSdkManager->CheckRewardAd(); }, 10));
    const int ingots = Record().GoldenIngot;
    ASSERT_EQ(Play("click " + kBar + "ButtonStore\nwait 1.1\nclick \"" + kStoreRows + "5010008/Buttons/ButtonAD\"\n"), "");
    ASSERT_TRUE(RunUntil([&] { return Record().GoldenIngot == ingots + 10; }, 8));
    EXPECT_EQ(Record().ADS[ADType::Store5].c, 1);
    Step("a video watched");

    // A new world.
    const int worlds = Record().MagicArrayNum;
    const int deepest = Record().MaxLayer;
    // A gift code worth the new world's price, which no short play earns: added to the server,
    // typed into the settings tab.
    {
        const double price = GameConfig::Instance->m_NewMapCoin;
        GiftCode g;
        g.code = "NEWWORLD";
        g.type = "Coin";
        g.id = 1;
        g.value = std::to_string(static_cast<long long>(std::ceil(price / GameConfig::Instance->GetRewardGoldenCoin(1))));
        std::string err;
        ASSERT_TRUE(Server().store().AddCode(g, ServerNow() - 100, &err)) << err;
        const std::string rows = "Canvas/BaseControl/SettingView/View/Scroll View/Viewport/Content/";
        ASSERT_EQ(Play("click " + kBar + "ButtonSetting\nwait 0.5\ntype \"" + rows +
                       "CDK/InputField\" NEWWORLD\nclick \"" + rows + "CDK/InputField/ButtonCheck\"\n"),
                  "");
        ASSERT_TRUE(RunUntil([&] { return Record().GoldenCoin >= price; }, 5));
        EXPECT_EQ(Server().store().CountRedemptions("NEWWORLD"), 1);
        ASSERT_EQ(Play("click " + kBar + "ButtonSetting\nwait 0.3\n"), "");
        Step("a gift code");
    }
    // The new-world window, its start button, the confirmation's start button.
    ASSERT_EQ(Play("click " + kLeft + "ButtonMap\nwait 1\nclick \"PopupCanvas/UIControl/MapView(Clone)/Buttons/Button\"\n"
                   "wait 0.3\nexpect-active " + kTips + "ConfirmMap true\n"
                   "click \"" + kTips + "ConfirmMap/Buttons/ButtonCancel\"\n"),
              "");
    ASSERT_TRUE(RunUntil(InMain, 30));
    RunSeconds(0.5);
    EXPECT_EQ(Record().MagicArrayNum, worlds + 1);
    EXPECT_EQ(Record().MaxLayer, 0);
    EXPECT_EQ(Record().IsLayerNum, deepest);
    EXPECT_TRUE(Shown(kTips + "NewMap"));
    // The report's button shows once its lines are told; the gifts are taken once.
    ASSERT_EQ(Play("wait 6\nclick \"" + kTips + "NewMap/View/Buttons/Button\"\n"), "");
    EXPECT_FALSE(Record().IsNewMapReward);
    EXPECT_FALSE(Shown(kTips + "NewMap"));
    Step("a new world");

    // Quit; an hour later the second start pays for the time away.
    ASSERT_TRUE(PlayUntil([&] { return Record().MaxLayer >= 3; }, 600));
    QuitGame();
    away_ += 3600;
    ASSERT_TRUE(StartGame());
    RunSeconds(0.5);
    ASSERT_TRUE(Shown(kTips + "OfflineRewards"));
    const double before = Record().GoldenCoin;
    const std::string shown = Label(kTips + "OfflineRewards/View/Grid/Coin/Text");
    EXPECT_NE(shown, "0");
    ASSERT_EQ(Play("click \"" + kTips + "OfflineRewards/View/Buttons/Button\"\nwait 0.3\n"), "");
    EXPECT_GT(Record().GoldenCoin, before);
    EXPECT_FALSE(Shown(kTips + "OfflineRewards"));
    Step("an hour later");
}

// The same seed, the same clock and the same clicks write the same save.
TEST_F(PlayThrough, TwoRunsWithOneSeedWriteOneSave) {
    std::string saves[2];
    for (auto& save : saves) {
        FirstStart();
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_TRUE(PlayUntil([&] { return Record().MaxLayer >= 4; }, 900));
        QuitGame();
        save = SaveWithoutDevice();
        ASSERT_FALSE(save.empty());
        // A new device for the second run: no save, no preferences.
        std::filesystem::remove(DataDir() / "SData.txt");
        platform::Preferences::Get().DeleteAll();
    }
    // Where they part, with some context.
    size_t at = 0;
    while (at < saves[0].size() && at < saves[1].size() && saves[0][at] == saves[1][at]) ++at;
    EXPECT_EQ(saves[0].size(), saves[1].size());
    EXPECT_EQ(at, saves[0].size()) << saves[0].substr(at < 80 ? 0 : at - 80, 160) << "\n"
                                   << saves[1].substr(at < 80 ? 0 : at - 80, 160);
}

}  // namespace
