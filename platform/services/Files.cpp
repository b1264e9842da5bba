// POSIX file access with atomic replacement; a crash or a full disk never leaves a
// half-written file behind the final name.
#include "platform/services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/engine/Engine.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Takes the error number by value, so callers can save errno before a close or another call
// overwrites it.
std::string ErrnoText(const char* what, const std::string& path, int err) {
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened as
// a folder.
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string Files::DataPath(std::string_view name) {
    std::string p = Application::persistentDataPath;
    p += '/';
    p += name;
    return p;
}

// Uses lstat, so a dangling link counts as present; SetAside relies on this to avoid names that
// are taken.
bool Files::Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Follows links: a link to a regular file counts as one.
bool Files::IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// On success why becomes None, while error keeps whatever it held before.
std::optional<std::string> Files::ReadAll(const std::string& path, std::string* error, ReadError* why) {
    auto fail = [&](ReadError kind, std::string text) -> std::optional<std::string> {
        if (error) *error = std::move(text);
        if (why) *why = kind;
        return std::nullopt;
    };
    // Non-blocking, so a FIFO in place of the file cannot stall the game.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        ReadError kind = err == ENOENT ? ReadError::Missing
                         : (err == EACCES || err == EPERM) ? ReadError::Denied
                                                           : ReadError::Io;
        return fail(kind, ErrnoText("cannot open", path, err));
    }
    struct stat st;
    // Checks the open descriptor rather than the path, so the file tested is the one that is read.
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return fail(ReadError::Io, ErrnoText("cannot read", path, err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadError::NotRegular, "cannot read " + path + ": not a regular file");
    }
    std::string data;
    // Only a hint: the loop reads to the end of the file, even if the size has changed since.
    if (st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(ReadError::Io, ErrnoText("cannot read", path, err));
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (why) *why = ReadError::None;
    return data;
}

FileStatus Files::CheckReadable(const std::string& path) {
    struct stat st;
    // Other lstat errors fall through to open, which then reports the reason.
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return {};
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};  // a dangling link: nothing to read
        return FileStatus::Fail(ErrnoText("cannot open", path, errno));
    }
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) return FileStatus::Fail("cannot read " + path + ": not a regular file");
    return {};
}

// The order matters: the data is written, synced and closed before the rename, so the final name
// never refers to content that has not reached the disk. Empty data is valid and leaves an empty
// file.
FileStatus Files::WriteAtomic(const std::string& path, std::string_view data) {
    std::string folder = FolderOf(path);
    // In the target's own folder, because rename cannot cross file systems. The suffix must match
    // what RemoveStaleTemporaries looks for.
    std::string tmp = path + ".tmpXXXXXX";
    // An injected failure sets errno and yields -1, so it takes the same path as a real one; the
    // later steps do likewise.
    int fd = failStep == Step::Open ? (errno = EACCES, -1) : ::mkstemp(tmp.data());
    if (fd < 0) return FileStatus::Fail(ErrnoText("cannot create a temporary file for", path, errno));
    // Closes the descriptor if it is still open and removes the temporary. The error number
    // arrives by value because both calls may change errno.
    auto abandon = [&](const char* what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return FileStatus::Fail(ErrnoText(what, path, err));
    };
    size_t done = 0;
    while (done < data.size()) {
        size_t chunk = data.size() - done;
        if (maxWriteChunk > 0) chunk = std::min(chunk, maxWriteChunk);
        // A write may take fewer bytes than asked, so the loop continues from done. With 10 bytes
        // and a cap of 4, the calls write 4, 4 and 2.
        ssize_t n = failStep == Step::Write ? (errno = ENOSPC, -1) : ::write(fd, data.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write", errno);
        }
        done += static_cast<size_t>(n);
    }
    if (failStep == Step::Sync ? (errno = EIO, true) : ::fsync(fd) != 0) return abandon("cannot sync", errno);
    int closed = failStep == Step::Close ? (errno = EIO, -1) : ::close(fd);
    // Cleared before the result is checked, so abandon does not close the same number again, which
    // might by then belong to another file.
    fd = -1;
    if (closed != 0) return abandon("cannot close", errno);
    if (failStep == Step::Rename ? (errno = EACCES, true) : ::rename(tmp.c_str(), path.c_str()) != 0)
        return abandon("cannot replace", errno);
    // The rename is durable once the folder is synced; a folder that cannot be synced
    // (some file systems refuse) still holds the new file.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

bool Files::Delete(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// An existing file at the new name is replaced without notice, so callers that must keep it have
// to check first.
FileStatus Files::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return FileStatus::Fail(ErrnoText("cannot rename", from, errno));
    return {};
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the walk without being reported: a missing folder gives an empty list, a later
    // failure the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Files::DeleteContents(const std::string& folder) {
    std::error_code ec;
    // The status of the link itself is tested, so a link to a folder is left alone and its target
    // keeps its content.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
    // List has collected the names before the first removal. An entry that cannot be removed is
    // skipped and the rest still go.
    for (const auto& name : List(folder)) fs::remove_all(fs::path(folder) / name, ec);
}

namespace {

// Shared by SetAside, which writes the mark, and SetAsideCopies, which searches for it; changing
// it hides copies made earlier.
constexpr std::string_view kAsideMark = ".unreadable-";
constexpr std::string_view kTempMark = ".tmp";  // mkstemp adds six characters

std::string NameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string Files::SetAside(const std::string& path) {
    if (!IsRegularFile(path)) return {};
    std::string aside = path + std::string(kAsideMark) + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = aside;
    // The time has a resolution of one second, so a second copy within the same second gets "-2",
    // the next "-3".
    for (int n = 2; Exists(target); ++n) target = aside + "-" + std::to_string(n);
    return Rename(path, target) ? target : std::string();
}

std::vector<std::string> Files::SetAsideCopies(const std::string& path) {
    std::string folder = FolderOf(path), prefix = NameOf(path) + std::string(kAsideMark);
    std::vector<std::string> copies;
    for (const auto& name : List(folder))
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
            copies.push_back(folder + "/" + name);
    return copies;
}

// Must not run while WriteAtomic is writing in this folder, since its temporary would match and be
// deleted.
int Files::RemoveStaleTemporaries(const std::string& folder) {
    int removed = 0;
    for (const auto& name : List(folder)) {
        size_t at = name.rfind(kTempMark);
        // The mark must be followed by exactly six characters and preceded by a name.
        // "save.json.tmpAb12Cd" has the mark at 9 and a length of 9 + 4 + 6 = 19, so it matches;
        // "notes.tmp" does not.
        if (at == std::string::npos || at == 0 || name.size() != at + kTempMark.size() + 6) continue;
        std::string path = folder + "/" + name;
        if (IsRegularFile(path) && Delete(path)) ++removed;
    }
    return removed;
}

}  // namespace platform
