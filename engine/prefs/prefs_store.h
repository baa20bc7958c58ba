#pragma once
/// The preference store: a persistent map from string keys to either a 32-bit integer or a
/// string, kept in `prefs.sqlite3` of the data dir.
///
/// Durability: every write is its own committed transaction (WAL journal, synchronous=FULL)
/// before the call returns, or one transaction for a batch (Write), so killing the process at
/// any moment loses no completed write and there is nothing to flush on quit.
///
/// A key holds one kind of value at a time. Writing the other kind replaces it; reading the
/// other kind (GetInt on a string, GetString on an integer) returns the caller's default, just
/// as for a missing key. HasKey reports either kind.
///
/// With HUNCH_PREFS_JOURNAL naming a file, every write appends "begin KIND KEY VALUE" before
/// it and "done KIND KEY VALUE" once committed (KIND int, str or del; KEY and VALUE in hex):
/// what the kill tests hold the store to.
///
/// Not thread-safe: use one store from one thread (the game's main thread). Several stores,
/// in one process or several, may share a data dir: each sees the others' committed writes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PrefsConnection;  // the SQLite handles; opaque outside prefs_store.cpp

class PrefsStore {
  public:
    /// One stored key, as All() lists it.
    struct Entry {
        std::string key;
        bool isInt = false;
        int intValue = 0;         ///< meaningful when isInt
        std::string stringValue;  ///< meaningful when !isInt
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// One change of a batch for Write().
    struct Change {
        enum class Kind { Int, String, Delete };
        std::string key;
        Kind kind = Kind::Int;
        int intValue = 0;         ///< meaningful for Int
        std::string stringValue;  ///< meaningful for String
        friend bool operator==(const Change&, const Change&) = default;
    };

    /// Opens (creating it and the folder if absent) `dataDir/prefs.sqlite3`.
    ///
    /// A file whose content is not a usable store (not a database, failing its integrity
    /// check, or with a foreign layout) is never wiped: it is renamed to
    /// `prefs.sqlite3.corrupt-<unix seconds>` (its -wal and -shm files alongside, with the same
    /// suffixes), and an empty store is created. The store is then returned, `*error` says what
    /// happened for the caller to log, and recoveredFrom() names the renamed file.
    ///
    /// A file that cannot be written while its content is fine (a read-only file, folder or
    /// file system, a full disk, a lock held past the busy timeout, a -wal, -shm or -journal
    /// beside it that is not a file) stays where it is, untouched: it is opened read-only when
    /// it can be read at all (readOnly(), and `*error` says why, in words), and otherwise null
    /// is returned with `*error` saying why. On a clean open `*error` is cleared. `error` may
    /// be null.
    static std::unique_ptr<PrefsStore> Open(const std::string& dataDir, std::string* error);
    /// A store that lives in memory only, for a run whose file cannot be opened at all.
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// `def` when the key is absent or holds a string.
    int GetInt(const std::string& key, int def) const;
    /// `def` when the key is absent or holds an integer.
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const;

    /// Each returns once the write is committed; false (see lastError()) when it could not be.
    bool SetInt(const std::string& key, int value);
    bool SetString(const std::string& key, const std::string& value);
    /// Deleting an absent key succeeds.
    bool DeleteKey(const std::string& key);

    /// Every key, ordered by its bytes.
    std::vector<Entry> All() const;

    /// The same reads, telling a failed read from an absent key: true when the store answered
    /// (`*entry` empty for an absent key), false when it could not be read (see lastError()).
    bool Lookup(const std::string& key, std::optional<Entry>* entry) const;
    bool ReadAll(std::vector<Entry>* entries) const;

    /// Makes every change in one transaction: a kill leaves all of them stored or none. False
    /// (see lastError()) when the transaction could not commit; nothing is changed then.
    bool Write(const std::vector<Change>& changes);

    /// How long a call waits for another program's lock before it fails. Open() waits up to
    /// 2 s; the game sets a shorter wait for play (see PlayerPrefs).
    void SetBusyTimeout(int milliseconds);
    /// Opened without writing (see Open()): every write fails.
    bool readOnly() const { return readOnly_; }

    /// Path the unusable file was moved to when Open recovered from one; empty otherwise.
    const std::string& recoveredFrom() const { return recoveredFrom_; }
    /// What went wrong in the latest failed call; reads that fail return their default.
    const std::string& lastError() const { return lastError_; }
    /// Full path of the store file.
    const std::string& path() const { return path_; }

  private:
    PrefsStore(std::unique_ptr<PrefsConnection> connection, std::string path,
               std::string recoveredFrom, std::string readOnlyBecause);
    static std::unique_ptr<PrefsStore> MoveAsideAndStartAfresh(const std::string& path,
                                                               const std::string& unusable,
                                                               std::string* report);

    std::optional<Entry> Find(const std::string& key) const;
    bool Commit(const char* what, const std::string& key, int rc);
    /// `subject`: what the call was about, quoted ("\"MaxLevel\"", or "every key").
    void NoteError(const char* what, const std::string& subject) const;

    std::unique_ptr<PrefsConnection> connection_;
    std::string path_;
    std::string recoveredFrom_;
    bool readOnly_ = false;
    std::string readOnlyBecause_;
    mutable std::string lastError_;
};

}  // namespace engine
