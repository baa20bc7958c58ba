/*
 * Tests PrefsStore directly against real files: typed reads and defaults, persistence,
 * replacement, deletion, literal keys, and two stores open on one folder. Most tests open through
 * OpenClean, which also requires that an ordinary open reports no error and no recovery. Where
 * durability matters, the first store is closed by leaving its scope before a second one reads the
 * file back. Kinds are checked by reading each key both as an integer and as text, with a fallback
 * that was never stored.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "tests/engine/prefs/test_support.h"

namespace engine {
namespace {

using test::TempDir;

// Uses the setter that matches the entry's kind. The ASSERT returns only from this helper, so a
// failed write marks the test failed but does not stop it.
void Write(PrefsStore& store, const PrefsStore::Entry& e) {
    ASSERT_TRUE(e.isInt ? store.SetInt(e.key, e.intValue) : store.SetString(e.key, e.stringValue))
        << store.lastError();
}

class PrefsStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<PrefsStore> OpenClean() {
        // Starts out non-empty so that the check below proves a clean Open clears the string and
        // does not merely leave it alone.
        std::string error = "stale";
        auto store = PrefsStore::Open(dir_.path(), &error);
        // ASSERT cannot be used in a function that returns a value, so this one carries on after a
        // failure. Hence the null check below and the ASSERT_NE in the callers.
        EXPECT_NE(store, nullptr) << error;
        EXPECT_EQ(error, "");
        if (store) {
            EXPECT_EQ(store->recoveredFrom(), "");
        }
        return store;
    }

    TempDir dir_;
};

TEST_F(PrefsStoreTest, MissingKeyGivesTheDefaults) {
    auto store = OpenClean();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("absent", 42), 42);
    EXPECT_EQ(store->GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(store->GetString("absent"), "");
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_TRUE(store->All().empty());
}

TEST_F(PrefsStoreTest, ValuesSurviveReopenAndListInKeyOrder) {
    const std::vector<PrefsStore::Entry> written = {
        IntEntry("zeta", 3),
        IntEntry("Level", INT_MAX),
        IntEntry("min", INT_MIN),
        IntEntry("neg", -1),
        TextEntry("empty", ""),
        TextEntry("name", "Ann"),
        TextEntry("utf8", "名前 ✓"),
        TextEntry("digits", "5"),  // text that looks like a number stays text
        TextEntry("nul", std::string("a\0b", 3)),
        TextEntry("long", std::string(100000, 'x')),
    };
    {
        // The inner scope closes this store before the next one opens, so the values below have to
        // come from the file.
        auto store = OpenClean();
        ASSERT_NE(store, nullptr);
        for (const auto& e : written) Write(*store, e);
    }
    auto store = OpenClean();
    ASSERT_NE(store, nullptr);
    for (const auto& e : written) {
        SCOPED_TRACE(e.key);
        EXPECT_TRUE(store->HasKey(e.key));
        // No entry holds -99, so getting it back shows that a text entry does not read as an
        // integer, not even "digits" with its "5".
        EXPECT_EQ(store->GetInt(e.key, -99), e.isInt ? e.intValue : -99);
        EXPECT_EQ(store->GetString(e.key, "dflt"), e.isInt ? "dflt" : e.stringValue);
    }
    // std::string compares by byte, so capitals come first: Level, digits, empty, long, min and so
    // on. All() must return this order whatever the order of writing.
    std::vector<PrefsStore::Entry> sorted = written;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.key < b.key; });
    EXPECT_EQ(store->All(), sorted);
}

TEST_F(PrefsStoreTest, CreatesAMissingDataFolder) {
    // None of the three levels exists yet, so Open has to create the parents too.
    const std::string nested = dir_.file("a/b/c");
    std::string error;
    auto store = PrefsStore::Open(nested, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_TRUE(std::filesystem::exists(nested + "/prefs.sqlite3"));
}

TEST_F(PrefsStoreTest, ZeroAndEmptyStringCountAsSetUntilDeleted) {
    auto store = OpenClean();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("zero", 0));
    ASSERT_TRUE(store->SetString("blank", ""));
    EXPECT_TRUE(store->HasKey("zero"));
    EXPECT_TRUE(store->HasKey("blank"));
    EXPECT_EQ(store->GetInt("zero", 7), 0);
    EXPECT_EQ(store->GetString("blank", "dflt"), "");

    ASSERT_TRUE(store->DeleteKey("zero"));
    EXPECT_FALSE(store->HasKey("zero"));
    EXPECT_EQ(store->GetInt("zero", 7), 7);
    // Deleting a key that was never set still returns true: the result tells whether the call
    // succeeded, not whether something was removed.
    EXPECT_TRUE(store->DeleteKey("never-set"));
    EXPECT_EQ(store->All(), std::vector<PrefsStore::Entry>{TextEntry("blank", "")});
}

TEST_F(PrefsStoreTest, SecondWriteReplacesTheFirstWhateverItsKind) {
    struct Case {
        const char* name;
        PrefsStore::Entry first;
        PrefsStore::Entry second;
    };
    const Case cases[] = {
        {"int then int", IntEntry("k", 1), IntEntry("k", 2)},
        {"int then string", IntEntry("k", 1), TextEntry("k", "one")},
        {"string then int", TextEntry("k", "one"), IntEntry("k", 0)},
        {"string then string", TextEntry("k", "one"), TextEntry("k", "two")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, hiding nothing behind a "k" left by the case before.
        TempDir dir;
        {
            auto store = PrefsStore::Open(dir.path(), nullptr);
            ASSERT_NE(store, nullptr);
            Write(*store, c.first);
            Write(*store, c.second);
        }
        auto store = PrefsStore::Open(dir.path(), nullptr);
        ASSERT_NE(store, nullptr);
        // Exactly one entry may remain. A table that kept one row per kind would list two here
        // after "int then string".
        EXPECT_EQ(store->All(), std::vector<PrefsStore::Entry>{c.second});
        // The replaced kind no longer reads.
        EXPECT_EQ(store->GetInt("k", -5), c.second.isInt ? c.second.intValue : -5);
        EXPECT_EQ(store->GetString("k", "dflt"), c.second.isInt ? "dflt" : c.second.stringValue);
    }
}

TEST_F(PrefsStoreTest, KeysAreStoredLiterally) {
    const std::vector<std::string> keys = {
        "plain",
        "it's",
        "a'); DROP TABLE prefs; --",
        "\"quoted\"",
        "semi;colon",
        "?1",
        "%_",  // would match everything through LIKE
        "line\nbreak",
        "nul",
        std::string("nul\0tail", 8),  // must not collide with "nul"
        "",
    };
    auto store = OpenClean();
    ASSERT_NE(store, nullptr);
    // Each key stores its own index, so a collision shows up as a wrong number: if "nul" (8) and
    // the key with the embedded zero byte (9) were one key, the first would read 9.
    for (size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(store->SetInt(keys[i], int(i)));
    ASSERT_TRUE(store->SetString("sql", "'); DELETE FROM prefs; --"));

    // The extra one is the "sql" entry, which puts the same kind of text through the value side.
    EXPECT_EQ(store->All().size(), keys.size() + 1);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetInt(keys[i], -1), int(i)) << i;
    EXPECT_EQ(store->GetString("sql"), "'); DELETE FROM prefs; --");

    ASSERT_TRUE(store->DeleteKey("%_"));
    // 12 entries less one leaves 11, which equals keys.size(). A delete that treated "%_" as a
    // pattern would have removed more.
    EXPECT_EQ(store->All().size(), keys.size());
    EXPECT_TRUE(store->HasKey("plain"));
}

TEST_F(PrefsStoreTest, StoresOnOneFolderSeeEachOthersWrites) {
    // Both stores stay open for the whole test, like a running game and a tool working on the same
    // file.
    auto game = OpenClean();
    auto tool = OpenClean();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(tool, nullptr);
    // Read first: a lookup that stayed open would pin the old snapshot and miss the write.
    EXPECT_EQ(game->GetInt("Coins", -1), -1);
    ASSERT_TRUE(tool->SetInt("Coins", 50));
    EXPECT_EQ(game->GetInt("Coins", -1), 50);
    ASSERT_TRUE(game->SetString("Name", "Ann"));
    EXPECT_EQ(tool->GetString("Name"), "Ann");
    EXPECT_EQ(tool->All().size(), 2u);
}

TEST_F(PrefsStoreTest, ReportsAFolderItCannotUse) {
    const std::string notAFolder = dir_.file("plain-file");
    test::WriteBytes(notAFolder, "x");
    std::string error;
    EXPECT_EQ(PrefsStore::Open(notAFolder, &error), nullptr);
    EXPECT_NE(error.find(notAFolder), std::string::npos) << error;
    // The file in the way must keep its content; it is not treated as a damaged store.
    EXPECT_EQ(test::ReadBytes(notAFolder), "x");
}

}  // namespace
}  // namespace engine
