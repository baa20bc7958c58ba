#include "engine/prefs/store_trouble.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>

namespace engine {

namespace {

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool ReadOnlyFileSystem(const std::string& path) {
    struct statvfs fs {};
    return statvfs(FolderOf(path).c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
}

bool DiskFull(const std::string& path) {
    struct statvfs fs {};
    return statvfs(FolderOf(path).c_str(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// Which of the places the store writes to refuses writes. access() asks with the real ids,
// which is what the game runs as.
std::string WhatRefusesWrites(const std::string& path) {
    if (ReadOnlyFileSystem(path)) return "the file system is read-only";
    if (Exists(path) && access(path.c_str(), W_OK) != 0)
        return "the file " + path + " is read-only";
    if (access(FolderOf(path).c_str(), W_OK) != 0)
        return "the folder " + FolderOf(path) + " does not let files be written";
    return "";
}

std::string FromErrno(int systemErrno, const std::string& path) {
    switch (systemErrno) {
        case EROFS:
            return "the file system is read-only";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EFBIG:
            return "the file may not grow any larger";
        case EACCES:
        case EPERM: {
            const std::string who = WhatRefusesWrites(path);
            return who.empty() ? "permission denied" : who;
        }
        case EISDIR:
            return "a directory stands where a file is needed";
        default:
            return std::strerror(systemErrno);
    }
}

}  // namespace

std::vector<std::string> SideFileProblems(const std::string& storePath) {
    std::vector<std::string> problems;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = storePath + suffix;
        struct stat st {};
        if (lstat(side.c_str(), &st) != 0 || S_ISREG(st.st_mode)) continue;
        const char* what = S_ISDIR(st.st_mode)   ? "a directory"
                           : S_ISLNK(st.st_mode) ? "a symbolic link"
                                                 : "a special file";
        problems.push_back(side + " is " + what + ", not a file");
    }
    return problems;
}

std::string TroubleInWords(int code, int systemErrno, const std::string& storePath) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
            // A side file SQLite cannot use shows as any of these, and is the one thing to fix.
            if (const auto problems = SideFileProblems(storePath); !problems.empty()) {
                std::string words;
                for (const std::string& problem : problems)
                    words += (words.empty() ? "" : "; ") + problem;
                return words;
            }
            break;
        default:
            break;
    }
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "it is locked by another program";
        case SQLITE_FULL:
            return DiskFull(storePath) ? "the disk is full" : "the file may not grow any larger";
        case SQLITE_READONLY: {
            const std::string who = WhatRefusesWrites(storePath);
            return who.empty() ? "it can only be read" : who;
        }
        case SQLITE_NOMEM:
            return "out of memory";
        case SQLITE_NOTADB:
            return "it is not a database";
        case SQLITE_CORRUPT:
            return "it is damaged";
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
            if (systemErrno != 0) return FromErrno(systemErrno, storePath);
            if (DiskFull(storePath)) return "the disk is full";
            if (std::string who = WhatRefusesWrites(storePath); !who.empty()) return who;
            return (code & 0xff) == SQLITE_IOERR ? "the disk reported an error"
                                                 : "it cannot be opened";
        default:
            return sqlite3_errstr(code);
    }
}

}  // namespace engine
