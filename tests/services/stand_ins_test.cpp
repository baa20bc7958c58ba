// Checking and applying the stand-ins' command-line options.

#include "services/stand_ins.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "services/ad_network.h"
#include "services/network.h"
#include "services/remote_config_service.h"
#include "services/remote_source.h"
#include "services_test_support.h"

namespace services::test {
namespace {

using StandInsTest = ServicesTest;

TEST_F(StandInsTest, BadOptionsAreRefusedWithTheOptionNamedAndChangeNothing) {
    struct Case {
        std::string ads, remote, error;
    };
    const std::vector<Case> cases = {
        {"ready", "", ""},
        {"close-early", "off", ""},
        {"show-fail", "http://127.0.0.1:9/config", ""},
        {"sometimes", "",
         "--ads: unknown ads mode 'sometimes' (ready, unavailable, show-fail, close-early)"},
        {"Ready", "",
         "--ads: unknown ads mode 'Ready' (ready, unavailable, show-fail, close-early)"},
        {"ready", "/no/such/answer.json", "--remote: cannot read file '/no/such/answer.json'"},
    };
    for (const auto& c : cases) {
        StandInOptions o;
        o.ads = c.ads;
        o.remote = c.remote;
        EXPECT_EQ(CheckStandInOptions(o), c.error) << c.ads << " " << c.remote;
        // Sets a mode that no case asks for, and the next line asks for no network, so a refused
        // configuration that was applied even in part would show.
        AdNetwork::SetMode(AdsMode::Unavailable);
        o.network = false;
        EXPECT_EQ(ConfigureStandIns(o), c.error);
        if (!c.error.empty()) {
            EXPECT_EQ(AdNetwork::Mode(), AdsMode::Unavailable) << c.ads;
            EXPECT_TRUE(Network::IsReachable());
        }
        // Accepted cases switch the network off. Restoring the test's options lets the next
        // refused case expect it to be reachable.
        ConfigureStandIns(Options());
    }
}

/// Local answers that are not files one can read to the end: a device that never ends, a pipe
/// nobody writes to, a file past the size a server may send. Each is refused up front, and
/// refused again if it only becomes one after the start.
TEST_F(StandInsTest, ARemoteFileIsARegularFileWithinTheAnswerSize) {
    const std::string pipe = dir() + "/pipe.json", big = dir() + "/big.json",
                      fits = dir() + "/fits.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(big) << "{" << std::string(kRemoteAnswerMaxBytes, ' ') << "}";
    std::ofstream(fits) << "{" << std::string(kRemoteAnswerMaxBytes - 2, ' ') << "}";
    struct Case {
        std::string path, option, read;  // the option's refusal, what a read at fetch time says
    };
    const std::vector<Case> cases = {
        {"/dev/zero", "--remote: file '/dev/zero' is not a regular file",
         "the file is not a regular file"},
        {"/dev/urandom", "--remote: file '/dev/urandom' is not a regular file",
         "the file is not a regular file"},
        {pipe, "--remote: file '" + pipe + "' is not a regular file",
         "the file is not a regular file"},
        {big, "--remote: file '" + big + "' is larger than 262144 bytes",
         "the file is larger than 262144 bytes"},
        {fits, "", ""},
    };
    for (const auto& c : cases) {
        StandInOptions o;
        o.remote = c.path;
        EXPECT_EQ(CheckStandInOptions(o), c.option) << c.path;
        SourceText read = ReadLocalSource(RemoteSource::FromOption(c.path));
        EXPECT_EQ(read.ok, c.read.empty()) << c.path;
        EXPECT_EQ(read.error, c.read) << c.path;
        if (read.ok) {
            EXPECT_EQ(read.text.size(), kRemoteAnswerMaxBytes) << c.path;
        }
    }
}

TEST_F(StandInsTest, ScriptStepsChangeTheBehaviourFromNowOn) {
    EXPECT_EQ(SetAdsMode("close-early"), "");
    EXPECT_EQ(AdNetwork::Mode(), AdsMode::CloseEarly);
    EXPECT_NE(SetAdsMode("never"), "");
    // The refused mode leaves the previous one in place.
    EXPECT_EQ(AdNetwork::Mode(), AdsMode::CloseEarly);
    SetNetwork(false);
    EXPECT_FALSE(Network::IsReachable());
}

}  // namespace
}  // namespace services::test
