// File access for the persistent data folder: whole-file reads by length, atomic replacing
// writes (temporary file, fsync, rename), deletes and folder listings. Errors are values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The outcome of a file operation: ok, or the error text.
struct FileStatus {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static FileStatus Fail(std::string text) { return {false, std::move(text)}; }
};

class Files {
public:
    Files() = delete;

    // persistentDataPath + "/" + name.
    static std::string DataPath(std::string_view name);

    // True when anything (file or folder) is at path.
    static bool Exists(const std::string& path);
    static bool IsRegularFile(const std::string& path);

    // Why a read gave nothing.
    enum class ReadError { None, Missing, NotRegular, Denied, Io };
    // The whole content; nullopt (with error and why set) when it cannot be read. Only regular
    // files are read, and opening never blocks (a FIFO fails at once).
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr,
                                              ReadError* why = nullptr);
    // Ok when nothing is at path or it is a regular file that can be opened for reading.
    static FileStatus CheckReadable(const std::string& path);
    // Replaces the file at path with data through a temporary file in the same folder. On any
    // error the temporary file is removed and the previous file stays as it was.
    static FileStatus WriteAtomic(const std::string& path, std::string_view data);
    // True when a file was there and is gone.
    static bool Delete(const std::string& path);
    static FileStatus Rename(const std::string& from, const std::string& to);
    // Names of the entries directly in folder, sorted; empty when it does not exist.
    static std::vector<std::string> List(const std::string& folder);
    // Deletes every file and subfolder in folder; the folder itself stays. Creates nothing.
    static void DeleteContents(const std::string& folder);

    // Renames a damaged file to "<path>.unreadable-<unix time>" (a suffix "-2", "-3", ... when
    // that is taken), so that no later write replaces it; the new path, or "" when it stayed.
    static std::string SetAside(const std::string& path);
    // Paths of the copies SetAside kept of path, sorted.
    static std::vector<std::string> SetAsideCopies(const std::string& path);
    // Deletes the temporaries of writes that were cut short ("<name>.tmpXXXXXX") in folder;
    // how many went.
    static int RemoveStaleTemporaries(const std::string& folder);

    // Test seam: make one step of WriteAtomic fail, or cap the bytes of each write call.
    enum class Step { None, Open, Write, Sync, Close, Rename };
    static inline Step failStep = Step::None;
    static inline size_t maxWriteChunk = 0;  // 0: no cap
};

}  // namespace platform
