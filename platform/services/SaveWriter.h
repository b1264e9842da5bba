// One background thread that replaces files atomically (Files::WriteAtomic), so the frame loop
// never waits on a disk. Texts are written in the order given; a text still waiting for the
// same file is replaced by the newer one, so the newest text always wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/Files.h"

namespace platform {

class SaveWriter {
public:
    SaveWriter() = delete;

    struct Result {
        uint64_t ticket = 0;
        std::string path;
        FileStatus status;
    };

    // Queues text to replace the file at path; its ticket, rising from 1.
    static uint64_t Submit(const std::string& path, std::string text);
    // Waits until every text submitted so far is written or has failed.
    static void Flush();
    // Finished writes since the last call, oldest first. Texts replaced before they were
    // written give no result.
    static std::vector<Result> TakeResults();
    // Writes what is queued, then ends the thread; the next Submit starts a new one (a test
    // calls it before fork, which copies no threads).
    static void Stop();
};

}  // namespace platform
