// The 2832 rows of the tower, made by the table's rule: a base row per layer grows by a fixed
// factor per layer, the rows above it are the written base times fixed factors, and every value
// is handed to InitDungeonLevel as the decimal text the table writes. Monster ids of layers 51 to
// 1400 step through the pools of their hundred (our draw), pinned where the design names them.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Configs/DungeonConfig.h"

namespace {

constexpr int kLastRuleLayer = 1400;

// Layers 1 to 50 as designed: ids strongest first, base attack and coins (hit points of the
// first ten; from 11 on they follow the rule).
struct FirstLayer {
    std::vector<int> ids;
    int64_t hp;
    int64_t atk;
    int64_t coin;
};

const FirstLayer kFirstLayers[50] = {
    {{3010028}, 10, 2, 3},
    {{3010029}, 40, 8, 15},
    {{3010030}, 120, 25, 25},
    {{3010031}, 200, 40, 32},
    {{3010029, 3010028}, 500, 86, 40},
    {{3010032}, 600, 110, 65},
    {{3010028}, 700, 130, 86},
    {{3010033}, 900, 158, 118},
    {{3010030, 3010029}, 1200, 196, 160},
    {{3010030, 3010029, 3010028}, 2600, 429, 286},
    {{3010031}, 0, 442, 317},
    {{3010032}, 0, 524, 352},
    {{3010033}, 0, 612, 391},
    {{3010028}, 0, 719, 434},
    {{3010033, 3010032, 3010028}, 0, 1191, 646},
    {{3010001}, 0, 1298, 737},
    {{3010031}, 0, 1473, 818},
    {{3010002}, 0, 1638, 908},
    {{3010033, 3010029}, 0, 1942, 1008},
    {{3010033, 3010032, 3010031}, 0, 3746, 1919},
    {{3010001}, 0, 3636, 2130},
    {{3010002}, 0, 3623, 2365},
    {{3010003}, 0, 3921, 2625},
    {{3010031}, 0, 4536, 2914},
    {{3010003, 3010002, 3010032, 3010028}, 0, 6309, 4410},
    {{3010004}, 0, 5658, 4896},
    {{3010001}, 0, 5878, 5435},
    {{3010005}, 0, 6784, 6032},
    {{3010032, 3010030}, 0, 7088, 6696},
    {{3010003, 3010002, 3010001}, 0, 13042, 12696},
    {{3010004}, 0, 12356, 14093},
    {{3010005}, 0, 13149, 15643},
    {{3010033}, 0, 13894, 17364},
    {{3010001}, 0, 14568, 19274},
    {{3010005, 3010001, 3010031}, 0, 22445, 29798},
    {{3010034}, 0, 23451, 33075},
    {{3010004}, 0, 25806, 36714},
    {{3010035}, 0, 29736, 40752},
    {{3010004, 3010029}, 0, 33243, 45235},
    {{3010005, 3010004, 3010003}, 0, 62921, 84007},
    {{3010034}, 0, 64525, 93247},
    {{3010035}, 0, 73340, 103505},
    {{3010036}, 0, 85647, 114890},
    {{3010037}, 0, 99411, 127528},
    {{3010035, 3010034, 3010004}, 0, 145854, 183180},
    {{3010036}, 0, 158848, 203330},
    {{3010036, 3010031}, 0, 182995, 225697},
    {{3010037, 3010001}, 0, 210819, 250523},
    {{3010035, 3010034, 3010002}, 0, 247416, 278081},
    {{3010037, 3010036, 3010005, 3010004}, 0, 577691, 553086},
};

// Rows per layer: layers 1 to 100 by ten-layer groups, from 101 on a 50-layer pattern.
const int kRows100[100] = {
    1, 1, 1, 1, 2, 1, 1, 1, 2, 3, 1, 1, 1, 1, 3, 1, 1, 1, 2, 3, 1, 1, 1, 1, 4, 1, 1, 1, 2, 3,
    1, 1, 1, 1, 3, 1, 1, 1, 2, 3, 1, 1, 1, 1, 3, 1, 2, 2, 3, 4, 1, 1, 2, 2, 3, 1, 1, 2, 3, 3,
    1, 1, 2, 2, 3, 1, 1, 2, 3, 3, 1, 1, 2, 2, 3, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 1, 1, 2, 3, 3,
    1, 1, 2, 2, 3, 2, 2, 3, 3, 4,
};
const int kRows50[50] = {
    1, 1, 2, 2, 3, 1, 1, 2, 3, 3, 1, 1, 2, 2, 3, 1, 1, 2, 3, 3, 1, 1, 2, 2, 4,
    1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 1, 1, 2, 3, 3, 1, 1, 2, 2, 3, 2, 2, 3, 3, 5,
};

int RowsOfLayer(int layer) {
    if (layer <= 100) return kRows100[layer - 1];
    return kRows50[(layer - 1) % 50];
}

// Monster pools: layers 51 to 99, and the first (1..50) and second (51..99) half of each later
// hundred.
const std::vector<int> kPool51 = {3010001, 3010002, 3010003, 3010004, 3010005, 3010006,
                                  3010007, 3010008, 3010013, 3010014, 3010015, 3010023,
                                  3010024, 3010025, 3010026, 3010027, 3010028, 3010030,
                                  3010033, 3010034, 3010035, 3010036, 3010037};
const std::vector<int> kPoolFirstHalf = {3010001, 3010002, 3010003, 3010004, 3010005,
                                         3010028, 3010029, 3010030, 3010031, 3010032,
                                         3010033, 3010034, 3010035, 3010036, 3010037};
const std::vector<int> kPoolSecondHalf = {3010002, 3010003, 3010004, 3010005, 3010006, 3010007,
                                          3010008, 3010013, 3010014, 3010015, 3010023, 3010024,
                                          3010025, 3010026, 3010027, 3010028, 3010030, 3010033,
                                          3010034, 3010035, 3010036};

// Layers whose ids are fixed: the leaders of the hundreds and a few named rows.
struct PinnedLayer {
    int layer;
    std::vector<int> ids;
};
const PinnedLayer kPinned[] = {
    {51, {3010025}},
    {100, {3010018, 3010027, 3010037, 3010028}},
    {101, {3010028}},
    {150, {3010037, 3010035, 3010031, 3010029, 3010004}},
    {200, {3010017, 3010026, 3010035, 3010030, 3010032}},
    {300, {3010022, 3010014, 3010024, 3010005, 3010031}},
    {400, {3010016, 3010027, 3010007, 3010034, 3010029}},
    {500, {3010019, 3010013, 3010025, 3010036, 3010032}},
    {600, {3010020, 3010008, 3010023, 3010035, 3010030}},
    {700, {3010017, 3010022, 3010015, 3010026, 3010033}},
    {800, {3010019, 3010016, 3010006, 3010024, 3010028}},
    {900, {3010020, 3010018, 3010014, 3010034, 3010031}},
    {1000, {3010016, 3010017, 3010025, 3010005, 3010004}},
    {1100, {3010018, 3010013, 3010023, 3010037, 3010029}},
    {1200, {3010017, 3010027, 3010008, 3010034, 3010033}},
    {1300, {3010036, 3010015, 3010024, 3010005, 3010030}},
    {1400, {3010016, 3010015, 3010004, 3010003, 3010002}},
};

const std::vector<int>* PinnedIds(int layer) {
    for (const PinnedLayer& p : kPinned)
        if (p.layer == layer) return &p.ids;
    return nullptr;
}

// Ids of a layer of 51..99 or 101..199: a start that moves 11 places a layer, then every fourth
// monster of the pool (4 and 11 are coprime with every pool size, so a layer's ids differ and
// every start occurs).
std::vector<int> DrawIds(int layer, int count) {
    if (const auto* pinned = PinnedIds(layer)) return *pinned;
    const int half = layer % 100;
    const std::vector<int>& pool =
        layer < 100 ? kPool51 : (half <= 50 ? kPoolFirstHalf : kPoolSecondHalf);
    const int n = static_cast<int>(pool.size());
    std::vector<int> ids;
    for (int r = 0; r < count; ++r) ids.push_back(pool[(layer * 11 + r * 4) % n]);
    return ids;
}

std::vector<int> IdsOfLayer(int layer, int count) {
    if (layer <= 50) return kFirstLayers[layer - 1].ids;
    if (layer <= 200 || layer % 100 == 0) return DrawIds(layer, count);
    // Later hundreds repeat 101..199; from 1001 on the tall zombie and zombie 3010037 take
    // the places of zombies 3010035 and 3010036.
    std::vector<int> ids = DrawIds(101 + (layer - 101) % 100, count);
    if (layer > 1000) {
        const bool firstHalf = layer % 100 <= 50;
        for (int& id : ids) {
            if (firstHalf && id == 3010036) id = 3010022;
            if (!firstHalf && id == 3010035) id = 3010022;
            if (!firstHalf && id == 3010036) id = 3010037;
        }
    }
    return ids;
}

// A written value: digits x 10^exp10, exactly as the table text reads.
struct Written {
    int64_t digits;
    int exp10;
};

std::string DigitsText(int64_t v) { return std::to_string(v); }

// "d.dddE+x" with trailing zeros of the mantissa dropped.
std::string SciText(Written w) {
    std::string d = DigitsText(w.digits);
    int exponent = w.exp10 + static_cast<int>(d.size()) - 1;
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    std::string out(1, d[0]);
    if (d.size() > 1) out += "." + d.substr(1);
    return out + "E+" + std::to_string(exponent);
}

// Rounds digits to n significant digits, halves up.
Written RoundSig(Written w, int n) {
    int nd = static_cast<int>(DigitsText(w.digits).size());
    if (nd <= n) return w;
    int64_t q = 1;
    for (int i = 0; i < nd - n; ++i) q *= 10;
    int64_t r = w.digits % q;
    w.digits /= q;
    if (2 * r >= q) ++w.digits;
    w.exp10 += nd - n;
    return w;
}

// A base value as the table writes it: whole part below 1e11, else four significant digits.
// Returns the text and the written value that the other rows multiply.
std::string WriteBase(double x, int bump, Written& written) {
    if (x < 1e11) {
        written = {static_cast<int64_t>(std::floor(x)), 0};
        return DigitsText(written.digits);
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 3);
    std::string s(buf, res.ptr);  // "2.571e+12"
    int64_t digits = (s[0] - '0') * 1000 + (s[2] - '0') * 100 + (s[3] - '0') * 10 + (s[4] - '0');
    int exponent = std::stoi(s.substr(6));
    written = {digits + bump, exponent - 3};
    return SciText(written);
}

// Base written value times percent / 100. Below 1e11 the whole part (in layers 104 to 109 the
// full value with its decimals); above, four significant digits, from layer 901 on the full
// product (six digits at most).
std::string WriteRow(Written base, int percent, int layer) {
    Written p{base.digits * percent, base.exp10 - 2};
    if (base.exp10 == 0 && p.digits < 100000000000LL * 100) {
        int64_t whole = p.digits / 100, cents = p.digits % 100;
        std::string out = DigitsText(whole);
        if (layer >= 104 && layer <= 109 && cents != 0) {
            out += "." + std::string(1, static_cast<char>('0' + cents / 10));
            if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
        }
        return out;
    }
    return SciText(RoundSig(p, layer > 900 ? 6 : 4));
}

// Factor of the base rows from one layer to the next.
double Growth(int layer, double ten, double five, double other) {
    if (layer % 10 == 0) return ten;
    if (layer % 5 == 0) return five;
    return other;
}

// Hit points written one unit higher in their fourth digit than the rule gives.
int HpBump(int layer) { return layer == 181 || layer == 337 || layer == 831 ? 1 : 0; }

const int kHpPercent[5] = {100, 102, 106, 110, 138};
const int kCoinPercent[5] = {100, 110, 124, 138, 152};

}  // namespace

void DungeonConfig::Init() {
    m_DungeonInfo.clear();
    // Exact products, never fed back from the written values.
    double hp = static_cast<double>(kFirstLayers[9].hp);
    double atk = static_cast<double>(kFirstLayers[49].atk);
    double coin = static_cast<double>(kFirstLayers[49].coin);
    for (int layer = 1; layer <= kLastRuleLayer; ++layer) {
        if (layer > 10) hp *= Growth(layer, 2.1147, 1.46015, 1.15805);
        if (layer > 50) {
            atk *= Growth(layer, 2.1, 1.45, 1.15);
            coin *= Growth(layer, 2.258, 1.5, 1.11);
        }
        Written wHp, wAtk, wCoin;
        const FirstLayer* first = layer <= 50 ? &kFirstLayers[layer - 1] : nullptr;
        std::string tHp = first && layer <= 10 ? WriteBase(static_cast<double>(first->hp), 0, wHp)
                                               : WriteBase(hp, HpBump(layer), wHp);
        std::string tAtk = WriteBase(first ? static_cast<double>(first->atk) : atk, 0, wAtk);
        std::string tCoin = WriteBase(first ? static_cast<double>(first->coin) : coin, 0, wCoin);

        const int count = RowsOfLayer(layer);
        const std::vector<int> ids = IdsOfLayer(layer, count);
        for (int r = 0; r < count; ++r) {
            const int d = count - 1 - r;  // places above the base row
            if (d == 0) {
                InitDungeonLevel(layer, ids[r], tHp, tAtk, tCoin);
            } else {
                InitDungeonLevel(layer, ids[r], WriteRow(wHp, kHpPercent[d], layer),
                                 WriteRow(wAtk, kHpPercent[d], layer),
                                 WriteRow(wCoin, kCoinPercent[d], layer));
            }
        }
    }
    // The end wall: not derived from the rule.
    InitDungeonLevel(1401, 3010028, "2.191E+299", "3.978E+299", "1.647E+1");
}
