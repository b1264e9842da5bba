// The app's settings: settings.json (our own file, read with nlohmann-json) over built-in defaults.
// Every setting has a default; a bad value keeps its default. A broken file gives all defaults
// and is reported as broken: the program refuses to start on it.
// The store account's id and token are secrets: no message ever contains a setting's value.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {

class Settings {
public:
    std::string serverUrl = "http://127.0.0.1:85";  // scheme://host:port of the game server
    bool serverUrlSet = false;                      // serverUrl came from the file (else: embedded server)
    double requestTimeLimit = 15.0;                 // seconds an HTTP request may take in all
    std::string adAppId = "vg-ad-app-000001";
    std::string adSlotId = "vg-reward-000001";
    std::string adMode = "close";                                               // the ad stand-in's outcome
    std::string storeClientId = "vgstoreclient00001";                           // secret
    std::string storeClientToken = "VgStoreToken0000000000000000000000000001";  // secret
    std::string storeChannel = "official";
    int complianceResult = 500;  // the store stand-in's first compliance answer
    std::array<std::string, 8> qqUrls{
        "https://vellumgard.example/groups/1", "https://vellumgard.example/groups/2",
        "https://vellumgard.example/groups/3", "https://vellumgard.example/groups/4",
        "https://vellumgard.example/groups/5", "https://vellumgard.example/groups/6",
        "https://vellumgard.example/groups/7", "https://vellumgard.example/groups/8"};  // QQ_URL_1..QQ_URL_8
    std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string resourcesDir;  // empty: the build's own resources folder

    struct LoadResult {
        bool fileFound = false;
        bool fileBroken = false;            // not a JSON object: every default kept
        std::vector<std::string> messages;  // for the log; never holds a value
    };

    // Replaces the current settings by the defaults overlaid with the file at path.
    static LoadResult Load(const std::string& path);
    // Reads settings from text (Load without the file).
    static LoadResult Parse(const std::string& text, Settings& out, const std::string& origin);
    static const Settings& Get();
    static void Set(const Settings& s);

    // An http:// or https:// address with a host and no spaces or control characters.
    static bool IsHttpUrl(const std::string& s);

    // $XDG_CONFIG_HOME/vellumgard/settings.json, else ~/.config/vellumgard/settings.json.
    static std::string DefaultPath();
};

}  // namespace platform
