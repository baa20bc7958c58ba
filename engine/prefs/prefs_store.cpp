#include "engine/prefs/prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/platform/platform.h"
#include "engine/prefs/store_trouble.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite3";

// Long enough to ride out another process's commit or checkpoint (`hunch prefs set` while the
// game runs), short enough that a lock nobody releases surfaces as an error, not a hang.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kReadOnlyConsequence =
    "reading it without writing: what this run changes lasts until the game closes";

// STRICT with an ANY column keeps each value's own type (text "5" stays text), and the CHECK
// admits nothing but a 32-bit integer or text, so every row maps onto GetInt or GetString.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL CHECK ((typeof(value) = 'integer'"
    "   AND value BETWEEN -2147483648 AND 2147483647) OR typeof(value) = 'text')"
    ") STRICT, WITHOUT ROWID";

constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs ORDER BY key";

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Resets the statement when the call is done with it. Leaving a SELECT mid-row would keep its
// read transaction open, pinning this connection to an old snapshot (blind to other processes'
// writes) and holding back WAL checkpoints.
class StatementRun {
  public:
    explicit StatementRun(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementRun() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;
    sqlite3_stmt* get() const { return statement_; }

  private:
    sqlite3_stmt* statement_;
};

// The bound text must outlive the run (SQLITE_STATIC), which StatementRun's scope guarantees.
// The explicit length keeps keys with embedded NULs distinct.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), bytes) : std::string();
}

// False for a value the schema keeps out.
bool ReadValue(sqlite3_stmt* statement, int column, PrefsStore::Entry* entry) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            if (number < INT_MIN || number > INT_MAX) return false;
            entry->isInt = true;
            entry->intValue = static_cast<int>(number);
            return true;
        }
        case SQLITE_TEXT:
            entry->isInt = false;
            entry->stringValue = ColumnText(statement, column);
            return true;
        default:
            return false;
    }
}

struct OpenFailure {
    int code = SQLITE_OK;
    int systemErrno = 0;
    std::string message;  // SQLite's own
    bool contentAtFault = false;
};

// Taken at once: a later call on the handle (even a PRAGMA that only resets a setting) replaces
// SQLite's message, which is how a failure came to be reported as "not an error".
void Note(sqlite3* db, int rc, OpenFailure* failure) {
    failure->code = rc;
    failure->systemErrno = db ? sqlite3_system_errno(db) : 0;
    failure->message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (failure->message == "not an error") failure->message = sqlite3_errstr(rc);
}

std::string InWords(const OpenFailure& failure, const std::string& path) {
    return TroubleInWords(failure.code, failure.systemErrno, path) + " (" + failure.message + ")";
}

// Codes that blame the bytes of the file itself, its content or its layout: moving it aside and
// starting over fixes those. Anything else (locked, read-only, disk full, a side file SQLite
// cannot use, I/O, memory) would strike a fresh store as well, and moving a healthy store aside
// would look to the player like lost progress.
bool ContentAtFault(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // a database of some other layout: no such table or column
            return true;
        default:
            return false;
    }
}

// How a connection may use the file. Read-only and immutable are the fallbacks for a file that
// cannot be written; immutable also reads past locks and side files that keep even a read-only
// connection out (a -wal that is a directory), at the price of not seeing a live WAL.
enum class Mode { ReadWrite, ReadOnly, Immutable };

// The write journal (HUNCH_PREFS_JOURNAL): a line before each write and one once it is
// committed, so a test that kills the game can tell which writes were reported done. Key and
// value are hex, so no byte of theirs can break a line. Written with one write() per line on an
// O_APPEND descriptor: a kill leaves whole lines.
int JournalFd() {
    static const int fd = [] {
        const char* path = std::getenv("HUNCH_PREFS_JOURNAL");
        if (!path || !*path) return -1;
        return open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return fd;
}

std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

void Journal(const char* phase, const char* kind, const std::string& key,
             const std::string& value) {
    const int fd = JournalFd();
    if (fd < 0) return;
    const std::string line =
        std::string(phase) + " " + kind + " " + Hex(key) + " " + Hex(value) + "\n";
    if (write(fd, line.data(), line.size()) < 0) {
        // Only a test reads the journal; the game goes on without it.
    }
}

const char* JournalKind(const PrefsStore::Change& change) {
    switch (change.kind) {
        case PrefsStore::Change::Kind::Int:
            return "int";
        case PrefsStore::Change::Kind::String:
            return "str";
        case PrefsStore::Change::Kind::Delete:
            break;
    }
    return "del";
}

std::string JournalValue(const PrefsStore::Change& change) {
    switch (change.kind) {
        case PrefsStore::Change::Kind::Int:
            return std::to_string(change.intValue);
        case PrefsStore::Change::Kind::String:
            return change.stringValue;
        case PrefsStore::Change::Kind::Delete:
            break;
    }
    return "";
}

std::string Quoted(const std::string& key) {
    return "\"" + key + "\"";
}

// The first few keys of a batch, for a log line of reasonable length.
std::string ChangedKeys(const std::vector<PrefsStore::Change>& changes) {
    constexpr size_t kNamed = 3;
    std::string keys;
    for (size_t i = 0; i < changes.size() && i < kNamed; ++i)
        keys += (keys.empty() ? "" : ", ") + Quoted(changes[i].key);
    if (changes.size() > kNamed)
        keys += " and " + std::to_string(changes.size() - kNamed) + " more";
    return keys;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

struct PrefsConnection {
    explicit PrefsConnection(sqlite3* handle) : db(handle) {}
    ~PrefsConnection() {
        // sqlite3_close refuses while statements are alive, so they go first.
        select.reset();
        upsert.reset();
        remove.reset();
        all.reset();
        sqlite3_close(db);
    }
    PrefsConnection(const PrefsConnection&) = delete;
    PrefsConnection& operator=(const PrefsConnection&) = delete;

    sqlite3* db;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement all;
};

namespace {

int Prepare(sqlite3* db, const char* sql, Statement* out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out->reset(raw);
    return rc;
}

// Lines of an integrity report that blame one row for breaking the table's rules (a value of
// the wrong type written by another tool) rather than the file's structure. Such a row reads
// as absent (see Find), so it is no reason to move every other key out of sight.
bool RowRuleOnly(const std::string& line) {
    return line.rfind("CHECK constraint failed in prefs", 0) == 0 ||
           line.rfind("NULL value in prefs.", 0) == 0 ||
           (line.rfind("non-", 0) == 0 && line.find(" value in prefs.") != std::string::npos);
}

// quick_check is cheap on a store this small and catches damage that would otherwise surface
// as a failing write in the middle of a level. CHECK constraints are left out of it (they are
// switched back on at once, so the game's own writes stay held to them).
int CheckIntegrity(sqlite3* db, OpenFailure* failure) {
    sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    std::string verdict;
    int rc;
    {
        Statement check;
        rc = Prepare(db, "PRAGMA quick_check", &check);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(check.get());
            if (rc != SQLITE_ROW) break;
            std::string line = ColumnText(check.get(), 0);
            if (line == "ok" || RowRuleOnly(line)) continue;
            if (!verdict.empty()) verdict += ' ';
            verdict += line;
        }
    }
    if (rc != SQLITE_DONE) Note(db, rc, failure);
    sqlite3_exec(db, "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
    if (rc != SQLITE_DONE) return rc;
    if (verdict.empty()) return SQLITE_OK;
    // The report spans lines; the log and the command line want one.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    failure->code = SQLITE_CORRUPT;
    failure->message = "integrity check failed: " + verdict;
    return SQLITE_CORRUPT;
}

// The layout is checked (by preparing every statement) before the journal mode changes, since
// that rewrites the file header and a foreign file must be moved aside exactly as found.
// WAL with synchronous=FULL makes each commit durable when it returns. Should a platform refuse
// WAL, journal_mode reports the mode it kept; commits stay durable there too, only slower.
// A connection that may not write leaves the file as it is: no table made, no mode changed.
int Configure(PrefsConnection& connection, Mode mode, OpenFailure* failure) {
    sqlite3* db = connection.db;
    int rc = CheckIntegrity(db, failure);
    if (rc != SQLITE_OK) return rc;
    if (mode == Mode::ReadWrite) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = Prepare(db, kSelect, &connection.select);
    if (rc == SQLITE_OK) rc = Prepare(db, kUpsert, &connection.upsert);
    if (rc == SQLITE_OK) rc = Prepare(db, kDelete, &connection.remove);
    if (rc == SQLITE_OK) rc = Prepare(db, kSelectAll, &connection.all);
    if (rc == SQLITE_OK && mode == Mode::ReadWrite)
        rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && mode == Mode::ReadWrite)
        rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Note(db, rc, failure);
    return rc;
}

// A file: URI for the path, so that immutable=1 can be asked for; the characters a URI gives a
// meaning to are escaped.
std::string UriOf(const std::string& path) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += kDigits[c >> 4];
            uri += kDigits[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

std::unique_ptr<PrefsConnection> Connect(const std::string& path, Mode mode, int busyTimeoutMs,
                                         OpenFailure* failure) {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite)
        rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    else if (mode == Mode::ReadOnly)
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    else
        rc = sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Owns the handle even when opening failed: SQLite wants that one closed too.
    auto connection = std::make_unique<PrefsConnection>(db);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        rc = Configure(*connection, mode, failure);
    } else {
        Note(db, rc, failure);
    }
    if (rc == SQLITE_OK) return connection;
    failure->contentAtFault = ContentAtFault(failure->code);
    // A rejected file is moved aside exactly as found: no checkpoint folds its WAL in on close.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return nullptr;
}

// prefs.sqlite3.corrupt-<now>, or .2, .3, ... after it: rename replaces its target without a
// word, and an earlier aside from the same second must survive.
std::string AsideName(const std::string& path) {
    using namespace std::chrono;
    const long long now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const std::string base = path + ".corrupt-" + std::to_string(now);
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? base : base + "." + std::to_string(n);
        if (!Exists(name) && !Exists(name + "-wal") && !Exists(name + "-shm")) return name;
    }
}

// The -wal goes first: a fresh store created beside a stale WAL would replay that WAL's pages
// into itself. Keeping SQLite's suffixes lets the aside be opened, WAL and all, for a look.
bool MoveAside(const std::string& path, const std::string& aside, std::string* message) {
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::string from = path + suffix;
        if (!Exists(from)) continue;
        std::error_code ec;
        fs::rename(from, aside + suffix, ec);
        if (ec) {
            *message = "cannot move " + from + " aside to " + aside + suffix + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& dataDir, std::string* error) {
    std::string unused;
    std::string& report = error ? *error : unused;
    report.clear();
    if (dataDir.empty()) {
        report = "prefs: no data folder given";
        return nullptr;
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        report = "prefs: cannot create the data folder " + dataDir + ": " + ec.message();
        return nullptr;
    }
    const std::string path = (fs::path(dataDir) / kFileName).string();
    OpenFailure first;
    if (auto connection = Connect(path, Mode::ReadWrite, kBusyTimeoutMs, &first)) {
        // A file the process may read but not write opens all the same, read-only; so does one
        // whose -shm is no file, which SQLite then maps read-only.
        const bool readOnly =
            sqlite3_db_readonly(connection->db, "main") == 1 || !SideFileProblems(path).empty();
        const std::string why = readOnly ? TroubleInWords(SQLITE_READONLY, 0, path) : "";
        if (readOnly)
            report = "prefs: cannot write " + path + ": " + why + "; " + kReadOnlyConsequence;
        return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(connection), path, "", why));
    }
    const std::vector<std::string> sideProblems = SideFileProblems(path);
    if (first.contentAtFault && sideProblems.empty() && Exists(path)) {
        return MoveAsideAndStartAfresh(path, InWords(first, path), &report);
    }
    // Nothing is wrong with what the file holds: it stays where it is, and is read if it can be.
    std::string why;
    for (const std::string& problem : sideProblems) why += (why.empty() ? "" : "; ") + problem;
    if (why.empty()) why = InWords(first, path);
    if (Exists(path)) {
        for (Mode mode : {Mode::ReadOnly, Mode::Immutable}) {
            OpenFailure again;
            // What kept a writer out past the busy timeout keeps a reader out as well: no
            // second wait.
            auto connection = Connect(path, mode, 0, &again);
            if (!connection) continue;
            report = "prefs: cannot write " + path + ": " + why + "; " + kReadOnlyConsequence;
            return std::unique_ptr<PrefsStore>(
                new PrefsStore(std::move(connection), path, "", why));
        }
    }
    report = "prefs: cannot open " + path + ": " + why;
    return nullptr;
}

std::unique_ptr<PrefsStore> PrefsStore::MoveAsideAndStartAfresh(const std::string& path,
                                                                const std::string& unusable,
                                                                std::string* report) {
    const std::string aside = AsideName(path);
    std::string moveError;
    if (!MoveAside(path, aside, &moveError)) {
        *report = "prefs: " + path + " is unusable (" + unusable + ") and " + moveError;
        return nullptr;
    }
    OpenFailure second;
    auto connection = Connect(path, Mode::ReadWrite, kBusyTimeoutMs, &second);
    if (!connection) {
        *report = "prefs: moved the unusable " + path + " (" + unusable + ") aside to " + aside +
                  ", but cannot create a fresh store: " + InWords(second, path);
        return nullptr;
    }
    *report = "prefs: " + path + " was unusable (" + unusable + "); moved it aside to " + aside +
              " and started an empty store";
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(connection), path, aside, ""));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    OpenFailure failure;
    auto connection = Connect(":memory:", Mode::ReadWrite, 0, &failure);
    if (!connection) return nullptr;
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(connection), ":memory:", "", ""));
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsConnection> connection, std::string path,
                       std::string recoveredFrom, std::string readOnlyBecause)
    : connection_(std::move(connection)),
      path_(std::move(path)),
      recoveredFrom_(std::move(recoveredFrom)),
      readOnly_(!readOnlyBecause.empty()),
      readOnlyBecause_(std::move(readOnlyBecause)) {
    // A new or recovered file must outlive a restart too.
    if (!readOnly_ && path_ != ":memory:") platform::PersistStorage(path_);
}

PrefsStore::~PrefsStore() = default;

bool PrefsStore::Lookup(const std::string& key, std::optional<Entry>* found) const {
    found->reset();
    StatementRun run(connection_->select.get());
    int rc = BindText(run.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(run.get());
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) {
        NoteError("read", Quoted(key));
        return false;
    }
    Entry entry;
    entry.key = key;
    // Only a damaged or hand-edited file gets past the schema's CHECK; such a value reads as
    // absent everywhere, HasKey and All() included, so the three never disagree.
    if (ReadValue(run.get(), 0, &entry)) *found = std::move(entry);
    return true;
}

std::optional<PrefsStore::Entry> PrefsStore::Find(const std::string& key) const {
    std::optional<Entry> entry;
    Lookup(key, &entry);
    return entry;
}

int PrefsStore::GetInt(const std::string& key, int def) const {
    const std::optional<Entry> entry = Find(key);
    return entry && entry->isInt ? entry->intValue : def;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& def) const {
    const std::optional<Entry> entry = Find(key);
    return entry && !entry->isInt ? entry->stringValue : def;
}

bool PrefsStore::HasKey(const std::string& key) const {
    return Find(key).has_value();
}

bool PrefsStore::SetInt(const std::string& key, int value) {
    Journal("begin", "int", key, std::to_string(value));
    StatementRun run(connection_->upsert.get());
    int rc = BindText(run.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(run.get(), 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(run.get());
    const bool done = Commit("store", key, rc);
    if (done) Journal("done", "int", key, std::to_string(value));
    return done;
}

bool PrefsStore::SetString(const std::string& key, const std::string& value) {
    Journal("begin", "str", key, value);
    StatementRun run(connection_->upsert.get());
    int rc = BindText(run.get(), 1, key);
    if (rc == SQLITE_OK) rc = BindText(run.get(), 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(run.get());
    const bool done = Commit("store", key, rc);
    if (done) Journal("done", "str", key, value);
    return done;
}

bool PrefsStore::DeleteKey(const std::string& key) {
    Journal("begin", "del", key, "");
    StatementRun run(connection_->remove.get());
    int rc = BindText(run.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(run.get());
    const bool done = Commit("delete", key, rc);
    if (done) Journal("done", "del", key, "");
    return done;
}

bool PrefsStore::ReadAll(std::vector<Entry>* entries) const {
    entries->clear();
    StatementRun run(connection_->all.get());
    int rc;
    while ((rc = sqlite3_step(run.get())) == SQLITE_ROW) {
        Entry entry;
        entry.key = ColumnText(run.get(), 0);
        if (ReadValue(run.get(), 1, &entry)) entries->push_back(std::move(entry));
    }
    if (rc == SQLITE_DONE) return true;
    NoteError("list", "every key");
    return false;
}

std::vector<PrefsStore::Entry> PrefsStore::All() const {
    std::vector<Entry> entries;
    ReadAll(&entries);
    return entries;
}

bool PrefsStore::Write(const std::vector<Change>& changes) {
    for (const Change& change : changes)
        Journal("begin", JournalKind(change), change.key, JournalValue(change));
    sqlite3* db = connection_->db;
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const std::string* failedKey = nullptr;
    for (const Change& change : changes) {
        if (rc != SQLITE_OK) break;
        failedKey = &change.key;
        sqlite3_stmt* statement = change.kind == Change::Kind::Delete ? connection_->remove.get()
                                                                      : connection_->upsert.get();
        StatementRun run(statement);
        rc = BindText(run.get(), 1, change.key);
        if (rc == SQLITE_OK && change.kind == Change::Kind::Int)
            rc = sqlite3_bind_int(run.get(), 2, change.intValue);
        if (rc == SQLITE_OK && change.kind == Change::Kind::String)
            rc = BindText(run.get(), 2, change.stringValue);
        if (rc == SQLITE_OK) rc = sqlite3_step(run.get());
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) {
        failedKey = nullptr;
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        NoteError("store", failedKey ? Quoted(*failedKey) : ChangedKeys(changes));
        // After a failed COMMIT (disk full) the transaction may still be open.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    platform::PersistStorage(path_);
    for (const Change& change : changes)
        Journal("done", JournalKind(change), change.key, JournalValue(change));
    return true;
}

void PrefsStore::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(connection_->db, milliseconds);
}

bool PrefsStore::Commit(const char* what, const std::string& key, int rc) {
    if (rc == SQLITE_DONE) {
        platform::PersistStorage(path_);
        return true;
    }
    NoteError(what, Quoted(key));
    return false;
}

void PrefsStore::NoteError(const char* what, const std::string& subject) const {
    sqlite3* db = connection_->db;
    // A store opened read-only fails for the reason it was opened so, which the file may no
    // longer show (a lock that has gone, a disk that has room again).
    const std::string words =
        readOnly_ ? readOnlyBecause_ + ", so it was opened read-only"
                  : TroubleInWords(sqlite3_extended_errcode(db), sqlite3_system_errno(db), path_);
    lastError_ = std::string("prefs: cannot ") + what + " " + subject + " in " + path_ + ": " +
                 words + " (" + sqlite3_errmsg(db) + ")";
}

}  // namespace engine
