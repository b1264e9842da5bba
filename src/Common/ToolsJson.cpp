#include "Common/ToolsJson.h"

#include <ctime>

#include "platform/engine/Engine.h"

std::string ToolsJson::GetFullPath() {
    return fullPath.empty() ? platform::Application::persistentDataPath + "/" : fullPath;
}

platform::FileStatus ToolsJson::WriteText(const std::string& filename, std::string_view text) {
    return platform::Files::WriteAtomic(GetFullPath() + filename, text);
}

std::optional<std::string> ToolsJson::ReadText(const std::string& filename, std::string& path) {
    if (filename.empty()) return std::nullopt;
    path = GetFullPath() + filename;
    if (!platform::Files::Exists(path)) return std::nullopt;
    auto text = platform::Files::ReadAll(path);
    if (!text) SetAside(path);
    return text;
}

std::string ToolsJson::SetAside(const std::string& path) {
    if (!platform::Files::IsRegularFile(path)) return {};
    std::string aside = path + ".unreadable-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    // Two failures within one second keep both files.
    std::string target = aside;
    for (int n = 2; platform::Files::Exists(target); ++n) target = aside + "-" + std::to_string(n);
    return platform::Files::Rename(path, target) ? target : std::string();
}

bool ToolsJson::DelFile(const std::string& path) { return platform::Files::Delete(path); }
