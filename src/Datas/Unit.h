// The live fighting values of one hero, soldier or monster.
#pragma once

class Unit {
public:
    int id = 0;
    int idx = 0;
    bool flag = false;
    int layerNum = 0;
    double base_atk = 0;
    double base_hp = 0;
    double base_mspeed = 0;
    double base_aspeed = 0;
    double atk = 0;
    double hp = 0;
    double mspeed = 0;
    double aspeed = 0;
    double recovers = 0;
};
