// Stand-in for the store SDK: initialisation with the store account, the minor-protection
// compliance check (answered on the main loop a short while after it starts) and the analytics
// user id. The answer codes are scriptable: scripted codes go first; otherwise the first check
// answers the configured code (500 passes, 9002 offers a retry) and later ones pass.
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace platform {

class StoreSdk {
public:
    struct Options {
        std::string clientId;     // secret: never logged
        std::string clientToken;  // secret: never logged
        std::string region = "CN";
        std::string channel;
        std::string language = "zh_Hans";
        std::string gameVersion;
        std::string deviceCert;  // none
        bool overrideBuiltInParams = false;
        bool collectAdvertiserId = true;
        bool autoIapEvents = true;
        bool enableLog = false;
        bool complianceShowSwitchAccount = true;  // the compliance module's option block
        bool complianceAgeRange = false;
    };
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    static constexpr int kCodePassed = 500;
    static constexpr int kCodeRetry = 9002;
    static constexpr int kCodeNotReady = -1;  // a check started before Init or after Exit

    static StoreSdk& Get();

    // False (and not initialised) when the client id or token is empty.
    bool Init(const Options& options);
    void SetComplianceCallback(ComplianceCallback callback);
    // Starts a check for userId; the callback gets its answer answerDelay game seconds later.
    void StartCompliance(const std::string& userId);
    void ExitCompliance();
    void SetAnalyticsUserId(const std::string& userId);

    // Scripting: the first check's answer (from the settings), answers for the next checks in
    // order, and the delay in game seconds before an answer.
    void SetFirstResult(int code) { firstResult_ = code; }
    void ScriptResults(std::deque<int> codes) { scripted_ = std::move(codes); }
    float answerDelay = 0.5f;

    bool initialized() const { return initialized_; }
    const Options& options() const { return options_; }
    const std::string& analyticsUserId() const { return analyticsUserId_; }
    const std::string& lastCheckUserId() const { return lastCheckUserId_; }
    int checksStarted() const { return checksStarted_; }
    int checksPending() const { return static_cast<int>(pending_.size()); }

    // Back to the state before Init (tests).
    void Reset();

private:
    StoreSdk();
    void Update(float dt);
    int NextResult();

    struct Check {
        float left;
        int code;
    };
    Options options_;
    bool initialized_ = false;
    ComplianceCallback callback_;
    std::deque<Check> pending_;
    std::deque<int> scripted_;
    int firstResult_ = kCodePassed;
    int checksStarted_ = 0;
    std::string analyticsUserId_;
    std::string lastCheckUserId_;
};

}  // namespace platform
