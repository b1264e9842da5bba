/*
 * Holds the app's static strings and lets SetServer move both request templates to another base
 * URL at run time.
 */
#include "Datas/AppInfo.h"

// Defined in this order: the templates are built from server.
std::string AppInfo::server = "http://127.0.0.1:85";
std::string AppInfo::APP_NAME = "Vellumgard";
std::string AppInfo::QQ_URL_1;
std::string AppInfo::QQ_URL_2;
std::string AppInfo::QQ_URL_3;
std::string AppInfo::QQ_URL_4;
std::string AppInfo::QQ_URL_5;
std::string AppInfo::QQ_URL_6;
std::string AppInfo::QQ_URL_7;
std::string AppInfo::QQ_URL_8;
std::string AppInfo::CHECK_ANTI_URL = AppInfo::server + "/api/CheckAnti.php?b={0}";
std::string AppInfo::SUBMIT_CHECK_URL = AppInfo::server + "/api/SubmitCheck.php?o=submit_check&id={0}&v={1}&t={2}&e={3}";

void AppInfo::SetServer(const std::string& url) {
    server = url;
    while (!server.empty() && server.back() == '/') server.pop_back();
    // Each template holds its own copy of the base, so assigning server alone would leave them
    // pointing at the old one. The numbered placeholders stay in for the callers to fill.
    CHECK_ANTI_URL = server + "/api/CheckAnti.php?b={0}";
    SUBMIT_CHECK_URL = server + "/api/SubmitCheck.php?o=submit_check&id={0}&v={1}&t={2}&e={3}";
}
