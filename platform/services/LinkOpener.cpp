// Safe link opening (see the header).
#include "platform/services/LinkOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace platform {

namespace {

constexpr size_t kMaxUrlBytes = 4096;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlBytes) return false;
    size_t start = StartsWithNoCase(url, "http://") ? 7 : StartsWithNoCase(url, "https://") ? 8 : 0;
    if (start == 0 || start >= url.size()) return false;
    char first = url[start];
    if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool LinkOpener::Open(const std::string& url, std::string* error) {
    if (!IsAllowed(url)) {
        if (error) *error = "only http and https links are opened";
        return false;
    }
    // Everything the child needs is made before fork: it only calls execvp and _exit.
    std::string prog = program;
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    // A close-on-exec pipe tells whether execvp worked: it closes on success, carries errno on failure.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        if (error) *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    pid_t pid = fork();
    if (pid < 0) {
        int e = errno;
        close(fds[0]);
        close(fds[1]);
        if (error) *error = std::string("fork: ") + std::strerror(e);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        execvp(argv[0], argv);
        int e = errno;
        ssize_t ignored = write(fds[1], &e, sizeof e);
        (void)ignored;
        _exit(127);
    }
    close(fds[1]);
    int childErrno = 0;
    ssize_t n;
    do {
        n = read(fds[0], &childErrno, sizeof childErrno);
    } while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (n > 0) {
        waitpid(pid, nullptr, 0);
        if (error) *error = prog + ": " + std::strerror(childErrno);
        return false;
    }
    // The opener runs on; reap it when it ends so that it leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace platform
