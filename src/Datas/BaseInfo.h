// Base of the named table rows: an id and a name and description in language variants.
#pragma once

#include <string>
#include <vector>

class BaseInfo {
public:
    int id = 0;
    std::vector<std::string> name;
    std::vector<std::string> desc;  // empty when the row has no description

    void InitName(const std::string& str);
    void InitDesc(const std::string& str);
    std::string GetName() const;
    std::string GetDesc() const;
};
