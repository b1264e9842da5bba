#include "Common/UtilsManager.h"

#include <cstdint>
#include <random>

#include "platform/services/Preferences.h"

// A version-4 random GUID in its 32-digit form, from the system's entropy source (not the
// game's seedable generator: every device must differ).
static std::string NewGuidDigits() {
    std::random_device rd;
    uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t v = rd();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static const char hex[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += hex[b >> 4];
        s += hex[b & 15];
    }
    return s;
}

std::string UtilsManager::GetGUID() {
    auto& prefs = platform::Preferences::Get();
    std::string id = prefs.GetString(kGuidKey, "");
    if (!id.empty()) return id;
    id = "Android_" + NewGuidDigits();
    prefs.SetString(kGuidKey, id);
    return id;
}
