// Unit abbreviations of the number formatter by power of ten (0, 3, ..., 303), and the list of
// Chinese myriad-based number words (no caller reads it).
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

struct NumbaerInfo {
    std::string abb;       // shown after a number: "K", "M", ...
    std::string fullName;  // English name
    std::string value;     // the power as "10" with superscript digits
};

class NumberSystemConfig {
public:
    void Init();

    // The row of a power of ten; nullptr when there is none.
    const NumbaerInfo* GetNumberInfo(int idx) const;
    void InitNumber(int idx, const std::string& a, const std::string& a1, const std::string& a2);
    void InitNumberSystem(const std::string& cn, const std::string& tw, const std::string& en);
    // Variant 0 of word entry idx; "" out of range.
    std::string GetNumberSystem(int idx) const;

    tsl::ordered_map<int, NumbaerInfo> m_NumbaerInfos;
    std::vector<std::vector<std::string>> m_NumberSystem;
};
