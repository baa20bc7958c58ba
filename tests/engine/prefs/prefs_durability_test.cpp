// A writer killed with SIGKILL at a random moment loses none of the writes it saw committed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/test_support.h"

namespace engine {
namespace {

// The child: writes 1, 2, 3, ... and reports each value through the pipe once SetInt has
// returned, so every reported value is one the store claims to have committed.
[[noreturn]] void WriteUntilKilled(const std::string& dir, int reportFd) {
    auto store = PrefsStore::Open(dir, nullptr);
    if (!store) _exit(3);
    for (int i = 1; i < INT_MAX; ++i) {
        if (!store->SetInt("counter", i)) _exit(4);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(5);
    }
    _exit(0);
}

// Reads the child's reports; each is written whole (well under PIPE_BUF) but may arrive split.
class Reports {
  public:
    explicit Reports(int fd) : fd_(fd) {}

    /// False at end of stream.
    bool Next() {
        int value = 0;
        size_t got = 0;
        while (got < sizeof value) {
            const ssize_t n = read(fd_, reinterpret_cast<char*>(&value) + got, sizeof value - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            got += size_t(n);
        }
        last_ = value;
        return true;
    }
    int last() const { return last_; }

  private:
    int fd_;
    int last_ = 0;
};

TEST(PrefsDurability, KilledWriterLosesNoCommittedWrite) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<int> reportsBeforeKill(0, 300);
    std::uniform_int_distribution<int> extraMicroseconds(0, 500);

    for (int round = 0; round < 5; ++round) {
        test::TempDir dir;
        const int waitFor = reportsBeforeKill(random);
        const int delay = extraMicroseconds(random);
        SCOPED_TRACE("round " + std::to_string(round) + ": kill after " + std::to_string(waitFor) +
                     " reports and " + std::to_string(delay) + " us");

        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(dir.path(), pipeFds[1]);
        }
        close(pipeFds[1]);

        Reports reports(pipeFds[0]);
        while (reports.last() < waitFor && reports.Next()) {
        }
        usleep(useconds_t(delay));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The writer must still have been writing, not have given up on its own.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        while (reports.Next()) {
        }
        close(pipeFds[0]);

        std::string error;
        auto store = PrefsStore::Open(dir.path(), &error);
        ASSERT_NE(store, nullptr) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(store->recoveredFrom(), "");
        const int stored = store->GetInt("counter", 0);
        EXPECT_GE(stored, reports.last());
        // At most the one write that committed before its report could be sent.
        EXPECT_LE(stored, reports.last() + 1);
    }
}

}  // namespace
}  // namespace engine
