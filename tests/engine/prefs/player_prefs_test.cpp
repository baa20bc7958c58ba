/*
 * Checks that the static PlayerPrefs calls follow one set of rules whether they land in the
 * in-memory map or in a PrefsStore file. The fixture picks the backend from the test parameter and
 * attaches it through PlayerPrefs::Use, which is state shared by the whole process. A separate
 * test switches backends by hand and opens a second store on the same folder to see what reached
 * the file.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/test_support.h"

namespace engine {
namespace {

enum class Backend { kMemory, kStore };

// Game code must behave the same in unit tests (memory) and in the game (store), so every
// rule runs against both.
class PlayerPrefsTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        if (GetParam() == Backend::kStore) {
            store_ = PrefsStore::Open(dir_.path(), nullptr);
            ASSERT_NE(store_, nullptr);
        }
        // For kMemory store_ is still null, and a null pointer is what selects the in-memory map.
        PlayerPrefs::Use(store_.get());
    }
    // Runs before the members are destroyed, so PlayerPrefs lets go of the raw pointer before
    // store_ frees the store.
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    // Declared before store_ and so destroyed after it: the store closes before its folder is
    // removed.
    test::TempDir dir_;
    std::unique_ptr<PrefsStore> store_;
};

TEST_P(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "dflt"), "dflt");
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST_P(PlayerPrefsTest, AKeyHoldsOneKindAtATime) {
    PlayerPrefs::SetInt("k", 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    // The fallback 9 tells a stored 0 from a missing key, which would give 9.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 0);
    EXPECT_EQ(PlayerPrefs::GetString("k", "dflt"), "dflt");

    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("k", "dflt"), "text");

    PlayerPrefs::SetInt("k", -3);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), -3);
    EXPECT_EQ(PlayerPrefs::GetString("k", "dflt"), "dflt");
}

TEST_P(PlayerPrefsTest, DeleteKeyRemovesOnlyThatKey) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "");
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PlayerPrefsTest,
                         ::testing::Values(Backend::kMemory, Backend::kStore),
                         [](const auto& info) {
                             return info.param == Backend::kMemory ? "Memory" : "Store";
                         });

TEST(PlayerPrefsUse, WritesGoToTheStoreFileAndNullStartsAnEmptyMap) {
    test::TempDir dir;
    auto store = PrefsStore::Open(dir.path(), nullptr);
    ASSERT_NE(store, nullptr);

    PlayerPrefs::Use(nullptr);
    PlayerPrefs::SetInt("memoryOnly", 1);
    PlayerPrefs::Use(store.get());
    EXPECT_FALSE(PlayerPrefs::HasKey("memoryOnly"));
    PlayerPrefs::SetInt("Level", 12);

    // Another store on the same file sees the write at once: nothing waits for Save().
    auto reader = PrefsStore::Open(dir.path(), nullptr);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetInt("Level", 0), 12);
    EXPECT_FALSE(reader->HasKey("memoryOnly"));

    // memoryOnly was set in the first map, so its absence below shows that a map does not survive
    // a switch to a store and back.
    PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("memoryOnly"));
}

}  // namespace
}  // namespace engine
