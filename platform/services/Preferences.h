// The key-value preferences store: strings by key, kept as "prefs.json" in the data folder and
// written atomically on every change.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "platform/services/Files.h"

namespace platform {

class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";

    // The store of the current data folder; loaded again when the data folder changes.
    static Preferences& Get();

    // A store kept in the given file (missing or unreadable: empty).
    explicit Preferences(std::string file);

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Removes every key and the file.
    void DeleteAll();
    // Writes the store; also done by every change.
    FileStatus Save();
    // The status of the latest write.
    const FileStatus& lastStatus() const { return status_; }
    const std::string& file() const { return file_; }

private:
    void Load();

    std::string file_;
    tsl::ordered_map<std::string, std::string> values_;
    FileStatus status_;
};

}  // namespace platform
