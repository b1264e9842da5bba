// The two endpoints as plain functions of the request target: no sockets, no threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "CodeStore.h"

// What the start-up check reports besides the server time.
struct CheckAntiSettings {
    int FlagAndroid = 0;
    std::string VersionAndroid = "1.0.0";
    std::string VersionAntiAndroid;
    std::string UrlAndroid;
    int FlagIos = 0;
    std::string VersionIos;
    std::string VersionAntiIos;
    std::string UrlIos;
    std::string SignInUrl;
};

struct Reply {
    int status = 200;
    std::string body;  // JSON when status is 200, else empty
};

// The decoded parameters of a query string, in their order ("+" is a space, %XX a byte).
using Query = std::vector<std::pair<std::string, std::string>>;
Query ParseQuery(std::string_view query);
// The first value of key, or nothing.
const std::string* FindParam(const Query& q, std::string_view key);

// A redemption to look up in the store.
struct RedeemRequest {
    std::string openId;
    std::string code;
};

namespace Handlers {

constexpr const char* kCheckAntiPath = "/api/CheckAnti.php";
constexpr const char* kSubmitCheckPath = "/api/SubmitCheck.php";

std::string CheckAntiBody(const CheckAntiSettings& s, int64_t now);
std::string SubmitCheckBody(const std::string& ret, const GiftCode* reward);

// GET /api/CheckAnti.php: the version in "b" changes nothing in the answer.
Reply CheckAnti(const CheckAntiSettings& s, int64_t now);
// GET /api/SubmitCheck.php: a malformed query is answered at once, a well-formed one is a
// redemption for the store.
std::variant<Reply, RedeemRequest> ParseSubmitCheck(const Query& q);
// The answer to a redemption the store has decided; reward is the code's row when known, sent
// with OK and with a repeat by the same player.
Reply SubmitCheckAnswer(RedeemResult result, const GiftCode* reward);
// The answer when the store could not be asked (overloaded or shutting down).
Reply SubmitCheckFailed();

}  // namespace Handlers
