// The rewarded-video SDK stand-in (see the header).
#include "platform/sdk/AdSdk.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Above every layer of the game.
constexpr int kOverlaySortingOrder = 10000;

// ShowOverlay looks up "ButtonClose" and "Timer" by name, so these must match it. The timer's text
// starts empty because RefreshTimer fills it.
nlohmann::json OverlayTree() {
    return nlohmann::json::parse(R"({ "name": "AdOverlay",
  "components": [ { "type": "Canvas" } ],
  "children": [
    { "name": "Backdrop", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Image", "color": "#000000E6" } ] },
    { "name": "Title", "components": [
        { "type": "RectTransform", "anchoredPosition": [0, 120], "sizeDelta": [600, 90] },
        { "type": "Text", "text": "奖励视频播放中", "fontSize": 48, "alignment": "MiddleCenter", "color": "#FFFFFF" } ] },
    { "name": "Timer", "components": [
        { "type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [300, 110] },
        { "type": "Text", "text": "", "fontSize": 80, "alignment": "MiddleCenter", "color": "#FFD54F" } ] },
    { "name": "ButtonClose", "components": [
        { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
          "anchoredPosition": [-30, -40], "sizeDelta": [160, 80] },
        { "type": "Image", "color": "#555555" },
        { "type": "Button" } ],
      "children": [
        { "name": "Text", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            { "type": "Text", "text": "跳过", "fontSize": 36, "alignment": "MiddleCenter", "color": "#FFFFFF" } ] } ] }
  ] })");
}

}  // namespace

// The match is exact and case-sensitive; for an unknown name out keeps its old value.
bool AdSdk::ParseOutcome(const std::string& text, Outcome& out) {
    static const std::pair<const char*, Outcome> kNames[] = {{"close", Outcome::Close},
                                                             {"skip", Outcome::Skip},
                                                             {"error", Outcome::Error},
                                                             {"nofill", Outcome::NoFill}};
    for (const auto& [name, o] : kNames)
        if (text == name) {
            out = o;
            return true;
        }
    return false;
}

AdSdk& AdSdk::Get() {
    static AdSdk sdk;
    return sdk;
}

// The hook is added when Get first builds the one instance. It is what drives every queued call
// and the countdown, and Reset leaves it in place.
AdSdk::AdSdk() {
    Engine::Get().AddFrameHook([this](float dt) { Update(dt); });
}

// An empty app id is refused before anything is stored, so an earlier configuration stays in
// force.
bool AdSdk::Init(const Config& config) {
    if (config.appId.empty()) return false;
    config_ = config;
    initialized_ = true;
    return true;
}

// A repeated call, or one without a completion, is ignored and gets no answer. The result is fixed
// here, so an Init made before the completion runs does not change it.
void AdSdk::Start(Completion completion) {
    if (started_ || !completion) return;
    started_ = true;
    bool ok = initialized_;
    events_.push_back(
        {0.0f, Time::frameCount, [completion, ok] { completion(ok, ok ? "started" : "not initialised"); }});
}

// Every answer goes through events_, never from inside this call. Failed loads count in
// loadsStarted_ too.
void AdSdk::Load(const Slot& slot, std::shared_ptr<LoadListener> listener) {
    if (!listener) return;
    ++loadsStarted_;
    lastSlot_ = slot;
    int error = 0;
    std::string message;
    if (!initialized_ || !started_) {
        error = kErrorNotStarted;
        message = "sdk not started";
    } else if (slot.code.empty()) {
        error = kErrorBadSlot;
        message = "no slot";
    } else if (!scripted_.empty() && scripted_.front() == Outcome::NoFill) {
        scripted_.pop_front();
        error = kErrorNoFill;
    } else if (scripted_.empty() && defaultOutcome_ == Outcome::NoFill) {
        error = kErrorNoFill;
    }
    if (error == kErrorNoFill) message = "no ad to show";
    if (error != 0) {
        events_.push_back(
            {0.0f, Time::frameCount, [listener, error, message] { listener->OnError(error, message); }});
        return;
    }
    // The delay is copied now, so changing loadSeconds later does not affect this load. The video
    // is created only when the event runs.
    events_.push_back({loadSeconds, Time::frameCount,
                       [listener] { listener->OnRewardVideoAdLoad(std::make_shared<RewardVideo>()); }});
}

void AdSdk::Show(const VideoPtr& video, std::shared_ptr<ShowListener> listener) {
    if (!video || !listener) return;
    ++showsStarted_;
    // A video can be shown once, and only one plays at a time. A refused show reports OnVideoError
    // alone, without OnAdClose.
    if (video->shown_ || video->disposed_ || play_.active) {
        events_.push_back({0.0f, Time::frameCount, [listener] { listener->OnVideoError(); }});
        return;
    }
    video->shown_ = true;
    Outcome outcome = defaultOutcome_;
    // A NoFill at the front belongs to the next load and stays queued.
    if (!scripted_.empty() && scripted_.front() != Outcome::NoFill) {
        outcome = scripted_.front();
        scripted_.pop_front();
    }
    // A video that did load plays even when loads fail by default.
    if (outcome == Outcome::NoFill) outcome = Outcome::Close;
    StartPlay(video, std::move(listener), outcome);
}

void AdSdk::Dispose(const VideoPtr& video) {
    if (!video || video->disposed_) return;
    // The player keeps a video that is playing to its end.
    video->disposed_ = true;
    // Counted once a video, since a second Dispose returns above.
    ++disposedCount_;
}

void AdSdk::StartPlay(const VideoPtr& video, std::shared_ptr<ShowListener> listener, Outcome outcome) {
    play_.active = true;
    play_.video = video;
    play_.listener = listener;
    play_.outcome = outcome;
    // Must be set before ShowOverlay, whose RefreshTimer reads it.
    play_.left = playSeconds;
    ShowOverlay();
    events_.push_back({0.0f, Time::frameCount, [listener] { listener->OnAdShow(); }});
}

// The close button ends up here. It ends the play as skipped whatever its outcome was to be, so no
// reward arrives.
void AdSdk::SkipPlaying() {
    if (play_.active) EndPlay(true, true);
}

// skipped matters only when closed is true. A full play reports complete, reward and close in that
// order; a skipped one reports skip and close.
void AdSdk::EndPlay(bool closed, bool skipped) {
    // The play is cleared before the listener is called, so a listener may call Show from its
    // callback. Clearing afterwards would wipe out the play it had just started.
    std::shared_ptr<ShowListener> listener = std::move(play_.listener);
    play_ = Play{};
    HideOverlay();
    if (!listener) return;
    if (!closed) {
        listener->OnVideoError();
        return;
    }
    if (skipped) {
        listener->OnSkippedVideo();
    } else {
        listener->OnVideoComplete();
        listener->OnRewardArrived(true);
    }
    listener->OnAdClose();
}

void AdSdk::Update(float dt) {
    if (play_.active) {
        play_.left -= dt;
        // With playSeconds 5 and skipSeconds 1, a Skip or Error ends once left has fallen to 4,
        // while Close waits for 0.
        float elapsed = playSeconds - play_.left;
        if (play_.outcome == Outcome::Close && play_.left <= 0.0f) {
            EndPlay(true, false);
        } else if (play_.outcome == Outcome::Skip && elapsed >= skipSeconds) {
            EndPlay(true, true);
        } else if (play_.outcome == Outcome::Error && elapsed >= skipSeconds) {
            EndPlay(false, false);
        } else {
            RefreshTimer();
        }
    }
    if (events_.empty()) return;
    // Due calls leave the list before they run: a listener may load or show again, and that is
    // answered in a later frame at the earliest.
    std::vector<std::function<void()>> due;
    for (auto it = events_.begin(); it != events_.end();) {
        // Time does not count in the frame that queued the event. At 0.25 s a frame, a 0.5 s load
        // is answered in the second frame after the call, and a zero delay in the next one.
        if (it->frame < Time::frameCount) it->left -= dt;
        if (it->frame < Time::frameCount && it->left <= 0.0f) {
            due.push_back(std::move(it->fn));
            it = events_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();
}

// The overlay is built on first use, then kept and only hidden between plays. If the build fails,
// the play runs on without it and the next show tries again.
void AdSdk::ShowOverlay() {
    if (!overlay_) {
        GameObject* o = Layouts::Build(OverlayTree(), nullptr);
        if (!o) return;
        DontDestroyOnLoad(o);
        if (auto* c = o->GetComponent<Canvas>()) c->sortingOrder = kOverlaySortingOrder;
        // Attached only when the overlay is built; doing it on each show would pile up listeners
        // on the button.
        if (GameObject* b = o->Find("ButtonClose"))
            if (auto* button = b->GetComponent<Button>())
                button->onClick.AddListener([this] { SkipPlaying(); });
        overlay_.Reset(o);
        GameObject* t = o->Find("Timer");
        timer_.Reset(t ? t->GetComponent<Text>() : nullptr);
    }
    overlay_->SetActive(true);
    RefreshTimer();
}

void AdSdk::HideOverlay() {
    if (overlay_) overlay_->SetActive(false);
}

void AdSdk::RefreshTimer() {
    if (!timer_) return;
    // Rounds up, so 4.2 seconds left shows "5s", and a negative rest shows "0s".
    int left = static_cast<int>(std::ceil(play_.left > 0.0f ? play_.left : 0.0f));
    std::string text = std::to_string(left) + "s";
    // Assigned only on a change, about once a second rather than each frame.
    if (timer_->text != text) timer_->text = text;
}

// Queued answers and a running play are dropped without telling their listeners. The overlay is
// destroyed as well, so the next show builds a new one.
void AdSdk::Reset() {
    config_ = Config{};
    lastSlot_ = Slot{};
    initialized_ = false;
    started_ = false;
    defaultOutcome_ = Outcome::Close;
    scripted_.clear();
    events_.clear();
    play_ = Play{};
    if (GameObject* o = overlay_.get()) Engine::Get().Destroy(o);
    overlay_.Reset();
    timer_.Reset();
    loadsStarted_ = 0;
    showsStarted_ = 0;
    disposedCount_ = 0;
    loadSeconds = 0.5f;
    playSeconds = 5.0f;
    skipSeconds = 1.0f;
}

}  // namespace platform
