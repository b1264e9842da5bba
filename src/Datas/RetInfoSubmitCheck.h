// The gift-code redemption reply; every member is a JSON string.
#pragma once

#include <string>

class RetInfoSubmitCheck {
public:
    std::string ret;    // "OK" or an error key
    std::string type;   // "Coin", "Item", "GoldenIngot" or "Ruby"
    std::string id;     // an integer in text form
    std::string value;  // the amount, or the item id for "Item"

    template <class V>
    static void JsonMembers(V& v) {
        v("ret", &RetInfoSubmitCheck::ret);
        v("type", &RetInfoSubmitCheck::type);
        v("id", &RetInfoSubmitCheck::id);
        v("value", &RetInfoSubmitCheck::value);
    }
};
