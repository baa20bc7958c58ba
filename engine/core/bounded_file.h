#pragma once
/// Reading a whole file someone else named (a script, a recording, a remote answer) without
/// trusting it: a device that never ends (/dev/zero) or a pipe nobody writes to would grow the
/// game without limit or hang it, so only a regular file is read, and only up to a size.

#include <cstddef>
#include <string>

namespace engine {

struct BoundedRead {
    enum class Problem { None, Unreadable, NotRegular, TooLarge };
    Problem problem = Problem::None;
    bool ok() const { return problem == Problem::None; }
    std::string text;   // when ok
    std::string error;  // when not, to follow the file's name: "is larger than 262144 bytes"
};

/// The file at `path` when it is a regular file of at most `maxBytes` bytes.
BoundedRead ReadBoundedFile(const std::string& path, size_t maxBytes);

/// The same questions without reading the text (the size is the one the file has now).
BoundedRead CheckBoundedFile(const std::string& path, size_t maxBytes);

}  // namespace engine
