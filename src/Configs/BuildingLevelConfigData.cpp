// The 787 building level rows. Values follow each building's rule; prices are either the listed
// numbers or a growth rule evaluated exactly in decimal and rounded half up to a few significant
// digits, then handed to InitBuildingLevel as decimal texts like the listed ones.
#include <cstdint>
#include <string>
#include <vector>

#include "Configs/BuildingLevelConfig.h"

namespace {

// An exact decimal mantissa x 10^exp10, for the price rules (products of up to 200 factors).
class Decimal {
public:
    Decimal(uint64_t mantissa, int exp10) : exp10_(exp10) {
        do {
            limbs_.push_back(static_cast<uint32_t>(mantissa % kBase));
            mantissa /= kBase;
        } while (mantissa > 0);
    }

    // Multiplies by m (m below 2^32) and then by 10^shift.
    Decimal& Mul(uint64_t m, int shift = 0) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            uint64_t p = limb * m + carry;
            limb = static_cast<uint32_t>(p % kBase);
            carry = p / kBase;
        }
        while (carry > 0) {
            limbs_.push_back(static_cast<uint32_t>(carry % kBase));
            carry /= kBase;
        }
        exp10_ += shift;
        return *this;
    }

    // Rounded half up to n significant digits, as a decimal text: a plain integer below 1e21,
    // else "d.dddE+x".
    std::string RoundText(int n) const {
        std::string d = Digits();
        int exp = exp10_;
        if (static_cast<int>(d.size()) > n) {
            bool up = d[n] >= '5';
            exp += static_cast<int>(d.size()) - n;
            d.resize(n);
            if (up) {
                int i = n - 1;
                while (i >= 0 && d[i] == '9') d[i--] = '0';
                if (i < 0) {
                    d.insert(d.begin(), '1');
                    d.pop_back();
                    ++exp;
                } else {
                    ++d[i];
                }
            }
        }
        while (d.size() > 1 && d.back() == '0') {
            d.pop_back();
            ++exp;
        }
        const int top = exp + static_cast<int>(d.size()) - 1;  // power of ten of the first digit
        if (exp >= 0 && top < 21) return d + std::string(exp, '0');
        std::string out = d.substr(0, 1);
        if (d.size() > 1) out += "." + d.substr(1);
        out += top < 0 ? "E-" : "E+";
        out += std::to_string(top < 0 ? -top : top);
        return out;
    }

private:
    static constexpr uint64_t kBase = 1000000000;
    std::vector<uint32_t> limbs_;  // base 1e9, least significant first
    int exp10_ = 0;

    std::string Digits() const {
        std::string s = std::to_string(limbs_.back());
        for (size_t i = limbs_.size() - 1; i-- > 0;) {
            std::string part = std::to_string(limbs_[i]);
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }
};

// units / 10^decimals as a short decimal text ("4.2", "0.01", "25").
std::string Fixed(int units, int decimals) {
    std::string s = std::to_string(units);
    if (decimals == 0) return s;
    if (static_cast<int>(s.size()) <= decimals) s.insert(0, decimals + 1 - s.size(), '0');
    std::string head = s.substr(0, s.size() - decimals);
    std::string tail = s.substr(s.size() - decimals);
    while (!tail.empty() && tail.back() == '0') tail.pop_back();
    return tail.empty() ? head : head + "." + tail;
}

// Prices as listed, level 1 first.
const std::vector<std::string> kCoin2010001 = {"1000",
                                               "29210",
                                               "350400",
                                               "4120000",
                                               "53590000",
                                               "770900000",
                                               "12250000000",
                                               "214700000000",
                                               "4139000000000",
                                               "87610000000000",
                                               "2030000000000000",
                                               "51410000000000000",
                                               "1418000000000000000",
                                               "42500000000000000000",
                                               "1.381E+21",
                                               "4.853E+22",
                                               "1.84E+24",
                                               "7.508E+25",
                                               "3.291E+27",
                                               "1.547E+29",
                                               "7.775E+30",
                                               "4.173E+32",
                                               "2.388E+34"};
const std::vector<std::string> kCoin2010003 = {"500000", "575600", "2692000", "61960000"};
const std::vector<std::string> kCoin2010006 = {"80000",         "632000",         "13880000",
                                               "331800000",     "7963000000",     "191103000000",
                                               "4586000000000", "110100000000000"};
const std::vector<std::string> kCoin2020001 = {
    "20000",        "82000",          "1034000",          "29290000",           "1518000000",
    "128000000000", "16060000000000", "2812000000000000", "654800000000000000", "195300000000000000000",
    "7.256E+22",    "3.282E+25",      "1.774E+28",        "1.129E+31",          "8.354E+33",
    "7.105E+36",    "6.882E+39",      "7.531E+42",        "9.242E+45",          "1.264E+49"};
const std::vector<std::string> kCoin2020004 = {"600000000",
                                               "8450000000",
                                               "137200000000",
                                               "2531000000000",
                                               "52430000000000",
                                               "1206000000000000",
                                               "30500000000000000",
                                               "849200000000000000",
                                               "25600000000000000000",
                                               "834000000000000000000",
                                               "2.922E+22",
                                               "1.095E+24",
                                               "4.382E+25",
                                               "1.862E+27",
                                               "8.386E+28",
                                               "3.988E+30"};
const std::vector<std::string> kCoin2020005 = {
    "400000000000",      "4324000000000",       "70250000000000",        "1761000000000000",
    "66910000000000000", "3711000000000000000", "287500000000000000000", "3.015E+22"};

// Adds levels 0..count of a building whose prices are listed.
void AddListed(BuildingLevelConfig& t, int id, const std::vector<std::string>& coins, size_t count,
               std::string (*val)(int)) {
    t.InitBuildingLevel(id, 0, val(0), "0");
    for (size_t L = 1; L <= count; ++L)
        t.InitBuildingLevel(id, static_cast<int>(L), val(static_cast<int>(L)), coins[L - 1]);
}

std::string Val2010001(int L) { return std::to_string(5 + 2 * L); }
std::string Val2010008(int L) { return std::to_string(10 + 2 * L); }
std::string Val2010003(int L) {
    if (L == 0) return "0";
    if (L == 30) return "7.49999999999999";
    if (L <= 5) return Fixed(15 + 5 * L, 1);
    if (L <= 15) return Fixed(40 + 2 * (L - 5), 1);
    return Fixed(60 + (L - 15), 1);
}
std::string Val2010004(int L) { return Fixed(L, 2); }
std::string Val2010005(int L) {
    if (L <= 3) return std::to_string(2 * L);
    if (L <= 7) return std::to_string(L + 3);
    if (L <= 27) return Fixed(100 + 5 * (L - 7), 1);
    return Fixed(200 + 2 * (L - 27), 1);
}
std::string Val2010006(int L) { return std::to_string(10 * L); }
std::string Val2010007(int L) {
    if (L == 0) return "0";
    if (L >= 81 && L <= 98) return std::to_string(L + 1) + ".0000000000001";
    return std::to_string(L + 1);
}
std::string Val2020001(int L) { return L == 0 ? "0" : std::to_string(50 + 10 * (L - 1)); }
std::string Val2020002(int L) {
    if (L == 0) return "0";
    return L == 9 ? "52" : std::to_string(30 + 3 * (L - 1));
}
std::string Val2020003(int L) { return L == 0 ? "0" : std::to_string(100 + 10 * (L - 1)); }
std::string Val2020004(int L) {
    if (L == 0) return "0";
    return L <= 11 ? std::to_string(40 + 3 * (L - 1)) : std::to_string(70 + 2 * (L - 11));
}
std::string Val2020005(int L) { return L == 0 ? "0" : std::to_string(100 + (L - 1)); }

}  // namespace

void BuildingLevelConfig::Init() {
    // 2010001: levels 0..23, prices listed.
    AddListed(*this, 2010001, kCoin2010001, 23, Val2010001);

    // 2010008: levels 0..45, 1500 x 5^L written with 15 significant digits (level 0 included).
    {
        Decimal p(1500, 0);
        InitBuildingLevel(2010008, 0, Val2010008(0), "1500");
        for (int L = 1; L <= 45; ++L) InitBuildingLevel(2010008, L, Val2010008(L), p.Mul(5).RoundText(15));
    }

    // 2010003: levels 0..30; listed up to 4, then 1.721E+9 x 28^(L-5) to 4 digits.
    {
        InitBuildingLevel(2010003, 0, Val2010003(0), "0");
        for (int L = 1; L <= 4; ++L) InitBuildingLevel(2010003, L, Val2010003(L), kCoin2010003[L - 1]);
        Decimal p(1721, 6);
        for (int L = 5; L <= 30; ++L) {
            if (L > 5) p.Mul(28);
            InitBuildingLevel(2010003, L, Val2010003(L), p.RoundText(4));
        }
    }

    // 2010004: levels 0..30, 1E+20 x 500^(L-1) to 4 digits.
    {
        InitBuildingLevel(2010004, 0, Val2010004(0), "0");
        Decimal p(1, 20);
        for (int L = 1; L <= 30; ++L) {
            if (L > 1) p.Mul(500);
            InitBuildingLevel(2010004, L, Val2010004(L), p.RoundText(4));
        }
    }

    // 2010005: levels 0..52; 50000 at 1, then 1.8E+6 x 30^(L-2) to 4 digits.
    {
        InitBuildingLevel(2010005, 0, Val2010005(0), "0");
        InitBuildingLevel(2010005, 1, Val2010005(1), "50000");
        Decimal p(18, 5);
        for (int L = 2; L <= 52; ++L) {
            if (L > 2) p.Mul(30);
            InitBuildingLevel(2010005, L, Val2010005(L), p.RoundText(4));
        }
    }

    // 2010006: levels 0..200; listed up to 8. Constructed from 9 on: 1.101E+14 x 24^(L-8) to
    // 4 digits (a factor of 24 on the unrounded price), ending exactly on 1.102E+279 at 200.
    {
        InitBuildingLevel(2010006, 0, Val2010006(0), "0");
        for (int L = 1; L <= 8; ++L) InitBuildingLevel(2010006, L, Val2010006(L), kCoin2010006[L - 1]);
        Decimal p(1101, 11);
        for (int L = 9; L <= 200; ++L) InitBuildingLevel(2010006, L, Val2010006(L), p.Mul(24).RoundText(4));
    }

    // 2010007: levels 0..150, 1.5E+6 x 75^(L-1) to 3 digits.
    {
        InitBuildingLevel(2010007, 0, Val2010007(0), "0");
        Decimal p(15, 5);
        for (int L = 1; L <= 150; ++L) {
            if (L > 1) p.Mul(75);
            InitBuildingLevel(2010007, L, Val2010007(L), p.RoundText(3));
        }
    }

    // 2020001: levels 0..20; 2020002: levels 0..9 at the same prices.
    AddListed(*this, 2020001, kCoin2020001, 20, Val2020001);
    AddListed(*this, 2020002, kCoin2020001, 9, Val2020002);

    // 2020003: levels 0..120; 1E+6 at 1, then 1E+6 x the product over k = 1..L-1 of
    // (4.85 + 2.6k) to 4 digits.
    {
        InitBuildingLevel(2020003, 0, Val2020003(0), "0");
        Decimal p(1, 6);
        for (int L = 1; L <= 120; ++L) {
            if (L > 1) p.Mul(485 + 260 * (L - 1), -2);
            InitBuildingLevel(2020003, L, Val2020003(L), p.RoundText(4));
        }
    }

    // 2020004: levels 0..16, prices listed.
    AddListed(*this, 2020004, kCoin2020004, 16, Val2020004);

    // 2020005: levels 0..80; listed up to 8. Constructed from 9 on: the unrounded price of
    // level L is the one before times 2.36 L^2 - 8 L + 18.22 (137.38 at 9, 14482.22 at 80,
    // continuing the listed factors 10.8 .. 104.9), shown to 4 digits, ending on 4.504E+274.
    {
        InitBuildingLevel(2020005, 0, Val2020005(0), "0");
        for (int L = 1; L <= 8; ++L) InitBuildingLevel(2020005, L, Val2020005(L), kCoin2020005[L - 1]);
        Decimal p(3015, 19);
        for (int L = 9; L <= 80; ++L) {
            const uint64_t f = 236ull * L * L - 800ull * L + 1822;  // hundredths
            InitBuildingLevel(2020005, L, Val2020005(L), p.Mul(f, -2).RoundText(4));
        }
    }
}
