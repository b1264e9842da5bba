// Records to JSON text and back, and the save file in the persistent data folder. Writes are
// atomic; a file that cannot be read is set aside and reads as no record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/services/Files.h"

class ToolsJson {
public:
    ToolsJson() = delete;

    static inline std::string savedDataName = "SData.txt";
    // The folder every file name is appended to, ending in "/". Empty means the persistent
    // data folder + "/"; read it through GetFullPath(). Tests may set it.
    static inline std::string fullPath;
    static std::string GetFullPath();

    // Writes data as the file GetFullPath() + filename in the one-line form. Null data or an
    // empty name writes nothing. On failure the previous file stays and the error is returned.
    template <class T>
    static platform::FileStatus SaveJsonFile(const T* data, const std::string& filename) {
        if (!data || filename.empty()) return {};
        std::string error;
        auto text = platform::json::ToJson(*data, &error);
        if (!text) return platform::FileStatus::Fail("cannot convert " + filename + ": " + error);
        return WriteText(filename, *text);
    }

    // What a load found.
    struct LoadReport {
        enum class Outcome { Read, Missing, Damaged, Refused };
        Outcome outcome = Outcome::Missing;
        std::string asidePath;  // Damaged: where the file was kept ("" when it could not be moved)
        std::string error;      // Damaged and Refused: why
    };

    // Reads the file GetFullPath() + filename; nullptr when there is none or it cannot be read
    // as a T. A damaged file is renamed to "<name>.unreadable-<unix time>" so no save overwrites
    // it; a file that may not be opened or is no regular file is refused and left where it is.
    template <class T>
    static std::unique_ptr<T> LoadJsonFile(const std::string& filename, LoadReport* report = nullptr) {
        LoadReport local;
        LoadReport& rep = report ? *report : local;
        rep = {};
        std::string path;
        auto text = ReadText(filename, path, rep);
        if (!text) return nullptr;
        std::string error;
        auto record = platform::json::FromJson<T>(*text, &error);
        if (record) {
            rep.outcome = LoadReport::Outcome::Read;
        } else {
            rep.outcome = LoadReport::Outcome::Damaged;
            rep.error = error;
            rep.asidePath = SetAside(path);
        }
        return record;
    }

    // Reads a record from text (server replies); nullptr when it does not fit.
    template <class T>
    static std::unique_ptr<T> JsonDecode(std::string_view text) {
        return platform::json::FromJson<T>(text);
    }

    // Deletes the file at the full path; true when it existed and is gone.
    static bool DelFile(const std::string& path);

    // Renames an unreadable file to "<path>.unreadable-<unix time>"; the new path, or "" when
    // it could not be moved (platform::Files::SetAside).
    static std::string SetAside(const std::string& path);

private:
    static platform::FileStatus WriteText(const std::string& filename, std::string_view text);
    // The file's text; nullopt when it does not exist, is refused, or cannot be read (then set aside).
    static std::optional<std::string> ReadText(const std::string& filename, std::string& path, LoadReport& report);
};
