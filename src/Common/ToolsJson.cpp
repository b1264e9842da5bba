/*
 * Does the untemplated half of saving and loading: it joins folder and name, passes text to and
 * from platform::Files, and sorts read failures into the report's outcomes. ReadText leaves the
 * outcome alone on success, because LoadJsonFile can set it only after the text has also parsed.
 */
#include "Common/ToolsJson.h"

#include "platform/engine/Engine.h"

std::string ToolsJson::GetFullPath() {
    return fullPath.empty() ? platform::Application::persistentDataPath + "/" : fullPath;
}

platform::FileStatus ToolsJson::WriteText(const std::string& filename, std::string_view text) {
    return platform::Files::WriteAtomic(GetFullPath() + filename, text);
}

std::optional<std::string> ToolsJson::ReadText(const std::string& filename, std::string& path, LoadReport& report) {
    // The report stays as LoadJsonFile reset it, so an empty name ends as Missing.
    if (filename.empty()) return std::nullopt;
    // Handed back to LoadJsonFile, which needs the same path to set the file aside when its text
    // does not parse.
    path = GetFullPath() + filename;
    using platform::Files;
    Files::ReadError why = Files::ReadError::None;
    std::string error;
    auto text = Files::ReadAll(path, &error, &why);
    if (text) return text;
    switch (why) {
        case Files::ReadError::Missing:
            report.outcome = LoadReport::Outcome::Missing;
            break;
        case Files::ReadError::Denied:
        case Files::ReadError::NotRegular:
            // Not damaged: the player's file must not be moved or replaced.
            report.outcome = LoadReport::Outcome::Refused;
            report.error = error;
            break;
        default:
            report.outcome = LoadReport::Outcome::Damaged;
            report.error = error;
            report.asidePath = SetAside(path);
            break;
    }
    return std::nullopt;
}

std::string ToolsJson::SetAside(const std::string& path) { return platform::Files::SetAside(path); }

bool ToolsJson::DelFile(const std::string& path) { return platform::Files::Delete(path); }
