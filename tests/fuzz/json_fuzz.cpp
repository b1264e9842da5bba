// libFuzzer target for the JSON record reader: any bytes either read as a record or as null,
// never crash; a record that reads writes a text that reads again, and the text settles.
// Run it with scripts/fuzz-json (tests/fuzz/README.md); its seed corpus is tests/fuzz/corpus.
#include <tsl/ordered_map.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Datas/CheckAntiInfo.h"
#include "Datas/Enums.h"
#include "platform/json/Json.h"

namespace {

struct FuzzInner {
    int a = 0;
    std::string b;
    std::vector<double> d;
    template <class V>
    static void JsonMembers(V& v) {
        v("a", &FuzzInner::a);
        v("b", &FuzzInner::b);
        v("d", &FuzzInner::d);
    }
};

struct FuzzRecord {
    int64_t l = 0;
    float f = 0;
    bool b = false;
    RewardType e = RewardType::E;
    std::vector<FuzzInner> v{FuzzInner{}, FuzzInner{}};
    tsl::ordered_map<std::string, int> sm;
    tsl::ordered_map<ADType, FuzzInner> em;
    tsl::ordered_map<int, std::vector<int>> im;
    std::optional<FuzzInner> opt;
    std::unique_ptr<FuzzInner> ptr;
    template <class V>
    static void JsonMembers(V& v) {
        v("l", &FuzzRecord::l);
        v("f", &FuzzRecord::f);
        v("b", &FuzzRecord::b);
        v("e", &FuzzRecord::e);
        v("v", &FuzzRecord::v);
        v("sm", &FuzzRecord::sm);
        v("em", &FuzzRecord::em);
        v("im", &FuzzRecord::im);
        v("opt", &FuzzRecord::opt);
        v("ptr", &FuzzRecord::ptr);
    }
};

// The one-line form deletes every space, keys included: text keys that differ only by spaces
// cannot be told apart in it. No saved or received record has text keys; the fuzz record does.
bool SpaceInKey(const FuzzRecord& r) {
    for (const auto& [key, value] : r.sm)
        if (key.find(' ') != std::string::npos) return true;
    return false;
}
bool SpaceInKey(const CheckAntiInfo&) { return false; }

template <class T>
void Check(std::string_view text) {
    auto first = platform::json::FromJson<T>(text);
    if (!first || SpaceInKey(*first)) return;
    std::string written = *platform::json::ToJson(*first);
    auto second = platform::json::FromJson<T>(written);
    if (!second) std::abort();  // what was written must read back
    std::string again = *platform::json::ToJson(*second);
    auto third = platform::json::FromJson<T>(again);
    if (!third || *platform::json::ToJson(*third) != again) std::abort();  // and settle
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<FuzzRecord>(text);
    Check<CheckAntiInfo>(text);  // the start-up reply, as the server sends it
    return 0;
}
