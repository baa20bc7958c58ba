// A row that another tool wrote past the store's type rule costs only that key: the file stays
// in place and every other key keeps its value. Real damage is still moved aside.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/test_support.h"

namespace engine {
namespace {

using test::TempDir;

// Another tool, writing without the store's CHECK (a value the game would never store).
void WriteAround(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string all = "PRAGMA ignore_check_constraints = ON; " + sql;
    EXPECT_EQ(sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(PrefsRowRules, ARowBreakingTheTypeRuleReadsAsAbsentAndTheRestStays) {
    struct Case {
        const char* what;
        const char* sql;
    };
    const Case cases[] = {
        {"a real number", "UPDATE prefs SET value = 1.5 WHERE key = 'KeyStar'"},
        {"past 32 bits", "UPDATE prefs SET value = 4294967296 WHERE key = 'KeyStar'"},
        {"a blob", "UPDATE prefs SET value = x'0102' WHERE key = 'KeyStar'"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        {
            auto store = PrefsStore::Open(dir.path(), nullptr);
            ASSERT_NE(store, nullptr);
            ASSERT_TRUE(store->SetInt("MaxLevel", 17));
            ASSERT_TRUE(store->SetString("DATE_INITIALIZED", "2026-12-01T09:00:00"));
            ASSERT_TRUE(store->SetInt("KeyStar", 4));
        }
        WriteAround(dir.file("prefs.sqlite3"), c.sql);

        std::string error;
        auto store = PrefsStore::Open(dir.path(), &error);
        ASSERT_NE(store, nullptr) << c.what << ": " << error;
        EXPECT_EQ(error, "") << c.what;
        EXPECT_EQ(store->recoveredFrom(), "") << c.what;
        EXPECT_EQ(store->GetInt("MaxLevel", 1), 17) << c.what;
        EXPECT_EQ(store->GetString("DATE_INITIALIZED"), "2026-12-01T09:00:00") << c.what;
        EXPECT_FALSE(store->HasKey("KeyStar")) << c.what;
        EXPECT_EQ(store->GetInt("KeyStar", 0), 0) << c.what;
        EXPECT_EQ(store->All().size(), 2u) << c.what;
        // The game's own write mends the key, and the rule still holds for the game's writes.
        ASSERT_TRUE(store->SetInt("KeyStar", 5)) << c.what << ": " << store->lastError();
        EXPECT_EQ(store->GetInt("KeyStar", 0), 5) << c.what;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                << c.what << ": " << entry.path();
    }
}

}  // namespace
}  // namespace engine
