// The batch-upgrade multiplier of the hero and building tabs: 1, 10, 100, 1000, MAX and round again.
#pragma once

#include <string>

class GameFun {
public:
    GameFun() = delete;

    static inline int MaxLv = 99999;  // the largest multiplier, labelled MAX

    // The multiplier after hotNum.
    static int Hot(int hotNum);
    // Its label: "MAX", "AI" for -1, else "x" and the number.
    static std::string GetHotNum(int hotNum);
};
