// The store SDK stand-in (see the header).
#include "platform/sdk/StoreSdk.h"

#include "platform/engine/Engine.h"

namespace platform {

namespace {

const char* MessageOf(int code) {
    switch (code) {
        case StoreSdk::kCodePassed:
            return "compliance check passed";
        case StoreSdk::kCodeRetry:
            return "实名认证未完成，请完成认证后重试";
        case StoreSdk::kCodeNotReady:
            return "compliance module not initialised";
        default:
            return "compliance check ended";
    }
}

}  // namespace

StoreSdk& StoreSdk::Get() {
    static StoreSdk sdk;
    return sdk;
}

// The hook captures this, which stays valid because the only instance is the static in Get;
// without the hook no check would be answered.
StoreSdk::StoreSdk() {
    Engine::Get().AddFrameHook([this](float dt) { Update(dt); });
}

bool StoreSdk::Init(const Options& options) {
    if (options.clientId.empty() || options.clientToken.empty()) return false;
    options_ = options;
    initialized_ = true;
    return true;
}

void StoreSdk::SetComplianceCallback(ComplianceCallback callback) { callback_ = std::move(callback); }

// Fixes the code when the check starts, not when it is answered. A check before Init is not
// counted and takes no scripted code. A scripted answer still counts: with one scripted code and
// firstResult_ 9002, the first check takes the script and the second already passes, so 9002 goes
// unused.
int StoreSdk::NextResult() {
    if (!initialized_) return kCodeNotReady;
    ++checksStarted_;
    if (!scripted_.empty()) {
        int code = scripted_.front();
        scripted_.pop_front();
        return code;
    }
    return checksStarted_ == 1 ? firstResult_ : kCodePassed;
}

void StoreSdk::StartCompliance(const std::string& userId) {
    lastCheckUserId_ = userId;
    pending_.push_back({answerDelay, NextResult()});
}

// Pending checks are dropped without a callback. A check started after this is still queued and
// answered, with kCodeNotReady.
void StoreSdk::ExitCompliance() {
    initialized_ = false;
    pending_.clear();
}

void StoreSdk::SetAnalyticsUserId(const std::string& userId) { analyticsUserId_ = userId; }

void StoreSdk::Update(float dt) {
    if (pending_.empty()) return;
    // All checks age together, but only the front one may leave, so a shorter answerDelay set
    // later cannot overtake an earlier check.
    for (auto& c : pending_) c.left -= dt;
    // Answers leave the queue before the callback runs: it may start a new check, which is
    // answered in a later frame at the earliest.
    for (size_t n = pending_.size(); n > 0 && !pending_.empty() && pending_.front().left <= 0.0f; --n) {
        int code = pending_.front().code;
        pending_.pop_front();
        if (callback_) callback_(code, MessageOf(code));
    }
}

void StoreSdk::Reset() {
    options_ = Options{};
    initialized_ = false;
    callback_ = nullptr;
    pending_.clear();
    scripted_.clear();
    firstResult_ = kCodePassed;
    checksStarted_ = 0;
    answerDelay = 0.5f;
    analyticsUserId_.clear();
    lastCheckUserId_.clear();
}

}  // namespace platform
