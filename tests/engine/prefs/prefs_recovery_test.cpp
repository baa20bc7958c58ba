// An unusable store file is moved aside, never wiped, and the game carries on with a fresh one.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Repeats the seed plus a counter byte until there are at least 8192 bytes. "main " adds 6 bytes a
// round, so it stops after 1366 rounds at 8196 bytes. The result depends only on the seed, so a
// test can build the same bytes again to compare.
std::string Garbage(const std::string& seed) {
    std::string bytes;
    for (int i = 0; bytes.size() < 8192; ++i) bytes += seed + char(i & 0xff);
    return bytes;
}

// sqlite3_open creates a missing file, which the ForeignLayout case relies on. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real store with enough keys to span several pages, then one leaf page overwritten.
void DamageAPage(const std::string& dir) {
    const std::string path = dir + "/prefs.sqlite3";
    // The returned store is a temporary, so it is closed again by the end of this statement,
    // before RunSql opens the same file.
    ASSERT_NE(PrefsStore::Open(dir, nullptr), nullptr);  // our layout, folded into one file
    RunSql(path,
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
           " INSERT INTO prefs SELECT 'key' || i, 'value' FROM n");
    std::string bytes = ReadBytes(path);
    const size_t pageSize = 4096;
    // Makes sure the page overwritten below lies inside the file with more pages after it.
    ASSERT_GT(bytes.size(), 4 * pageSize);
    // Replaces bytes 8192 to 12287, the third page, with the same number of bytes, so the file
    // size does not change. The first page with the SQLite header stays intact, so the file still
    // looks like a database and the damage lies deeper.
    bytes.replace(2 * pageSize, pageSize, std::string(pageSize, '\x5a'));
    WriteBytes(path, bytes);
}

struct CorruptCase {
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    std::function<void(const std::string& dir)> damage;
};

class PrefsRecoveryTest : public ::testing::TestWithParam<CorruptCase> {
  protected:
    // The store's data files, by suffix, as they are before the store opens. The -shm is left
    // out: it holds only an index SQLite rebuilds from the WAL, and merely opening touches it.
    std::map<std::string, std::string> Snapshot() const {
        // Keyed by suffix, with "" for the main file. A file that does not exist gets no entry, so
        // the later comparison covers just the files that were there.
        std::map<std::string, std::string> files;
        for (const char* suffix : {"", "-wal"}) {
            const std::string path = store_ + suffix;
            if (fs::exists(path)) files[suffix] = ReadBytes(path);
        }
        return files;
    }

    TempDir dir_;
    // Built from dir_, which must therefore stay declared above it.
    std::string store_ = dir_.file("prefs.sqlite3");
};

TEST_P(PrefsRecoveryTest, MovesTheFileAsideAndStartsFresh) {
    GetParam().damage(dir_.path());
    // Must be taken before Open, which renames the damaged files and puts a new store at the old
    // path.
    const auto before = Snapshot();
    // Stops here if the damage step produced no file; otherwise Open would simply create a new
    // store and there would be nothing to recover.
    ASSERT_EQ(before.count(""), 1u);
    const bool hadShm = fs::exists(store_ + "-shm");

    std::string error;
    auto store = PrefsStore::Open(dir_.path(), &error);
    ASSERT_NE(store, nullptr) << error;

    const std::string aside = store->recoveredFrom();
    const std::string prefix = store_ + ".corrupt-";
    // rfind with position 0 can match only at the start, so 0 means that aside begins with the
    // prefix.
    ASSERT_EQ(aside.rfind(prefix, 0), 0u) << aside;
    EXPECT_TRUE(std::regex_match(aside.substr(prefix.size()), std::regex("[0-9]+"))) << aside;
    EXPECT_NE(error.find(store_), std::string::npos) << error;
    EXPECT_NE(error.find(aside), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "the log takes one line per entry: " << error;
    if (hadShm) {
        EXPECT_TRUE(fs::exists(aside + "-shm"));
    }
    // The WAL must move under the same new name as the main file, as aside plus "-wal", because
    // SQLite finds it by that name.
    for (const auto& [suffix, bytes] : before) {
        // Compared as a flag: printing kilobytes of binary helps nobody.
        EXPECT_TRUE(ReadBytes(aside + suffix) == bytes) << "aside" << suffix << " differs";
    }

    EXPECT_TRUE(store->All().empty());
    ASSERT_TRUE(store->SetInt("Level", 3));
    // Closes the store first, so the reopened one shows what is on disk. That second Open must
    // also clear the message still held in error.
    store.reset();
    auto reopened = PrefsStore::Open(dir_.path(), &error);
    ASSERT_NE(reopened, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(reopened->recoveredFrom(), "");
    EXPECT_EQ(reopened->GetInt("Level", 0), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PrefsRecoveryTest,
    ::testing::Values(
        CorruptCase{"NotADatabase",
                    [](const std::string& dir) {
                        WriteBytes(dir + "/prefs.sqlite3", Garbage("not a database "));
                    }},
        CorruptCase{"NotADatabaseWithItsWalAndShm",
                    [](const std::string& dir) {
                        // All three files are garbage, so the main file and its companions have to
                        // be moved together. A stale WAL left behind would sit beside the fresh
                        // store.
                        WriteBytes(dir + "/prefs.sqlite3", Garbage("main "));
                        WriteBytes(dir + "/prefs.sqlite3-wal", Garbage("wal "));
                        WriteBytes(dir + "/prefs.sqlite3-shm", Garbage("shm "));
                    }},
        CorruptCase{"DamagedPage", DamageAPage},
        CorruptCase{"ForeignLayout",
                    [](const std::string& dir) {
                        // A healthy SQLite file whose prefs table has other columns: nothing is
                        // corrupt, yet the store cannot use it and must treat it like damage.
                        RunSql(dir + "/prefs.sqlite3",
                               "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsRecovery, NeverOverwritesAnEarlierAside) {
    TempDir dir;
    const std::string store = dir.file("prefs.sqlite3");
    using namespace std::chrono;
    const long long now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // Earlier asides for every second this test could run in.
    std::map<std::string, std::string> decoys;
    // Covers 32 seconds, from one before now to 30 after, so a suffix made from the current second
    // is already taken when Open looks for a free name.
    for (long long t = now - 1; t <= now + 30; ++t) {
        const std::string name = store + ".corrupt-" + std::to_string(t);
        decoys[name] = "decoy " + std::to_string(t);
        WriteBytes(name, decoys[name]);
    }
    WriteBytes(store, Garbage("fresh damage "));

    auto opened = PrefsStore::Open(dir.path(), nullptr);
    ASSERT_NE(opened, nullptr);
    // The chosen name must be none of the decoys, and the checks below show that the damaged bytes
    // arrived there and that no decoy changed.
    EXPECT_EQ(decoys.count(opened->recoveredFrom()), 0u) << opened->recoveredFrom();
    EXPECT_TRUE(ReadBytes(opened->recoveredFrom()) == Garbage("fresh damage "));
    for (const auto& [name, bytes] : decoys) EXPECT_EQ(ReadBytes(name), bytes) << name;
}

TEST(PrefsRecovery, AnEmptyFileIsANewStoreNotDamage) {
    // What a crash right after the file was created leaves behind.
    TempDir dir;
    WriteBytes(dir.file("prefs.sqlite3"), "");
    std::string error;
    auto store = PrefsStore::Open(dir.path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(store->recoveredFrom(), "");
    // A write proves that the empty file became a working store with its table, not just that it
    // opened.
    EXPECT_TRUE(store->SetInt("k", 1));
}

}  // namespace
}  // namespace engine
