/*
 * Checks how a device id is made, stored in a device_id file in the data directory, read back, and
 * replaced when the file can't be used. Most tests prepare the file or the random state, call
 * SetDataDir so that the next request goes back to the directory, and compare the returned id with
 * the bytes on disk. The stored form is the id followed by one newline. The last test instead
 * calls LoadOrCreateDeviceId in forked children and kills them, to see what a sudden stop leaves
 * behind.
 */
#include "engine/device/device_id.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "device_test_support.h"
#include "engine/core/random.h"
#include "engine/device/system_info.h"

namespace {

using devicetest::ReadFile;
using devicetest::WriteFile;
using engine::SystemInfo;

class DeviceIdTest : public devicetest::DeviceTest {
  protected:
    std::string IdFile() const { return dir_ + "/device_id"; }
    // A later run of the game: a new process would start with nothing remembered.
    void NextRun() { engine::Device::SetDataDir(dir_); }
};

TEST_F(DeviceIdTest, MadeOnTheFirstRunAndKeptForLaterRuns) {
    std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(engine::IsValidDeviceId(first)) << first;
    EXPECT_EQ(ReadFile(IdFile()), first + "\n");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);

    // Without this step the id could be answered from memory and the file would go untested.
    NextRun();
    engine::Random::InitState(12345);  // a different random state must not matter
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
}

TEST_F(DeviceIdTest, AnInvalidFileIsReplacedByANewIdAndLogged) {
    // In order: no text, too few characters, the wrong case, a last character that is not a hex
    // digit, and 34 characters instead of 32.
    const char* bad[] = {"", "short", "0123456789ABCDEF0123456789ABCDEF",  // upper case
                         "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef00"};
    for (const char* text : bad) {
        WriteFile(IdFile(), text);
        NextRun();
        std::string id = SystemInfo::deviceUniqueIdentifier();
        EXPECT_TRUE(engine::IsValidDeviceId(id)) << text;
        EXPECT_NE(id, text);
        EXPECT_EQ(ReadFile(IdFile()), id + "\n") << text;
        // This second restart shows that the replacement is read back from the file and not made
        // anew each time.
        NextRun();
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "the new id is kept: " << text;
    }
    EXPECT_NE(Log().find("not a valid id"), std::string::npos) << Log();
}

TEST_F(DeviceIdTest, AHandEditedFileWithALineEndStillCounts) {
    const std::string id = "00112233445566778899aabbccddeeff";
    // The line end makes the content 34 characters long, so the id is accepted only if both extra
    // characters are dropped before the check.
    WriteFile(IdFile(), id + "\r\n");
    NextRun();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdTest, TheSameSeedGivesTheSameIdOnAFreshDevice) {
    engine::Random::InitState(7);
    std::string first = SystemInfo::deviceUniqueIdentifier();

    std::string other = devicetest::MakeTempDir();
    // An empty directory forces a new id; in dir_ the first one would simply be loaded again.
    engine::Device::SetDataDir(other);
    engine::Random::InitState(7);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
    engine::Random::InitState(8);
    // Both steps are needed: the file would be read back if it stayed, and the remembered id would
    // be returned without SetDataDir.
    std::filesystem::remove(other + "/device_id");
    engine::Device::SetDataDir(other);
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), first);
    // This directory lies outside dir_, so TearDown does not remove it.
    std::filesystem::remove_all(other);
}

TEST_F(DeviceIdTest, WithoutADataDirTheIdLastsForTheRun) {
    engine::Device::SetDataDir("");
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(engine::IsValidDeviceId(id));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdTest, ASymlinkInThePlaceOfTheFileIsReplacedNotWrittenThrough) {
    const std::string victim = dir_ + "/elsewhere.txt";
    WriteFile(victim, "somebody else's file\n");
    std::filesystem::create_symlink(victim, IdFile());
    NextRun();
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(engine::IsValidDeviceId(id));
    EXPECT_EQ(ReadFile(victim), "somebody else's file\n");
    // ReadFile follows links, so the content check below can't tell a link from a real file; this
    // one can.
    EXPECT_FALSE(std::filesystem::is_symlink(IdFile()));
    EXPECT_EQ(ReadFile(IdFile()), id + "\n");
    EXPECT_NE(Log().find("symbolic link"), std::string::npos) << Log();
}

// A first run killed at any moment leaves no id or a whole one, never an empty or cut file.
TEST_F(DeviceIdTest, AKillWhileTheIdIsWrittenNeverLeavesAPartFile) {
    const std::string root = dir_ + "/runs";
    std::filesystem::create_directories(root);
    int kills = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        // A failed fork must stop the test here, because kill with a pid of -1 would signal every
        // process this user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One fresh data dir after another, as fast as first boots can go.
            for (int run = 0;; ++run) {
                // The round is part of the name, so children of different rounds never share a
                // directory.
                const std::string dir =
                    root + "/" + std::to_string(round) + "-" + std::to_string(run);
                std::filesystem::create_directory(dir);
                engine::LoadOrCreateDeviceId(dir);
            }
        }
        // Spreads the kills between 3000 and 17999 microseconds: round 0 waits 3000, round 1 waits
        // 10919, and round 2 waits 3838 because 15838 wraps at 15000.
        usleep(static_cast<useconds_t>(3000 + (round * 7919) % 15000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ++kills;
    }
    int checked = 0;
    for (const auto& run : std::filesystem::directory_iterator(root)) {
        const std::string path = run.path().string() + "/device_id";
        // A child killed before its id was in place leaves a directory without the file, which is
        // allowed.
        if (!std::filesystem::exists(path)) continue;
        const std::string text = ReadFile(path);
        ASSERT_FALSE(text.empty()) << path << " was left empty";
        // Drops the last character as the newline. A file cut to 32 characters would leave 31 here
        // and fail.
        EXPECT_TRUE(engine::IsValidDeviceId(text.substr(0, text.size() - 1)))
            << path << ": " << text;
        ++checked;
    }
    EXPECT_EQ(kills, 40);
    // Without this the test would pass even if no child had ever finished a file.
    EXPECT_GT(checked, 0);
}

}  // namespace
