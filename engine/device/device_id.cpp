#include "engine/device/device_id.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {

bool IsSymlink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An id is 32 characters; a few more allow for line ends, and a huge file is not an id.
    std::string text(64, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // Someone editing the file by hand may leave a line end behind.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Written beside the final name, synced, then renamed over it, so a kill at any moment leaves
// either no file, the old one or the whole new one; never an empty id. The rename replaces a
// symlink at `path` itself instead of writing into whatever it points at.
std::string WriteFileAtomically(const std::string& dir, const std::string& path,
                                const std::string& text) {
    const std::string temp = path + ".tmp";
    unlink(temp.c_str());  // a leftover from a kill; never followed if it is a link
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("cannot create '") + temp + "': " + std::strerror(errno);
    const bool written = WriteAll(fd, text + "\n") && fsync(fd) == 0;
    const int writeErrno = errno;
    close(fd);
    if (!written) {
        unlink(temp.c_str());
        return std::string("cannot write '") + temp + "': " + std::strerror(writeErrno);
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        unlink(temp.c_str());
        return std::string("cannot rename '") + temp + "' to '" + path +
               "': " + std::strerror(renameErrno);
    }
    // The rename itself lives in the folder's entries.
    const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return "";
}

}  // namespace

bool IsValidDeviceId(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string MakeDeviceId() {
    static const char kHex[] = "0123456789abcdef";
    std::string id;
    for (int half = 0; half < 2; ++half) {
        uint64_t bits = Random::NextBits();
        for (int i = 0; i < 16; ++i, bits >>= 4) id.push_back(kHex[bits & 0xF]);
    }
    return id;
}

std::string LoadOrCreateDeviceId(const std::string& dir) {
    if (dir.empty()) return MakeDeviceId();
    const std::string path = dir + "/" + kDeviceIdFile;
    std::optional<std::string> text;
    if (IsSymlink(path))
        Debug::LogWarning("device id: '" + path +
                          "' is a symbolic link; replacing it with a new id");
    else
        text = ReadFile(path);
    if (text && IsValidDeviceId(*text)) return *text;
    if (text) Debug::LogWarning("device id: '" + path + "' is not a valid id; making a new one");
    std::string id = MakeDeviceId();
    if (std::string error = WriteFileAtomically(dir, path, id); !error.empty())
        Debug::LogError("device id: " + error);
    return id;
}

}  // namespace engine
