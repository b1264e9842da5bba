// The ten training camps (placeholder until the camps land).
#pragma once

class TCManager {
public:
    TCManager() = default;
};
