// A store in trouble never costs the player stored progress: a side file SQLite cannot use, a
// lock held by another program, a damaged file. Only a damaged file is moved aside; every
// other state keeps the file as it is, says why in words, and keeps what the game writes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Another program with the store open: a plain SQLite connection of its own.
class OtherProgram {
  public:
    explicit OtherProgram(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    }
    ~OtherProgram() { sqlite3_close(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void Run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }

  private:
    sqlite3* db_ = nullptr;
};

// Holding a write transaction keeps every other writer out; readers still read (WAL).
constexpr const char* kWriteLock = "BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('other', 1)";
// In exclusive locking mode a writer keeps readers out as well. It can take the store only
// while no one else has it open, so this is a lock the game meets at start, never in play.
constexpr const char* kFullLock =
    "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('other', 1)";

class StoreTroubleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto store = PrefsStore::Open(dir_.path(), nullptr);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("CurrentLevel", 5));
        ASSERT_TRUE(store->SetInt("MaxLevel", 6));
        ASSERT_TRUE(store->SetInt("count_rewardads", 4));
        Debug::SetEchoToStderr(false);
        Debug::OpenFile(log_);
    }
    void TearDown() override {
        PlayerPrefs::Use(nullptr);
        Debug::CloseFile();
        Debug::SetEchoToStderr(true);
    }

    std::vector<std::string> LogLines(const std::string& containing) const {
        std::vector<std::string> lines;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);)
            if (line.find(containing) != std::string::npos) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Asides() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }
    // What a later run finds in the file.
    int Stored(const std::string& key) const {
        auto reader = PrefsStore::Open(dir_.path(), nullptr);
        return reader ? reader->GetInt(key, -1) : -2;
    }

    test::TempDir dir_;
    std::string store_ = dir_.file("prefs.sqlite3");
    std::string log_ = dir_.file("log.txt");
};

enum class Opens { ForWriting, ReadOnly, Afresh };

struct OpenCase {
    const char* state;
    std::function<void(const std::string& store)> make;
    Opens opens;
    const char* says;  // in the message, in words
};

TEST_F(StoreTroubleTest, EachStateAtStartOpensAsFarAsItCanAndKeepsTheFile) {
    const OpenCase cases[] = {
        {"healthy", [](const std::string&) {}, Opens::ForWriting, ""},
        {"-wal is a directory",
         [](const std::string& store) { fs::create_directory(store + "-wal"); }, Opens::ReadOnly,
         "prefs.sqlite3-wal is a directory, not a file"},
        {"-shm is a directory",
         [](const std::string& store) { fs::create_directory(store + "-shm"); }, Opens::ReadOnly,
         "prefs.sqlite3-shm is a directory, not a file"},
        {"-journal is a directory",
         [](const std::string& store) { fs::create_directory(store + "-journal"); },
         Opens::ReadOnly, "prefs.sqlite3-journal is a directory, not a file"},
        {"not a database",
         [](const std::string& store) {
             test::WriteBytes(store, std::string(8192, 'x'));
             fs::remove(store + "-wal");
             fs::remove(store + "-shm");
         },
         Opens::Afresh, "it is not a database"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.state);
        TearDown();
        fs::remove_all(dir_.path());
        SetUp();
        c.make(store_);
        std::string error;
        auto store = PrefsStore::Open(dir_.path(), &error);
        ASSERT_NE(store, nullptr) << error;
        EXPECT_EQ(error.find("not an error"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(store->readOnly(), c.opens == Opens::ReadOnly);
        EXPECT_EQ(Asides().size(), c.opens == Opens::Afresh ? 1u : 0u);
        // The player's level is there whenever the file held it.
        EXPECT_EQ(store->GetInt("MaxLevel", 1), c.opens == Opens::Afresh ? 1 : 6);
        EXPECT_EQ(store->SetInt("MaxLevel", 7), c.opens != Opens::ReadOnly);
        store.reset();
        if (c.opens == Opens::ReadOnly) {
            // Left exactly as it was: the next run, with the side file gone, finds it all.
            fs::remove_all(store_ + "-wal");
            fs::remove_all(store_ + "-shm");
            fs::remove_all(store_ + "-journal");
            EXPECT_EQ(Stored("MaxLevel"), 6);
        }
    }
}

TEST_F(StoreTroubleTest, AStoreLockedAtStartIsReadWithoutWriting) {
    OtherProgram other(store_);
    other.Run(kFullLock);
    std::string error;
    auto store = PrefsStore::Open(dir_.path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(store->readOnly());
    EXPECT_NE(error.find("it is locked by another program"), std::string::npos) << error;
    EXPECT_EQ(store->GetInt("MaxLevel", 1), 6);
    EXPECT_TRUE(Asides().empty());
}

struct PlayCase {
    const char* lock;
    const char* sql;
    bool letGo;  // the store comes back as the game closes, not while it plays
};

// Win, a hint and a milestone while another program holds the store: nothing reaches the file,
// the game sees all of it, one line says so, and all of it is stored once the store is back.
TEST_F(StoreTroubleTest, ChangesTheStoreRefusesAreKeptAndStoredOnceItIsBack) {
    const PlayCase cases[] = {
        {"write lock, back during play", kWriteLock, false},
        {"write lock, back as the game closes", kWriteLock, true},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.lock);
        TearDown();
        fs::remove_all(dir_.path());
        SetUp();
        auto store = PrefsStore::Open(dir_.path(), nullptr);
        ASSERT_NE(store, nullptr);
        PlayerPrefs::Use(store.get());
        {
            OtherProgram other(store_);
            other.Run(c.sql);
            PlayerPrefs::SetInt("MaxLevel", 7);
            PlayerPrefs::SetInt("CurrentLevel", 7);
            // A counter read and written back while the store cannot be read either.
            PlayerPrefs::SetInt("count_rewardads", PlayerPrefs::GetInt("count_rewardads", 0) + 1);
            PlayerPrefs::Write({{"FB_Event_Success_Reward_5", PrefsStore::Change::Kind::Int, 1, ""},
                                {"Queue", PrefsStore::Change::Kind::String, 0, "sent later"}});
            EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel", 1), 7);
            EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads", 0), 5);
            EXPECT_EQ(PlayerPrefs::GetString("Queue"), "sent later");
            EXPECT_EQ(PlayerPrefs::KeptChanges(), 5u);
            EXPECT_FALSE(PlayerPrefs::StoreKept());  // still locked
            EXPECT_EQ(LogLines("prefs: cannot").size(), 1u);
            EXPECT_EQ(LogLines("locked by another program").size(), 1u);
        }  // the other program closes, and its transaction is rolled back
        EXPECT_EQ(Stored("MaxLevel"), 6);  // nothing half-written meanwhile
        if (c.letGo) {
            PlayerPrefs::Use(nullptr);
        } else {
            EXPECT_TRUE(PlayerPrefs::StoreKept());
            EXPECT_EQ(LogLines("stored the 5 changes kept meanwhile").size(), 1u);
        }
        EXPECT_EQ(PlayerPrefs::KeptChanges(), 0u);
        EXPECT_EQ(Stored("MaxLevel"), 7);
        EXPECT_EQ(Stored("CurrentLevel"), 7);
        EXPECT_EQ(Stored("count_rewardads"), 5);
        EXPECT_EQ(Stored("FB_Event_Success_Reward_5"), 1);
        EXPECT_TRUE(LogLines("were not stored").empty());
        PlayerPrefs::Use(nullptr);
    }
}

TEST_F(StoreTroubleTest, AReadOnlyStoreKeepsTheRunsChangesUntilTheGameClosesAndSaysSo) {
    fs::create_directory(store_ + "-wal");
    auto store = PrefsStore::Open(dir_.path(), nullptr);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->readOnly());
    PlayerPrefs::Use(store.get());
    PlayerPrefs::SetInt("MaxLevel", 7);
    PlayerPrefs::SetInt("CurrentLevel", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel", 1), 7);
    EXPECT_FALSE(PlayerPrefs::StoreKept());
    PlayerPrefs::StoreKeptWhenDue();
    EXPECT_EQ(LogLines("is open read-only; the game keeps this run's changes").size(), 1u);
    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(LogLines("2 changes of this run were not stored").size(), 1u);
    fs::remove(store_ + "-wal");
    EXPECT_EQ(Stored("MaxLevel"), 6);  // the file as it was, not emptied
}

}  // namespace
}  // namespace engine
