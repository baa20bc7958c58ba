/*
 * Drives RunPrefsCommand in-process with argument lists and string streams, then checks the exit
 * code, both outputs and what the store holds afterwards. Seed and Stored open the store file
 * themselves, so a command is judged by the file and not by its own report. The cases fix the exit
 * codes: 0 for success, 2 for bad arguments, which must leave the store untouched, and 1 for a
 * store that cannot be opened.
 */
#include "engine/prefs/prefs_cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/test_support.h"

namespace engine {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class PrefsCliTest : public ::testing::Test {
  protected:
    Outcome Run(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunPrefsCommand(args, dir_.path(), out, err);
        return {code, out.str(), err.str()};
    }

    // Seeds the store directly, so each test checks one command at a time.
    void Seed(const std::vector<PrefsStore::Entry>& entries) {
        auto store = PrefsStore::Open(dir_.path(), nullptr);
        ASSERT_NE(store, nullptr);
        for (const auto& e : entries) {
            ASSERT_TRUE(e.isInt ? store->SetInt(e.key, e.intValue)
                                : store->SetString(e.key, e.stringValue));
        }
    }

    // Opens a new store for each call, so it sees what a command left in the file. A failed open
    // reads as an empty list.
    std::vector<PrefsStore::Entry> Stored() {
        auto store = PrefsStore::Open(dir_.path(), nullptr);
        return store ? store->All() : std::vector<PrefsStore::Entry>{};
    }

    // Looks at the file system because opening a PrefsStore to check would itself create the file.
    bool StoreExists() const { return std::filesystem::exists(dir_.file("prefs.sqlite3")); }

    test::TempDir dir_;
};

// One line, ending in a newline, that names the culprit.
void ExpectOneLineNaming(const std::string& err, const std::string& culprit) {
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.back(), '\n') << err;
    EXPECT_NE(err.find(culprit), std::string::npos) << err;
}

TEST_F(PrefsCliTest, DumpPrintsEveryKeySortedOnOneLine) {
    EXPECT_EQ(Run({"dump"}).out, "{}\n");

    // The seeds are out of order on purpose. Keys sort by byte, so "A" comes before "b", and the
    // text "12" must keep its quotes while the integers print bare.
    Seed({IntEntry("b", 2), IntEntry("A", -7), TextEntry("c", "say \"hi\""), TextEntry("d", "名"),
          IntEntry("e", 0), TextEntry("f", ""), TextEntry("g", "12"), IntEntry("max", INT_MAX)});
    const Outcome dump = Run({"dump"});
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.err, "");
    EXPECT_EQ(dump.out,
              R"({"A":-7,"b":2,"c":"say \"hi\"","d":"名","e":0,"f":"","g":"12","max":2147483647})"
              "\n");
}

TEST_F(PrefsCliTest, DumpSurvivesBytesThatAreNotUtf8) {
    // Neither 0xff nor 0xfe can occur in UTF-8, so each byte is replaced on its own and the output
    // stays valid JSON.
    Seed({TextEntry("bad", "\xff\xfe")});
    const Outcome dump = Run({"dump"});
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out, "{\"bad\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}\n");  // U+FFFD twice
}

TEST_F(PrefsCliTest, SetStoresIntegers) {
    // Coins starts as text, so the command must change its kind as well as its value. It is also
    // given twice below, and the later 6 wins over 5.
    Seed({TextEntry("Coins", "was text")});
    const Outcome set =
        Run({"set", "Coins=5", "Min=-2147483648", "Max=2147483647", "Padded=007", "Coins=6"});
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(set.out, "");
    EXPECT_EQ(set.err, "");
    EXPECT_EQ(Stored(),
              (std::vector<PrefsStore::Entry>{IntEntry("Coins", 6), IntEntry("Max", INT_MAX),
                                              IntEntry("Min", INT_MIN), IntEntry("Padded", 7)}));
}

TEST_F(PrefsCliTest, SetStringStoresEverythingAfterTheFirstEquals) {
    // Only the first equals sign splits, so "Url=a=b" gives the key Url and the value a=b. An
    // empty value is accepted here although set refuses one, and "5" is stored as text.
    const Outcome set = Run({"set-string", "Name=Ann", "Url=a=b", "Empty=", "Num=5"});
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(Stored(),
              (std::vector<PrefsStore::Entry>{TextEntry("Empty", ""), TextEntry("Name", "Ann"),
                                              TextEntry("Num", "5"), TextEntry("Url", "a=b")}));
}

TEST_F(PrefsCliTest, BadAssignmentsWriteNothing) {
    struct Case {
        const char* command;
        const char* arg;
    };
    // For set, the whole value must be a decimal integer that fits in 32 bits: 2147483648 is one
    // past INT_MAX and -2147483649 one below INT_MIN. Spaces, hex and exponents are refused, and
    // both commands need an equals sign with a key before it.
    const Case cases[] = {
        {"set", "Coins=abc"},
        {"set", "Coins="},
        {"set", "Coins=1.5"},
        {"set", "Coins=2147483648"},
        {"set", "Coins=-2147483649"},
        {"set", "Coins= 1"},
        {"set", "Coins=1 "},
        {"set", "Coins=0x10"},
        {"set", "Coins=1e3"},
        {"set", "=5"},
        {"set", "Coins"},
        {"set-string", "=x"},
        {"set-string", "Name"},
    };
    // With a key already present, the comparison below also catches a command that wipes the
    // store, not just one that adds Good.
    Seed({IntEntry("Keep", 1)});
    const auto before = Stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.arg);
        // The good assignment comes first: validation must finish before any write.
        const Outcome set = Run({c.command, "Good=9", c.arg});
        EXPECT_EQ(set.code, 2);
        EXPECT_EQ(set.out, "");
        ExpectOneLineNaming(set.err, c.arg);
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(PrefsCliTest, UsageErrorsExitTwoWithoutCreatingTheStore) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"frobnicate"}, {"set"}, {"set-string"}, {"dump", "extra"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.empty() ? "(none)" : args[0] + (args.size() > 1 ? " " + args[1] : ""));
        const Outcome run = Run(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        // The last argument is the one at fault in each case, such as "extra" in "dump extra".
        // With no arguments there is nothing to quote, so the message must contain "prefs".
        ExpectOneLineNaming(run.err, args.empty() ? "prefs" : args.back());
        EXPECT_FALSE(StoreExists());
    }
}

TEST_F(PrefsCliTest, DumpOfADamagedStoreReportsTheMoveAside) {
    test::WriteBytes(dir_.file("prefs.sqlite3"), std::string(4096, '\x01'));
    const Outcome dump = Run({"dump"});
    // Moving the damaged file aside counts as success: the dump shows the fresh, empty store, and
    // the notice goes to err so that out stays parseable.
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out, "{}\n");
    ExpectOneLineNaming(dump.err, dir_.file("prefs.sqlite3.corrupt-"));
}

TEST_F(PrefsCliTest, AStoreThatCannotOpenExitsOne) {
    // A regular file stands where the data folder should be, so no store can be created under it.
    // The command is called directly because Run always passes dir_.
    const std::string notAFolder = dir_.file("plain-file");
    test::WriteBytes(notAFolder, "x");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunPrefsCommand({"set", "A=1"}, notAFolder, out, err), 1);
    ExpectOneLineNaming(err.str(), notAFolder);
}

}  // namespace
}  // namespace engine
