// Blocks repeated clicks on a named action for a number of cool-down ticks.
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class ButtonInfo {
public:
    int timer = 0;  // cool-down ticks left
};

class ClickDelayManager {
public:
    tsl::ordered_map<std::string, ButtonInfo> m_Dic;
    std::vector<std::string> m_OtherStus;

    // True (blocked, with the alert) while the key cools down; else starts its cool-down.
    bool Check(const std::string& key, int ticks);
    void Add(const std::string& key, int ticks);
    // One cool-down tick.
    void Update();
};
