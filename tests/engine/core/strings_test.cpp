/*
 * Checks how Strings picks a language, looks up texts, fills in values and falls back when
 * something is missing. The fixture writes small tables to a temporary content folder, points
 * ContentPath at it and sends the log to a file there, so that tests can also count messages. A
 * test that rewrites a table must call Reload before it looks anything up. Root, language and log
 * file are shared by the whole process, so TearDown puts them back.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;
using engine::Strings;

namespace {

/// Small tables of our own in a content folder of our own; the real ones are checked by the
/// content test.
class StringsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name in the path keeps tests out of each other's folders, and remove_all clears
        // what an interrupted run may have left.
        dir_ =
            fs::temp_directory_path() /
            ("hunch_strings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "content/Strings");
        savedRoot_ = engine::ContentPath::Root();
        engine::ContentPath::SetRoot((dir_ / "content").string());
        // "only.en" has no zh text and "bad" is a number in the zh table, so both lead to the
        // English fallback.
        Write("en", R"({"greet": "Hello {0}, level {1}", "only.en": "Only English", "plain": "Hi",
                        "bad": "Fine"})");
        Write("zh", R"({"greet": "你好{0}，关卡{1}", "plain": "嗨", "bad": 3})");
        // Opened before the reload, so that messages about bad entries end up in the file that
        // LogCount reads.
        engine::Debug::OpenFile((dir_ / "log.txt").string());
        Strings::Reload();
        Strings::SetLanguage("en");
    }
    // The log is closed before its folder is removed, since some systems refuse to delete an open
    // file. The root is restored before Reload, so that the tables are no longer taken from the
    // temporary folder.
    void TearDown() override {
        engine::Debug::CloseFile();
        engine::ContentPath::SetRoot(savedRoot_);
        Strings::SetLanguage("en");
        Strings::Reload();
        fs::remove_all(dir_);
    }
    void Write(const std::string& language, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before a Reload reads it.
        std::ofstream(dir_ / "content/Strings" / (language + ".json")) << text;
    }
    // Closes the log so that everything written is in the file, reads it and opens it again for
    // later messages. Several counts in a row rely on OpenFile keeping the text that is already
    // there.
    int LogCount(const std::string& needle) {
        engine::Debug::CloseFile();
        std::string log = test_support::ReadFile((dir_ / "log.txt").string());
        engine::Debug::OpenFile((dir_ / "log.txt").string());
        int n = 0;
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1))
            ++n;
        return n;
    }
    fs::path dir_;
    std::string savedRoot_;
};

TEST(StringsLanguage, SystemNamesMapToATableOrEnglish) {
    // The part before '_', '-' or '.' decides, in either case of letters. It has to match as a
    // whole, so "zhx" and "z" give English, as does each language without a table.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh"}, {"zh-Hans-CN", "zh"},
        {"zh_TW", "zh"},       {"ZH", "zh"},
        {"zh", "zh"},          {"en_US.UTF-8", "en"},
        {"en-GB", "en"},       {"fr_FR.UTF-8", "en"},
        {"de", "en"},          {"C", "en"},
        {"POSIX", "en"},       {"", "en"},
        {"zhx", "en"},         {"z", "en"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Strings::Supported(name), expected) << name;
}

TEST_F(StringsTest, TextsComeFromTheChosenLanguageWithTheirValuesInPlace) {
    EXPECT_EQ(Strings::Format("greet", {"Ann", "12"}), "Hello Ann, level 12");
    Strings::SetLanguage("zh_CN.UTF-8");
    EXPECT_EQ(Strings::Language(), "zh");
    EXPECT_EQ(Strings::Format("greet", {"Ann", "12"}), "你好Ann，关卡12");
    EXPECT_EQ(Strings::Get("plain"), "嗨");
    // An unsupported language is replaced when it is set, so Language() reads back "en" and not
    // "fr".
    Strings::SetLanguage("fr");
    EXPECT_EQ(Strings::Language(), "en");
    EXPECT_EQ(Strings::Get("plain"), "Hi");
}

TEST_F(StringsTest, PlaceholdersWithoutAValueStayAsWritten) {
    // Only {0} has a value here. {1} is beyond the list, {x} and {} hold no number and the last
    // brace is never closed, so all of them stay.
    Write("en", R"({"k": "{0} and {1} and {x} and {} and {"})");
    Strings::Reload();
    EXPECT_EQ(Strings::Format("k", {"A"}), "A and {1} and {x} and {} and {");
}

TEST_F(StringsTest, AMissingTextFallsBackToEnglishThenToTheKeyAndIsLoggedOnce) {
    Strings::SetLanguage("zh");
    // Each missing key is asked for twice, so that a message on every lookup would show as a count
    // of 2.
    EXPECT_EQ(Strings::Get("only.en"), "Only English");
    EXPECT_EQ(Strings::Get("only.en"), "Only English");
    EXPECT_EQ(Strings::Get("nowhere"), "nowhere");
    EXPECT_EQ(Strings::Get("nowhere"), "nowhere");
    // A value that is not a text is left out of its table, so English shows.
    EXPECT_EQ(Strings::Get("bad"), "Fine");
    EXPECT_EQ(LogCount("'only.en' has no zh text"), 1);
    EXPECT_EQ(LogCount("no text for 'nowhere'"), 1);
    EXPECT_EQ(LogCount("'bad' is not a text"), 1);
}

TEST_F(StringsTest, ABrokenOrMissingTableShowsEnglishOrTheKeys) {
    // A table that cannot be parsed acts like one without texts: each lookup goes on to English.
    Write("zh", "{not json");
    Strings::Reload();
    Strings::SetLanguage("zh");
    EXPECT_EQ(Strings::Get("plain"), "Hi");
    EXPECT_EQ(Strings::Get("greet"), "Hello {0}, level {1}");
    EXPECT_EQ(LogCount("zh.json is not a JSON object"), 1);
    // With an empty zh table and no en table there is nothing left to fall back on, so the key
    // itself is shown.
    Write("zh", "{}");
    fs::remove(dir_ / "content/Strings/en.json");
    Strings::Reload();
    EXPECT_EQ(Strings::Get("plain"), "plain");
    EXPECT_EQ(Strings::Get("plain"), "plain");
    EXPECT_EQ(LogCount("cannot read Strings/en.json"), 1);
}

TEST_F(StringsTest, AChangeOfLanguageIsCountedOnlyWhenItChanges) {
    // Taken as a starting value because SetUp may already have moved the counter. "en_US" means
    // the "en" already in use, so it does not count as a change.
    int before = Strings::Generation();
    Strings::SetLanguage("en_US");
    EXPECT_EQ(Strings::Generation(), before);
    Strings::SetLanguage("zh");
    EXPECT_EQ(Strings::Generation(), before + 1);
}

}  // namespace
