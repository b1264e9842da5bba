// One game per data folder: an advisory lock (flock) on a file in the folder, held while the
// game runs, so that two games never write over each other's save.
#pragma once

#include <string>

namespace platform {

class DataFolderLock {
public:
    enum class Result { Locked, Busy, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Busy: another process holds the folder. Failed: the lock file cannot be made (error says why).
    Result Acquire(const std::string& folder, std::string* error = nullptr);
    void Release();

    static constexpr const char* kFileName = "vellumgard.lock";

private:
    int fd_ = -1;
};

}  // namespace platform
