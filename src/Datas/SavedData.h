// The save record (placeholder members until the save issue lands; names and types as saved).
#pragma once

class SavedData {
public:
    int MaxLayer = 0;
};
