// Saved progress of one tutorial step.
#pragma once

#include "Datas/Enums.h"

class TaskData {
public:
    double v = 0;
    InfoState S = InfoState::N;  // B once the step's reward was taken

    template <class V>
    static void JsonMembers(V& vis) {
        vis("v", &TaskData::v);
        vis("S", &TaskData::S);
    }
    bool operator==(const TaskData&) const = default;
};
