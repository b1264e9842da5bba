// Request parsing and reply bodies of the two endpoints (see the header).
#include "Handlers.h"

#include <nlohmann/json.hpp>

namespace {

constexpr size_t kMaxOpenIdBytes = 128;
constexpr size_t kMaxCodeBytes = 64;
constexpr size_t kMaxInfoBytes = 32;  // t and e: sent by the game, never used

// Replies that the game shows as an unknown error.
const char* const kBadRequest = "submit_check_bad_request";
const char* const kFailed = "submit_check_failed";

std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A malformed escape is kept as it stands.
std::string Decode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A parameter that is present, at most maxBytes long and plain text.
bool Param(const Query& q, const char* key, size_t maxBytes, bool required, std::string& out) {
    const std::string* v = FindParam(q, key);
    if (!v) return !required;
    out = *v;
    if (out.size() > maxBytes) return false;
    if (required && out.empty()) return false;
    return CodeStore::IsPlainText(out);
}

}  // namespace

Query ParseQuery(std::string_view query) {
    Query q;
    while (!query.empty()) {
        size_t amp = query.find('&');
        std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        size_t eq = part.find('=');
        if (eq == std::string_view::npos)
            q.emplace_back(Decode(part), "");
        else
            q.emplace_back(Decode(part.substr(0, eq)), Decode(part.substr(eq + 1)));
    }
    return q;
}

const std::string* FindParam(const Query& q, std::string_view key) {
    for (const auto& [k, v] : q)
        if (k == key) return &v;
    return nullptr;
}

namespace Handlers {

std::string CheckAntiBody(const CheckAntiSettings& s, int64_t now) {
    nlohmann::ordered_json j;
    j["FlagAndroid"] = s.FlagAndroid;
    j["VersionAndroid"] = s.VersionAndroid;
    j["VersionAntiAndroid"] = s.VersionAntiAndroid;
    j["UrlAndroid"] = s.UrlAndroid;
    j["FlagIos"] = s.FlagIos;
    j["VersionIos"] = s.VersionIos;
    j["VersionAntiIos"] = s.VersionAntiIos;
    j["UrlIos"] = s.UrlIos;
    j["SignInUrl"] = s.SignInUrl;
    j["Times"] = now;
    return Dump(j);
}

std::string SubmitCheckBody(const std::string& ret, const GiftCode* reward) {
    nlohmann::ordered_json j;
    j["ret"] = ret;
    j["type"] = reward ? reward->type : "";
    j["id"] = reward ? std::to_string(reward->id) : "";
    j["value"] = reward ? reward->value : "";
    return Dump(j);
}

Reply CheckAnti(const CheckAntiSettings& s, int64_t now) { return {200, CheckAntiBody(s, now)}; }

std::variant<Reply, RedeemRequest> ParseSubmitCheck(const Query& q) {
    RedeemRequest r;
    std::string op, clock, ingots;
    // t and e come from the client and are not trusted: only their length is checked.
    bool wellFormed =
        Param(q, "o", 16, true, op) && op == "submit_check" &&
        Param(q, "id", kMaxOpenIdBytes, true, r.openId) && Param(q, "v", kMaxCodeBytes, true, r.code) &&
        Param(q, "t", kMaxInfoBytes, false, clock) && Param(q, "e", kMaxInfoBytes, false, ingots);
    if (!wellFormed) return Reply{200, SubmitCheckBody(kBadRequest, nullptr)};
    return r;
}

Reply SubmitCheckAnswer(RedeemResult result, const GiftCode* reward) {
    const char* ret = kFailed;
    switch (result) {
        case RedeemResult::OK:
            return {200, SubmitCheckBody("OK", reward)};
        case RedeemResult::NoSuchCode:
            ret = "submit_check_not";
            break;
        case RedeemResult::AlreadyRedeemed:
            // With the code's row, so a player whose first answer was lost can still be paid.
            return {200, SubmitCheckBody("submit_check_user_ok", reward)};
        case RedeemResult::Expired:
            ret = "submit_check_user_times";
            break;
        case RedeemResult::Failed:
            ret = kFailed;
            break;
    }
    return {200, SubmitCheckBody(ret, nullptr)};
}

Reply SubmitCheckFailed() { return {200, SubmitCheckBody(kFailed, nullptr)}; }

}  // namespace Handlers
