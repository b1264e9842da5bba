// The settings and achievements tabs played through scripts in the whole game, against the real
// game server: gift codes (cool-down, repeats, expiry, a lost answer), the switches, the frame
// rate across a restart, the information row, deleting the save, and an achievement claim.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Controls/AudioSourceControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/AppInfo.h"
#include "GameFixture.h"
#include "platform/engine/Engine.h"
#include "platform/services/SaveWriter.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/world/AudioSource.h"

namespace fs = std::filesystem;

namespace {

const std::string kTab = "Canvas/BaseControl/SettingView/View/";
const std::string kRows = "\"" + kTab + "Scroll View/Viewport/Content/";  // opens a quoted path
// Closes the quote that kRows opens. Paths through "Scroll View" hold a space and must be quoted
// in a script, while kTab has none and can be used bare.
const std::string kInput = kRows + "CDK/InputField\"";
const std::string kCheck = kRows + "CDK/InputField/ButtonCheck\"";
const std::string kOpen = "click Canvas/BaseControl/ButtonBarView/View/ButtonSetting\nwait 0.5\n";
const std::string kAlert = "expect TipsCanvas/TipsControl/Alart(Clone)/Text ";
const std::string kZwsp = "\xE2\x80\x8B";

// A stand-in for a network that loses answers: passes each request on to the server, which
// counts it, and never answers the game.
class HoldingProxy {
public:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back for
    // Url(). The thread starts last, once the socket listens and port_ is set.
    explicit HoldingProxy(int serverPort) : serverPort_(serverPort) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 8);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    // The join must come before the loop over held_, because Run() appends to that vector without
    // a lock. The 20 ms poll lets an idle Run() notice stop_ soon.
    ~HoldingProxy() {
        stop_ = true;
        thread_.join();
        for (int c : held_) close(c);
        close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Rises after the server call has returned, so a test that sees 1 here can go on to check what
    // the server recorded.
    int forwarded() const { return forwarded_; }

private:
    // Serves one connection at a time on its own thread. The short poll, instead of a blocking
    // accept, is what lets the loop look at stop_ again.
    void Run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string req;
            char buf[4096];
            // Reads up to the blank line that ends the HTTP headers, which is enough for a GET
            // because it carries no body.
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            // The target stands between the first two spaces: in "GET /a HTTP/1.1" they are at 3
            // and 6, so substr(4, 2) gives "/a". With no space at all both searches give npos and
            // nothing is forwarded.
            size_t sp = req.find(' '), sp2 = req.find(' ', sp + 1);
            if (sp != std::string::npos && sp2 != std::string::npos) {
                httplib::Client server("127.0.0.1", serverPort_);
                // Waits for the server's answer and drops it; the count goes up afterwards.
                server.Get(req.substr(sp + 1, sp2 - sp - 1));
                ++forwarded_;
            }
            // Kept open on purpose: closing it would tell the game at once that the request
            // failed, instead of leaving it waiting.
            held_.push_back(c);
        }
    }
    int serverPort_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> forwarded_{0};
    // Client sockets left unanswered, owned here until the destructor closes them.
    std::vector<int> held_;
};

}  // namespace

class SettingsScenario : public GameFixture {
protected:
    // ASSERT_TRUE leaves just this helper, so a refused code marks the test as failed but the test
    // body still runs on.
    void AddCode(const std::string& code, const std::string& type, const std::string& value,
                 std::optional<int64_t> expires = std::nullopt) {
        GiftCode g;
        g.code = code;
        g.type = type;
        g.id = 1;
        g.value = value;
        g.expires = expires;
        std::string err;
        ASSERT_TRUE(Server().store().AddCode(g, ServerNow() - 100, &err)) << err;
    }
    // Builds script lines without running them. The typed text is quoted so that its spaces reach
    // the input field.
    std::string Redeem(const std::string& typed) {
        return "type " + kInput + " \"" + typed + "\"\nclick " + kCheck + "\n";
    }
};

TEST_F(SettingsScenario, GiftCodesAgainstTheRealServer) {
    AddCode("RUBY5", "Ruby", "5");
    AddCode("RUBY7", "Ruby", "7");
    AddCode("OLD", "Ruby", "5", ServerNow() - 10);
    ASSERT_TRUE(StartGame());
    // The baseline for the sums below: RUBY5 adds 5 once, RUBY7 adds 7, and the refused attempts
    // add nothing.
    const int ruby = Record().Ruby;
    // Zero-width space and spaces around the code go; the toast shows what came.
    EXPECT_EQ(Play(kOpen + Redeem("RUBY5" + kZwsp + "   ") + "wait 1\n" +
                   "expect TipsCanvas/TipsControl/CurrencyInfo(Clone)/View/Desc 获得数量 5个\n"),
              "");
    EXPECT_EQ(Record().Ruby, ruby + 5);
    // A code stays in this list while its answer is outstanding, so an empty list means the
    // redemption is settled.
    EXPECT_TRUE(Record().CDKPending.empty());
    // Again at once: the cool-down; once it is over, the server's "already redeemed".
    EXPECT_EQ(Play("wait 0.5\nclick " + kCheck + "\nwait 0.2\n" + kAlert + "操作过于频繁请稍后再试\n"), "");
    // The field still holds RUBY5, so a click is enough. The refused click above came about 1.5 s
    // after the first one; waiting 7 s more outlasts the cool-down and lets the request reach the
    // server.
    EXPECT_EQ(Play("wait 7\nclick " + kCheck + "\nwait 1\n" + kAlert + "礼包码已兑换\n"), "");
    EXPECT_EQ(Record().Ruby, ruby + 5);
    // A space behind the zero-width one stays in the code.
    EXPECT_EQ(Play("wait 7\n" + Redeem(kZwsp + " RUBY5") + "wait 1\n" + kAlert + "礼包码不存在\n"), "");
    EXPECT_EQ(Play("wait 7\n" + Redeem("OLD") + "wait 1\n" + kAlert + "礼包码已过期\n"), "");
    // Closing the tab before the answer comes still pays.
    EXPECT_EQ(Play("wait 7\n" + Redeem("RUBY7") + "click " + kTab + "ButtonX\nwait 1\n"), "");
    // 5 + 7: the second code was paid although its tab had closed.
    EXPECT_EQ(Record().Ruby, ruby + 12);
    EXPECT_EQ(Server().store().CountRedemptions("RUBY5"), 1);
}

TEST_F(SettingsScenario, AnAnswerLostAtQuitIsPaidOnceAtTheNextStart) {
    AddCode("RUBY5", "Ruby", "5");
    HoldingProxy proxy(Server().port());
    ASSERT_TRUE(StartGame());
    const int ruby = Record().Ruby;
    // Switched after the start, so that the start itself runs against the real server and the
    // first request the proxy counts is the redemption.
    AppInfo::SetServer(proxy.Url());
    EXPECT_EQ(Play(kOpen + Redeem("RUBY5")), "");
    ASSERT_TRUE(RunUntil([&] { return proxy.forwarded() == 1; }, 10));
    // The state under test: the server has the code down as redeemed while the game has not been
    // paid.
    EXPECT_EQ(Server().store().CountRedemptions("RUBY5"), 1);
    QuitGame();
    auto saved = ReadSave();
    ASSERT_TRUE(saved);
    // The pending code must reach the save, as it is all the next start has to ask again with.
    EXPECT_EQ(saved->CDKPending, std::vector<std::string>{"RUBY5"});
    EXPECT_EQ(saved->Ruby, ruby);

    // The next start asks again and is paid by the repeat answer.
    ASSERT_TRUE(StartGame());
    // The proxy still answers nothing, so the payment can arrive only if the new start talks to
    // the real server again.
    ASSERT_TRUE(RunUntil([&] { return Record().CDKPending.empty(); }, 10));
    EXPECT_EQ(Record().Ruby, ruby + 5);
    QuitGame();
    ASSERT_TRUE(StartGame());
    // Leaves time for a repeated request to pay a second time, which the unchanged rubies then
    // rule out.
    RunSeconds(2);
    EXPECT_EQ(Record().Ruby, ruby + 5);
    QuitGame();
    EXPECT_EQ(Server().store().CountRedemptions("RUBY5"), 1);
}

TEST_F(SettingsScenario, SwitchesFrameRateInformationAndDeletingTheSave) {
    ASSERT_TRUE(StartGame());
    // Looked up on each call rather than kept, because the check after the restart must reach the
    // new game's audio source.
    auto music = [] {
        auto* src = AudioSourceControl::Instance->m_Dic[AudioSourceType::BackgroundMusic]
                        ->GetComponent<platform::AudioSource>();
        return src;
    };
    ASSERT_TRUE(music());
    EXPECT_FALSE(music()->mute);
    EXPECT_EQ(
        Play(kOpen + "click " + kRows + "AllSounds/ToggleOnOff\"\n" + "expect-active " + kRows +
             "AllSounds/ToggleOnOff/ToggleOff\" true\n" + "click " + kRows +
             "FpsUnits/RadioButtonHolder/RadioButton1\"\n" + "slide " + kRows + "Volume/Slider\" 0.53\n" +
             "expect " + kRows + "Information/Text\" 玩家信息\n" + "click " + kRows + "Information\"\n"),
        "");
    EXPECT_TRUE(music()->mute);
    EXPECT_EQ(Record().SSound, 1);
    // The slider's 0.53 is stored as the whole number 53.
    EXPECT_EQ(Record().SVolume, 53);
    EXPECT_EQ(platform::Application::targetFrameRate, 30);
    platform::GameObject* info =
        Find("Canvas/BaseControl/SettingView/View/Scroll View/Viewport/Content/Information/Text");
    // The first click turns the heading into the player's name and id on two lines; the second
    // click below brings the heading back.
    EXPECT_EQ(info->GetComponent<platform::Text>()->text, User().GetName() + "\n" + User().GetOpenID());
    EXPECT_EQ(Play("click " + kRows + "Information\"\nexpect " + kRows + "Information/Text\" 玩家信息\n"),
              "");
    QuitGame();

    // The frame rate is a static that outlives QuitGame(). Moving it off 30 first makes the check
    // below prove that the start restored the saved choice.
    platform::Application::targetFrameRate = 45;
    ASSERT_TRUE(StartGame());
    RunFrames(3);  // the tabs' first frame
    EXPECT_EQ(platform::Application::targetFrameRate, 30);
    EXPECT_EQ(Record().SVolume, 53);
    EXPECT_TRUE(Find("Canvas/BaseControl/SettingView/View/Scroll "
                     "View/Viewport/Content/FpsUnits/RadioButtonHolder/RadioButton1")
                    ->GetComponent<platform::Toggle>()
                    ->isOn());
    EXPECT_TRUE(music()->mute);

    // Three confirmations delete the save and the preferences and end the game.
    const std::string confirm =
        "click TipsCanvas/TipsControl/PopupDel/View/Buttons/ButtonConfirm\nwait 0.2\n";
    // Three identical confirmations in a row, with a wait after each so that the next one is ready
    // to be clicked.
    EXPECT_EQ(Play(kOpen + "click " + kRows + "ButtonDel/Button\"\nwait 0.2\n" + confirm + confirm + confirm),
              "");
    EXPECT_TRUE(Quitting());
    // Flushed before looking, so that a save still queued would show up as a file that came back.
    platform::SaveWriter::Flush();
    EXPECT_FALSE(fs::exists(DataDir() / "SData.txt"));
    EXPECT_FALSE(fs::exists(DataDir() / "prefs.json"));
    // Puts the static back for the tests that run later in this process.
    platform::Application::targetFrameRate = 45;
}

TEST_F(SettingsScenario, KillAchievementClaim) {
    // 150 kills lie past the first goal of 100 and short of the next at 1K, so exactly one claim
    // is open and the red dot must go out after it.
    PrepareSave([](SavedData& d) { d.HkillNum = 150; });
    ASSERT_TRUE(StartGame());
    const int ruby = Record().Ruby;
    const std::string rows =
        "\"Canvas/BaseControl/AchievementView/View/Vertical Scroll View/Viewport/Content/";
    const std::string dot = "Canvas/BaseControl/ButtonBarView/View/ButtonAchievement/RedDot";
    EXPECT_EQ(Play("wait 1.2\nexpect-active " + dot + " true\n" +
                   "click Canvas/BaseControl/ButtonBarView/View/ButtonAchievement\nwait 0.5\n" +
                   "expect Canvas/BaseControl/AchievementView/View/Num 0/49\n" + "expect " + rows +
                   "Item1/Bar/BarText\" 150/100\n" + "click " + rows + "Item1/Buttons/Button\"\nwait 0.2\n" +
                   "expect " + rows + "Item1/Bar/BarText\" 150/1K\n" +
                   "expect Canvas/BaseControl/AchievementView/View/Num 1/49\n" + "expect-active " + dot +
                   " false\n"),
              "");
    EXPECT_EQ(Record().Ruby, ruby + 2);
    // The claim also counts as progress for this task.
    EXPECT_EQ(Record().NoviceStep[TaskType::S7].v, 1);
}
