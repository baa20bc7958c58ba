#pragma once
/// Why the preference store cannot be used, in words a player's bug report can carry: a file
/// SQLite needs beside the store that is not a file, a folder or file system that refuses
/// writes, a full disk, a lock held by another program. SQLite's own messages say little here
/// ("unable to open database file", "disk I/O error").

#include <string>
#include <vector>

namespace engine {

/// The files SQLite keeps beside `storePath` (its -wal, -shm and -journal) that exist but are
/// not regular files, each as "<path> is a directory, not a file" or the like. Such a
/// neighbour makes a healthy store fail to open; the store itself is not at fault.
std::vector<std::string> SideFileProblems(const std::string& storePath);

/// What SQLite's result `code` (with the system's `systemErrno` behind it, 0 when none) means
/// for the store at `storePath`, e.g. "the file system is read-only" or "it is locked by
/// another program". Looks at the file and its folder to tell which of them refuses writes.
std::string TroubleInWords(int code, int systemErrno, const std::string& storePath);

}  // namespace engine
