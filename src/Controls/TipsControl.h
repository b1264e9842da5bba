// Alerts, toasts and dialogs of the alert layer (placeholder: alerts are recorded, not drawn).
#pragma once

#include <string>
#include <vector>

class TipsControl {
public:
    // A short alert with the alert sound, shown for the time given.
    static void ShowAlartText(const std::string& text, float seconds);
    static void ShowNewMap();
    static void ShowOfflineRewards();

    // What was asked for, newest last (until the alert layer draws them).
    static inline std::vector<std::string> s_Alerts;
};
