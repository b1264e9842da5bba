#include "Datas/SavedData.h"

#include "platform/engine/Engine.h"

// Filled in with the save issue: construction from the clock, CheckData and Clear.
SavedData::SavedData() { Version = platform::Application::version; }
void SavedData::CheckData() {}
void SavedData::Clear() {}
