#include "engine/prefs/store_trouble.h"

#include <sqlite3.h>
#include <sys/resource.h>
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

// The file itself is asked first: it may sit on a mount of its own.
bool ReadOnlyFileSystem(const std::string& path) {
    for (const std::string& place : {path, FolderOf(path)}) {
        struct statvfs fs {};
        if (statvfs(place.c_str(), &fs) == 0) return (fs.f_flag & ST_RDONLY) != 0;
    }
    return false;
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

// A limit on the size of the files this process writes (RLIMIT_FSIZE) fails writes as a full
// disk does.
bool SizeLimited() {
    struct rlimit limit {};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

std::string SizeLimitInWords() {
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return "files may not grow past " + std::to_string(limit.rlim_cur) +
               " bytes (a file size limit)";
    return "the file may not grow any larger";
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
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "it is locked by another program";
        case SQLITE_NOMEM:
            return "out of memory";
        case SQLITE_NOTADB:
            return "it is not a database";
        case SQLITE_CORRUPT:
            return "it is damaged";
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
            break;
        default:
            return sqlite3_errstr(code);
    }
    // What SQLite reports for these depends on which of its files it was opening or writing,
    // and the errno behind it may be gone: the place itself is asked.
    if (const auto problems = SideFileProblems(storePath); !problems.empty()) {
        std::string words;
        for (const std::string& problem : problems) words += (words.empty() ? "" : "; ") + problem;
        return words;
    }
    if (ReadOnlyFileSystem(storePath) || systemErrno == EROFS)
        return "the file system is read-only";
    if (DiskFull(storePath) || systemErrno == ENOSPC || systemErrno == EDQUOT)
        return "the disk is full";
    const bool writeFailed = (code & 0xff) == SQLITE_FULL || (code & 0xff) == SQLITE_IOERR;
    if (systemErrno == EFBIG || (writeFailed && SizeLimited())) return SizeLimitInWords();
    if ((code & 0xff) == SQLITE_FULL) return "the disk is full";
    if (std::string who = WhatRefusesWrites(storePath); !who.empty()) return who;
    if (systemErrno != 0) return std::strerror(systemErrno);
    return (code & 0xff) == SQLITE_IOERR ? "the disk reported an error" : sqlite3_errstr(code);
}

}  // namespace engine
