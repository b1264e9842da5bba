// Static utilities used everywhere: text variants, number and time formatting, random draws,
// request URLs and the request routine.
#pragma once

#include <string>
#include <vector>

class ToolsManager {
public:
    ToolsManager() = delete;

    // Splits a table text at every backquote, keeping empty parts.
    static std::vector<std::string> SetTextLanguage(const std::string& str);
    // The first variant; "" for an empty list.
    static std::string GetTextLanguage(const std::vector<std::string>& list);

    // Shortest text that reads back as the same double ("R" form), "." as decimal point.
    static std::string DoubleToString(double v);

    // Empties the download folder of the data folder (implemented with the file services).
    static void ClearDownloadCache();
};
