// Stand-in for the rewarded-video ad SDK: configuration, start-up, loading a video for a slot,
// showing it with a countdown overlay ("AdOverlay", above every canvas) and disposing it.
// Every listener call and the start completion arrive on the main loop, never synchronously.
// Outcomes are scriptable: a scripted NoFill is taken by the next load, a scripted Close, Skip or
// Error by the next show; otherwise the default mode (the adMode setting) decides.
// No replay is ever offered. The app id, slot code and user ids are never logged.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"

namespace platform {

class GameObject;
class Text;

class AdSdk {
public:
    enum class Outcome {
        Close,   // watched to the end, closed after playSeconds
        Skip,    // closed after skipSeconds, as if the close button was pressed
        Error,   // a video error after skipSeconds
        NoFill,  // loads fail
    };
    // "close", "skip", "error", "nofill"; false (out untouched) for any other text.
    static bool ParseOutcome(const std::string& text, Outcome& out);

    struct PrivacyConfig {
        bool canUseWifiState = true;
        bool canReadAppList = true;
        bool canUseWriteExternal = true;
        bool canUseAndroidId = true;
        bool canUseLocation = false;
        bool canUsePhoneState = false;
        double latitude = 0;
        double longitude = 0;
        bool mediationCanUseOaid = false;
        bool mediationLimitPersonalAds = false;
        bool mediationProgrammaticRecommend = false;
    };
    struct Config {
        std::string appId;  // secret-like: never logged
        std::string appName;
        bool useMediation = true;
        bool debug = false;
        std::string mediationLocalConfig;                // the ad network's local configuration text
        std::map<std::string, std::string> userSegment;  // age, gender, channel, ... custom pairs
        PrivacyConfig privacy;
    };
    struct Slot {
        std::string code;    // the reward slot (a setting); never logged
        std::string userId;  // never logged
        int orientation = 0;
        std::string mediaExtra;
        std::string defaultMediationSlot;
    };

    // A loaded video. Shown once; Dispose releases it.
    class RewardVideo {
    public:
        bool disposed() const { return disposed_; }
        bool shown() const { return shown_; }

    private:
        friend class AdSdk;
        bool disposed_ = false;
        bool shown_ = false;
    };
    using VideoPtr = std::shared_ptr<RewardVideo>;

    class LoadListener {
    public:
        virtual ~LoadListener() = default;
        virtual void OnError(int code, const std::string& message) = 0;
        virtual void OnRewardVideoAdLoad(VideoPtr video) = 0;
    };
    class ShowListener {
    public:
        virtual ~ShowListener() = default;
        virtual void OnAdShow() {}
        virtual void OnVideoComplete() {}
        virtual void OnSkippedVideo() {}
        virtual void OnRewardArrived(bool /*verified*/) {}
        virtual void OnAdClose() = 0;
        virtual void OnVideoError() = 0;
    };
    using Completion = std::function<void(bool success, const std::string& message)>;

    static constexpr int kErrorNotStarted = 40001;
    static constexpr int kErrorNoFill = 20001;
    static constexpr int kErrorBadSlot = 40006;

    static AdSdk& Get();

    // Records the configuration as given; false (not initialised) without an app id.
    bool Init(const Config& config);
    // The completion is called once, in the next frame (later calls are ignored).
    void Start(Completion completion);
    // A video for the slot loadSeconds later, or a load error (not started, no slot, no fill).
    void Load(const Slot& slot, std::shared_ptr<LoadListener> listener);
    // Plays the video; it ends in exactly one OnAdClose or OnVideoError. A video already shown or
    // disposed reports a video error in the next frame.
    void Show(const VideoPtr& video, std::shared_ptr<ShowListener> listener);
    void Dispose(const VideoPtr& video);
    // The overlay's close button: ends the playing video now as a skip.
    void SkipPlaying();

    // Scripting (tests) and the default from the settings.
    void SetDefaultOutcome(Outcome o) { defaultOutcome_ = o; }
    Outcome defaultOutcome() const { return defaultOutcome_; }
    void ScriptOutcomes(std::deque<Outcome> outcomes) { scripted_ = std::move(outcomes); }
    float loadSeconds = 0.5f;
    float playSeconds = 5.0f;
    float skipSeconds = 1.0f;

    bool initialized() const { return initialized_; }
    bool started() const { return started_; }
    const Config& config() const { return config_; }
    const Slot& lastSlot() const { return lastSlot_; }
    int loadsStarted() const { return loadsStarted_; }
    int showsStarted() const { return showsStarted_; }
    int disposed() const { return disposedCount_; }
    bool playing() const { return play_.active; }
    // Seconds left of the playing video (0 when none).
    float playLeft() const { return play_.active ? play_.left : 0.0f; }

    // Back to the state before Init (tests).
    void Reset();

private:
    AdSdk();
    void Update(float dt);
    void StartPlay(const VideoPtr& video, std::shared_ptr<ShowListener> listener, Outcome outcome);
    void EndPlay(bool closed, bool skipped);
    void ShowOverlay();
    void HideOverlay();
    void RefreshTimer();

    struct Event {
        float left;
        long frame;  // the frame it was made in: it runs in a later one
        std::function<void()> fn;
    };
    struct Play {
        bool active = false;
        VideoPtr video;
        std::shared_ptr<ShowListener> listener;
        Outcome outcome = Outcome::Close;
        float left = 0;
    };

    Config config_;
    Slot lastSlot_;
    bool initialized_ = false;
    bool started_ = false;
    Outcome defaultOutcome_ = Outcome::Close;
    std::deque<Outcome> scripted_;
    std::vector<Event> events_;
    Play play_;
    Handle<GameObject> overlay_;
    Handle<Text> timer_;
    int loadsStarted_ = 0;
    int showsStarted_ = 0;
    int disposedCount_ = 0;
};

}  // namespace platform
