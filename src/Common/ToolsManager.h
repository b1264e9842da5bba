// Static utilities used everywhere: text variants, number and time formatting, random draws,
// request URLs and the request routine. Numbers are formatted by our own code, never by the
// C locale: "." is always the decimal point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Datas/CallBacks.h"
#include "platform/engine/Routine.h"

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

    // One GET of url, then fun(true, body, value) or fun(false, error text, value); a null fun is
    // skipped. Run it on the component that waits for it: it ends with that component.
    static platform::Routine GetRequest(std::string url, CallbackFun fun, int value);
    // Fills a request template: {0} the player's OpenID, {1} value, {2} the server clock,
    // {3} the golden ingots; every inserted value is percent-encoded.
    static std::string GetUrl(const std::string& url, const std::string& value);

    // The display text of every number on screen: two decimals below 1000 (a ".00" tail
    // dropped), then unit abbreviations or 3-digit scientific notation by the player's setting.
    static std::string NumFormat(double num);
    // The same, keeping a ".00" tail.
    static std::string NumFormat2(double num);
    // A duration in seconds as "s", "mm:ss", "hh:mm:ss" or with days.
    static std::string SecondToHour2(double time);
    // Whole days since 1970-01-01 00:00 UTC, truncated toward zero.
    static int GetDay(int64_t timestamp);
    // "" gives an empty list; otherwise every comma-separated piece as an integer (a piece that
    // is not one reads as 0; the built-in tables have none).
    static std::vector<int> StringToListInt(const std::string& str);
    // A table number written as text, read with std::from_chars; 0 when that fails.
    static double ParseDouble(const std::string& str);

    // Uniform whole number in [min, max); equal bounds give min.
    static int GetRandom(int min, int max);
    // Uniform number between the bounds, both included, in either order.
    static float GetRandom(float min, float max);

    // Composite formatting: {0}, {1}, ... replaced by args; "{{" and "}}" are literal braces.
    // A placeholder without its argument is kept as written.
    static std::string FormatText(const std::string& format, const std::vector<std::string>& args);
    // A URL query value: letters, digits and "-._~" kept, every other byte as %XX.
    static std::string EscapeUrlValue(const std::string& value);
};
