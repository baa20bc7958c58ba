/*
 * Tests how the language is chosen, remembered and applied to shown texts. GameLanguage::Choose
 * ranks the command line, the stored value and the system locale; Start gives it the real
 * environment and PlayerPrefs and sets engine::Strings; PickNext moves to the other language and
 * stores it. The environment and the current language belong to the whole process, so the tests
 * that change them have to put them back.
 */
#include "shell/language.h"

#include <stdlib.h>

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "shell_test_support.h"

namespace {

/// Sets the locale variables for one test and puts the old ones back after it.
class LocaleVariables {
  public:
    LocaleVariables(const char* all, const char* messages, const char* lang) {
        for (const char* name : kNames) {
            // Copied into a string at once, because a later setenv or unsetenv may change what
            // getenv's pointer refers to. nullopt records that the variable was not set, which
            // differs from set but empty.
            const char* old = getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    // Runs even when an assertion leaves the test early, so no locale leaks into the next one.
    ~LocaleVariables() {
        for (const auto& [name, value] : saved_)
            Set(name.c_str(), value ? value->c_str() : nullptr);
    }

  private:
    // A null value removes the variable. The 1 makes setenv replace a value that is already there.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class LanguageTest : public shelltest::ShellTest {
  protected:
    void TearDown() override {
        // Done before the base class takes its own state down; later tests expect English.
        engine::Strings::SetLanguage("en");
        ShellTest::TearDown();
    }
};

TEST(GameLanguageChoose, CommandLineBeatsStoredBeatsSystem) {
    // Only the language part of a locale name counts, so zh_CN.UTF-8 gives zh. A language without
    // a table, such as fr, gives en.
    struct Case {
        const char *commandLine, *stored, *system, *expected;
    } cases[] = {
        {"", "", "", "en"},
        {"", "", "zh_CN.UTF-8", "zh"},
        {"", "", "fr_FR.UTF-8", "en"},
        {"", "en", "zh_CN.UTF-8", "en"},
        {"", "zh", "en_US.UTF-8", "zh"},
        {"en", "zh", "zh_CN.UTF-8", "en"},
        {"zh", "en", "en_US", "zh"},
        {"", "klingon", "zh_CN", "en"},  // a stored value of no table still decides: English
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameLanguage::Choose(c.commandLine, c.stored, c.system), c.expected)
            << "'" << c.commandLine << "' '" << c.stored << "' '" << c.system << "'";
}

TEST_F(LanguageTest, TheSystemLanguageIsReadInPosixOrder) {
    // LC_ALL comes before LC_MESSAGES, and that before LANG. In the third row LC_ALL names French
    // and decides alone: the result is English, although the two lower variables ask for Chinese.
    struct Case {
        const char *all, *messages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh"},
        {nullptr, "zh_TW.UTF-8", "en_US.UTF-8", "zh"},
        {"fr_FR.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "en"},
        {"", "", "zh_CN.UTF-8", "zh"},  // set but empty says nothing
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each row starts from the original environment.
        LocaleVariables locale(c.all, c.messages, c.lang);
        GameLanguage::Start("");
        EXPECT_EQ(engine::Strings::Language(), c.expected) << (c.lang ? c.lang : "(no LANG)");
    }
}

TEST_F(LanguageTest, TheCommandLineWinsForTheRunAndIsNotStored) {
    LocaleVariables locale(nullptr, nullptr, "en_US.UTF-8");
    engine::PlayerPrefs::SetString(GameLanguage::kStoredKey, "zh");
    GameLanguage::Start("");
    EXPECT_EQ(engine::Strings::Language(), "zh");
    // The argument beats the stored zh for this start only. Storing it would turn a one-time
    // option into the player's choice.
    GameLanguage::Start("en");
    EXPECT_EQ(engine::Strings::Language(), "en");
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameLanguage::kStoredKey), "zh");
}

TEST_F(LanguageTest, APickIsStoredAndShownTextsFollowIt) {
    LocaleVariables locale(nullptr, nullptr, "en_US.UTF-8");
    GameLanguage::Start("");
    auto* title = shelltest::Make<engine::Text>("Title");
    // A text with a key is looked up again when the language changes and keeps its argument 12.
    // The plain text below has no key, so its 42 must stay.
    title->SetKey("title.level", {"12"});
    auto* plain = shelltest::Make<engine::Text>("Plain");
    plain->text = "42";
    EXPECT_EQ(title->text, "LEVEL 12");

    // Three effects in one call: the language changes, keyed texts are rewritten, and the choice
    // is stored.
    GameLanguage::PickNext();
    EXPECT_EQ(engine::Strings::Language(), "zh");
    EXPECT_EQ(title->text, "关卡12");
    EXPECT_EQ(plain->text, "42");
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameLanguage::kStoredKey), "zh");

    // The next start remembers the choice over the system's English.
    engine::Strings::SetLanguage("en");
    // The language was just reset and the locale is English, so zh can only come from the stored
    // choice.
    GameLanguage::Start("");
    EXPECT_EQ(engine::Strings::Language(), "zh");

    // With two languages, the one after zh is en again.
    GameLanguage::PickNext();
    EXPECT_EQ(title->text, "LEVEL 12");
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameLanguage::kStoredKey), "en");
}

}  // namespace
