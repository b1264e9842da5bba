// The app's fixed strings: display name, the chat-group links and the two request templates,
// built from one server base URL (a setting).
#pragma once

#include <string>

class AppInfo {
public:
    AppInfo() = delete;

    static std::string server;  // scheme://host:port of the game server
    static std::string APP_NAME;
    static std::string QQ_URL_1;
    static std::string QQ_URL_2;
    static std::string QQ_URL_3;
    static std::string QQ_URL_4;
    static std::string QQ_URL_5;
    static std::string QQ_URL_6;
    static std::string QQ_URL_7;
    static std::string QQ_URL_8;
    static std::string CHECK_ANTI_URL;    // {0} the app version
    static std::string SUBMIT_CHECK_URL;  // {0} OpenID, {1} code, {2} server clock, {3} golden ingots

    // Sets the server base URL (a trailing "/" dropped) and rebuilds both templates from it.
    static void SetServer(const std::string& url);
};
