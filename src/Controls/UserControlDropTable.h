// Which chest item a layer holds, by the number of new worlds started. Read by
// UserControl::GetDropItem; layers not listed here hold nothing.
#pragma once

#include <climits>

namespace droptable {

enum class Kind {
    Item,   // always item
    Split,  // item when an integer draw in [0, 100) is below chance, else item2
    Open,   // an item drawn from the chest pool for the layer
};

struct Row {
    int minWorlds, maxWorlds;
    int layer;
    Kind kind;
    int item = 0;
    int item2 = 0;
    int chance = 0;
};

inline constexpr Row kRows[] = {
    {0, 0, 20, Kind::Item, 7010004},        {0, 0, 50, Kind::Item, 7010004},
    {0, 0, 70, Kind::Item, 7010001},        {1, 1, 20, Kind::Item, 7010046},
    {1, 1, 40, Kind::Item, 7010004},        {1, 1, 70, Kind::Item, 7010004},
    {2, INT_MAX, 70, Kind::Item, 7010001},  {2, INT_MAX, 350, Kind::Item, 7010005},
    {2, INT_MAX, 550, Kind::Item, 7010005}, {2, INT_MAX, 450, Kind::Split, 7010002, 7010005, 40},
    {2, INT_MAX, 750, Kind::Item, 7010006}, {2, INT_MAX, 850, Kind::Split, 7010003, 7010006, 40},
    {2, INT_MAX, 50, Kind::Open},           {2, INT_MAX, 100, Kind::Open},
    {2, INT_MAX, 120, Kind::Open},          {2, INT_MAX, 150, Kind::Open},
    {2, INT_MAX, 170, Kind::Open},          {2, INT_MAX, 200, Kind::Open},
};

// From the third world on, deeper layers not listed above: every multiple of 50 opens a pool
// draw; every other multiple of 10 does when (layer / divisor + offset) x EP24 is at least a
// float draw in [0, 100].
struct Band {
    int from, to;
    double divisor, offset;
};

inline constexpr int kBandMinWorlds = 2;
inline constexpr Band kBands[] = {
    {201, 300, 38, 12},
    {301, 700, 95, 17.6},
    {701, INT_MAX, 190, 26.3},
};

}  // namespace droptable
