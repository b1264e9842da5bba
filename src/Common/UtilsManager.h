// The device identifier, made once and kept in the preferences store.
#pragma once

#include <string>

class UtilsManager {
public:
    UtilsManager() = delete;

    static constexpr const char* kGuidKey = "VQGUID";

    // "Android_" + 32 lower-case hexadecimal digits of a random GUID, kept under "VQGUID".
    static std::string GetGUID();
};
