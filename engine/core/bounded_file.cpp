#include "engine/core/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

using Problem = BoundedRead::Problem;

BoundedRead Refused(Problem problem, size_t maxBytes) {
    BoundedRead result;
    result.problem = problem;
    switch (problem) {
        case Problem::Unreadable:
            result.error = "cannot be read";
            break;
        case Problem::NotRegular:
            result.error = "is not a regular file";
            break;
        case Problem::TooLarge:
            result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        case Problem::None:
            break;
    }
    return result;
}

/// Opened without blocking: opening a pipe for reading would otherwise wait for a writer.
/// -1 and `*refused` when the file cannot be read, is not a regular file or is too large now.
int OpenRegular(const std::string& path, size_t maxBytes, BoundedRead* refused) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *refused = Refused(Problem::Unreadable, maxBytes);
        return -1;
    }
    struct stat st {};
    Problem problem = Problem::None;
    if (::fstat(fd, &st) != 0)
        problem = Problem::Unreadable;
    else if (!S_ISREG(st.st_mode))
        problem = Problem::NotRegular;
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        problem = Problem::TooLarge;
    if (problem != Problem::None) {
        ::close(fd);
        *refused = Refused(problem, maxBytes);
        return -1;
    }
    return fd;
}

}  // namespace

BoundedRead ReadBoundedFile(const std::string& path, size_t maxBytes) {
    BoundedRead result;
    int fd = OpenRegular(path, maxBytes, &result);
    if (fd < 0) return result;
    // The size seen at open is not trusted: the file may grow while it is read (or be one of
    // the kernel's files that report no size), so the read itself stops one byte past the cap.
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return Refused(Problem::Unreadable, maxBytes);
        }
        if (got == 0) break;
        result.text.append(buffer, static_cast<size_t>(got));
        if (result.text.size() > maxBytes) {
            ::close(fd);
            return Refused(Problem::TooLarge, maxBytes);
        }
    }
    ::close(fd);
    return result;
}

BoundedRead CheckBoundedFile(const std::string& path, size_t maxBytes) {
    BoundedRead result;
    int fd = OpenRegular(path, maxBytes, &result);
    if (fd >= 0) ::close(fd);
    return result;
}

}  // namespace engine
