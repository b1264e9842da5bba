// The start-up check's reply: server time, version flags and the sign-in page link.
#pragma once

#include <cstdint>
#include <string>

class CheckAntiInfo {
public:
    int FlagAndroid = 0;
    std::string VersionAndroid;
    std::string VersionAntiAndroid;
    std::string UrlAndroid;
    int FlagIos = 0;
    std::string VersionIos;
    std::string VersionAntiIos;
    std::string UrlIos;
    std::string SignInUrl;
    int64_t Times = 0;     // the server's Unix time when it answered
    int64_t RunTimer = 0;  // set on arrival: whole seconds of real time since start

    int GetFlag() const { return FlagAndroid; }
    const std::string& GetVersion() const { return VersionAndroid; }
    const std::string& GetAntiVersion() const { return VersionAntiAndroid; }
    // The server clock; the game reads it through UserControl::GetTime.
    int64_t GetTime() const;

    template <class V>
    static void JsonMembers(V& v) {
        v("FlagAndroid", &CheckAntiInfo::FlagAndroid);
        v("VersionAndroid", &CheckAntiInfo::VersionAndroid);
        v("VersionAntiAndroid", &CheckAntiInfo::VersionAntiAndroid);
        v("UrlAndroid", &CheckAntiInfo::UrlAndroid);
        v("FlagIos", &CheckAntiInfo::FlagIos);
        v("VersionIos", &CheckAntiInfo::VersionIos);
        v("VersionAntiIos", &CheckAntiInfo::VersionAntiIos);
        v("UrlIos", &CheckAntiInfo::UrlIos);
        v("SignInUrl", &CheckAntiInfo::SignInUrl);
        v("Times", &CheckAntiInfo::Times);
        v("RunTimer", &CheckAntiInfo::RunTimer);
    }
};
