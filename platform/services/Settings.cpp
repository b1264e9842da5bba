// Reading settings.json over the built-in defaults (see the header).
#include "platform/services/Settings.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/Files.h"

namespace platform {

namespace {

// Builds Settings from JSON text by starting at the defaults and letting one reader per known key
// overwrite its field. Load reads the file and passes the text to Parse, which looks each key up
// in the Readers table. A reader returns nullptr on success or a fixed reason for refusal, which
// Parse turns into a message in the LoadResult. Load then stores the outcome in the single object
// behind Current, which Get exposes and Set overwrites.
constexpr size_t kMaxFileBytes = 1 << 20;

// Load and Set assign to this object in place, so a reference from Get sees the new values. No
// lock guards it.
Settings& Current() {
    static Settings s;
    return s;
}

// A key for a message: quoted and escaped, cut short.
std::string ShowKey(const std::string& key) {
    // The cut counts bytes and may split a UTF-8 character; the replace handler in dump then
    // substitutes the broken part instead of throwing.
    std::string k = key.size() > 64 ? key.substr(0, 64) + "..." : key;
    return nlohmann::json(k).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

}  // namespace

bool Settings::IsHttpUrl(const std::string& s) {
    size_t start = s.rfind("http://", 0) == 0 ? 7 : s.rfind("https://", 0) == 0 ? 8 : 0;
    if (start == 0 || start >= s.size() || s[start] == '/' || s[start] == ':') return false;
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

namespace {

using Reader = std::function<const char*(const nlohmann::json&, Settings&)>;

// Makes a reader for a plain string field, given as a pointer to member. The type is checked
// before the assignment, so a refused value leaves the default untouched.
Reader Text(std::string Settings::*field) {
    return [field](const nlohmann::json& v, Settings& s) -> const char* {
        if (!v.is_string()) return "must be a string";
        s.*field = v.get<std::string>();
        return nullptr;
    };
}

Reader Link(int index) {
    return [index](const nlohmann::json& v, Settings& s) -> const char* {
        if (!v.is_string()) return "must be a string";
        // The index must lie in 0 to 7, the size of qqUrls; the loop in Readers keeps to that.
        s.qqUrls[index] = v.get<std::string>();
        return nullptr;
    };
}

// Built on the first call and then kept, so Parse can hold pointers to its entries.
const std::vector<std::pair<std::string, Reader>>& Readers() {
    static const std::vector<std::pair<std::string, Reader>> readers = [] {
        std::vector<std::pair<std::string, Reader>> r;
        r.emplace_back("serverUrl", [](const nlohmann::json& v, Settings& s) -> const char* {
            if (!v.is_string() || !Settings::IsHttpUrl(v.get<std::string>()))
                return "must be an http:// or https:// address";
            std::string url = v.get<std::string>();
            while (url.size() > 1 && url.back() == '/') url.pop_back();
            s.serverUrl = url;
            s.serverUrlSet = true;
            return nullptr;
        });
        r.emplace_back("requestTimeLimit", [](const nlohmann::json& v, Settings& s) -> const char* {
            if (!v.is_number()) return "must be a number of seconds";
            double d = v.get<double>();
            if (!std::isfinite(d) || d <= 0 || d > 3600) return "must lie above 0 and at most 3600 seconds";
            s.requestTimeLimit = d;
            return nullptr;
        });
        r.emplace_back("adAppId", Text(&Settings::adAppId));
        r.emplace_back("adSlotId", Text(&Settings::adSlotId));
        r.emplace_back("adMode", Text(&Settings::adMode));
        r.emplace_back("storeClientId", Text(&Settings::storeClientId));
        r.emplace_back("storeClientToken", Text(&Settings::storeClientToken));
        r.emplace_back("storeChannel", Text(&Settings::storeChannel));
        r.emplace_back("complianceResult", [](const nlohmann::json& v, Settings& s) -> const char* {
            if (!v.is_number_integer()) return "must be an integer";
            // The parser stores integers without a minus sign as unsigned. Reading
            // 18446744073709551615 as int64_t would give -1 and pass a signed range test, so such
            // values are compared as unsigned.
            if (v.is_number_unsigned()
                    ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                    : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                       v.get<int64_t>() > std::numeric_limits<int>::max()))
                return "is out of range";
            s.complianceResult = static_cast<int>(v.get<int64_t>());
            return nullptr;
        });
        for (int i = 0; i < 8; ++i) r.emplace_back("QQ_URL_" + std::to_string(i + 1), Link(i));
        r.emplace_back("fontPath", Text(&Settings::fontPath));
        r.emplace_back("resourcesDir", Text(&Settings::resourcesDir));
        return r;
    }();
    return readers;
}

}  // namespace

Settings::LoadResult Settings::Parse(const std::string& text, Settings& out, const std::string& origin) {
    LoadResult result;
    result.fileFound = true;
    // Reset before parsing, so a broken text leaves the caller with defaults and not its earlier
    // values.
    out = Settings{};
    nlohmann::json doc;
    try {
        // The last two arguments turn exceptions on and allow comments in the JSON.
        doc = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's own message quotes the text read, which may hold a secret: give a place only.
        size_t upto = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < upto; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        result.fileBroken = true;
        result.messages.push_back("settings: " + origin + ": not valid JSON at line " + std::to_string(line) +
                                  ", column " + std::to_string(column));
        return result;
    }
    if (!doc.is_object()) {
        result.fileBroken = true;
        result.messages.push_back("settings: " + origin + ": not a JSON object");
        return result;
    }
    for (auto& [key, value] : doc.items()) {
        const Reader* reader = nullptr;
        for (auto& [name, r] : Readers())
            if (name == key) reader = &r;
        if (!reader) {
            result.messages.push_back("settings: " + origin + ": unknown setting " + ShowKey(key) +
                                      " ignored");
            continue;
        }
        if (const char* why = (*reader)(value, out))
            result.messages.push_back("settings: " + origin + ": " + ShowKey(key) + " " + why +
                                      "; the default is kept");
    }
    return result;
}

Settings::LoadResult Settings::Load(const std::string& path) {
    Current() = Settings{};
    std::string error;
    Files::ReadError why = Files::ReadError::None;
    auto text = Files::ReadAll(path, &error, &why);
    // A missing file is no error: the defaults set above stand, and fileFound stays false.
    if (!text && why == Files::ReadError::Missing) return LoadResult{};
    // A text of exactly 1048576 bytes still passes.
    if (!text || text->size() > kMaxFileBytes) {
        LoadResult r;
        r.fileFound = true;
        r.fileBroken = true;
        r.messages.push_back("settings: " + (text ? path + ": larger than 1 MiB" : error));
        return r;
    }
    Settings s;
    LoadResult r = Parse(*text, s, path);
    // When Parse finds the text broken, s holds plain defaults, so this assignment is right in
    // that case too.
    Current() = s;
    return r;
}

const Settings& Settings::Get() { return Current(); }
void Settings::Set(const Settings& s) { Current() = s; }

std::string Settings::DefaultPath() {
    // An empty variable counts as unset. With neither one set, the path is relative to the working
    // directory.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::string(x) + "/vellumgard/settings.json";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.config/vellumgard/settings.json";
    return "settings.json";
}

}  // namespace platform
