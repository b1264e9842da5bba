// The reward-video script: loads a video for the reward slot and shows the held one with its
// listeners; answers the SDK's replay question.
#pragma once

#include <string>

class AdSdkManager;

class RewardAdController {
public:
    RewardAdController() = delete;

    // Disposes a held video, then loads a new one for the player.
    static void LoadReward(AdSdkManager& manager);
    // Shows the held video; without one only an error is logged.
    static void ShowReward(AdSdkManager& manager);

    struct PlayAgainAnswer {
        bool allow = true;
        std::string rewardName;
        std::string rewardAmount;
    };
    // Another video may follow: remembers the count offered and says yes. A replay grants
    // nothing and its close reports nothing.
    static PlayAgainAnswer OnPlayAgain(int nextPlayAgainCount);
};
