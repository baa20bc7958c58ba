// The remote configuration stand-in: cache expiration, throttling, and fetching over HTTP
// from a loopback server in this process.

#include "services/remote_config_service.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "services/network.h"
#include "services/worker.h"
#include "services_test_support.h"

namespace services::test {
namespace {

using S = RemoteConfigService;

// Drives RemoteConfigService through setting a source, fetching, activating and reading values,
// first from files in the test's own directory and then from a loopback HTTP server. A fetch
// reports back while frames run, so the helpers start one and then step frames until the callback
// has filled an optional. Fetched values stay out of sight until ActivateAsync, so a test that
// expects a new value has to activate before it reads. The HTTP fixture further down turns on the
// threaded worker, and its tests give that worker real time as well as frames.
class RemoteConfigServiceTest : public ServicesTest {
  protected:
    /// Fetches and runs frames until the completion arrives; the task, or nullopt on timeout.
    std::optional<FetchTask> Fetch(double cacheExpiration, int maxFrames = 10) {
        std::optional<FetchTask> result;
        S::FetchAsync(cacheExpiration, [&](const FetchTask& t) { result = t; });
        // RunUntil gives up after maxFrames, and the empty optional then fails the caller's
        // ASSERT_TRUE instead of hanging the test. Ten frames are plenty here, because this
        // fixture's worker is not threaded.
        if (!RunUntil([&] { return result.has_value(); }, maxFrames)) return std::nullopt;
        return result;
    }
    /// Like Fetch, but gives worker threads real time to finish.
    std::optional<FetchTask> FetchWaiting(double cacheExpiration) {
        std::optional<FetchTask> result;
        S::FetchAsync(cacheExpiration, [&](const FetchTask& t) { result = t; });
        // Each round sleeps 10 ms so that a worker thread can progress, then runs one frame so
        // that a finished fetch can be delivered. 500 rounds allow at least five seconds, and the
        // loop ends as soon as the result is there.
        for (int i = 0; i < 500 && !result; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFrames(1);
        }
        return result;
    }
    void ServeFile(const std::string& answer) {
        // The file name is the same on each call, so a second call replaces the earlier answer and
        // sets the source again.
        S::SetSource(RemoteSource::FromOption(WriteFile("remote.json", answer)));
    }
    // A key with neither a fetched value nor a default reads as 0, which tests below use as the
    // sign that nothing was activated.
    double Value(const std::string& key) { return S::GetValue(key).DoubleValue; }
};

TEST_F(RemoteConfigServiceTest, ValuesComeFromTheActivatedFetchThenTheDefaults) {
    // Only level_noads is also in the served file. ads_interval exists as a default alone and
    // shows the fallback after activation.
    S::SetDefaultsAsync({{"level_noads", 2}, {"ads_interval", 20}});
    ServeFile(R"({"level_noads": 8.5})");
    EXPECT_EQ(Value("level_noads"), 2);
    auto task = Fetch(0);
    ASSERT_TRUE(task);
    EXPECT_FALSE(task->IsFaulted);
    EXPECT_EQ(S::Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(Value("level_noads"), 2);  // fetched, not yet active
    // True means that fetched values were waiting and are now active. The same call at the end
    // returns false because they have already been taken over.
    EXPECT_TRUE(S::ActivateAsync());
    EXPECT_EQ(Value("level_noads"), 8.5);
    EXPECT_EQ(S::GetValue("level_noads").source, ValueSource::Remote);
    // Activating an answer that lacks a key does not hide that key's default.
    EXPECT_EQ(Value("ads_interval"), 20);
    EXPECT_EQ(S::GetValue("unknown").source, ValueSource::Static);
    EXPECT_FALSE(S::ActivateAsync());  // nothing new
}

TEST_F(RemoteConfigServiceTest, CompletionsNeverArriveInsideTheCall) {
    ServeFile(R"({"a": 1})");
    bool done = false;
    S::FetchAsync(0, [&](const FetchTask&) { done = true; });
    EXPECT_FALSE(done);
    // Even with the worker that is not threaded, the fetch counts as pending until a frame runs,
    // so callers can rely on their callback not being entered from within FetchAsync.
    EXPECT_EQ(S::Info().lastFetchStatus, LastFetchStatus::Pending);
    RunFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(RemoteConfigServiceTest, AFetchWithinTheCacheExpirationIsServedFromTheCache) {
    ServeFile(R"({"a": 1})");
    ASSERT_TRUE(Fetch(0));
    S::ActivateAsync();
    ServeFile(R"({"a": 2})");
    // An expiration of 3600 far outlasts the moment since the first fetch, so the changed file is
    // not read. The task still completes without a fault.
    auto cached = Fetch(3600);
    ASSERT_TRUE(cached);
    EXPECT_FALSE(cached->IsFaulted);
    // A fetch served from the cache brings nothing new to activate, so "a" stays 1 although the
    // file already says 2.
    EXPECT_FALSE(S::ActivateAsync());
    EXPECT_EQ(Value("a"), 1);
    // Expiration zero always asks the server.
    ASSERT_TRUE(Fetch(0));
    S::ActivateAsync();
    EXPECT_EQ(Value("a"), 2);
}

TEST_F(RemoteConfigServiceTest, AThrottledServerIsNotAskedAgainUntilTheWindowEnds) {
    ServeFile(R"({"__throttle_seconds": 3600})");
    auto first = Fetch(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsFaulted);
    EXPECT_EQ(S::Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(S::Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // Kept to show that a fetch refused inside the window leaves its end where it was and does not
    // push it further out.
    const auto until = S::Info().throttledEndTime;
    // The server would answer now, but the window is still open.
    ServeFile(R"({"a": 5})");
    auto second = Fetch(0);
    ASSERT_TRUE(second);
    EXPECT_EQ(S::Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(S::Info().throttledEndTime, until);
    S::ActivateAsync();
    // The 5 in the file was never fetched and "a" has no default, so it reads as 0 even after
    // activating.
    EXPECT_EQ(Value("a"), 0);
}

TEST_F(RemoteConfigServiceTest, AFailedFetchKeepsThePreviousValues) {
    ServeFile(R"({"a": 1})");
    ASSERT_TRUE(Fetch(0));
    S::ActivateAsync();
    // A text where a number is expected fails the whole fetch. Nothing is left to activate, and
    // the 1 from the earlier fetch stays in force.
    ServeFile(R"({"a": "two"})");
    auto task = Fetch(0);
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->IsFaulted);
    EXPECT_EQ(S::Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_FALSE(S::ActivateAsync());
    EXPECT_EQ(Value("a"), 1);
}

TEST_F(RemoteConfigServiceTest, AMissingFileIsAnError) {
    // A missing file is not refused when the source is set here. It shows up as a failed fetch,
    // with a completion like any other.
    S::SetSource(RemoteSource::FromOption(dir() + "/nothing-here.json"));
    auto task = Fetch(0);
    ASSERT_TRUE(task);
    EXPECT_EQ(S::Info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST_F(RemoteConfigServiceTest, AResetRunDropsACompletionStillOnItsWay) {
    ServeFile(R"({"a": 1})");
    bool done = false;
    S::FetchAsync(0, [&](const FetchTask&) { done = true; });
    engine::Engine::Get().Reset();
    // One frame would have delivered the completion without the reset, so three leave room for a
    // late one to show itself.
    RunFrames(3);
    EXPECT_FALSE(done);
}

/// A loopback server on a port of its own, answering GET /config.
class LoopbackServer {
  public:
    // The port is bound before the thread starts, so port() and Url() are valid once the
    // constructor returns. The handler runs on the server's threads, so whatever it captures must
    // outlive this object.
    explicit LoopbackServer(
        std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        server_.Get("/config", std::move(handler));
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, hence the thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // No wait_until_ready in this version: poll until it accepts.
        for (int i = 0; i < 200 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LoopbackServer() {
        // Stopping comes first because it makes listen_after_bind return. Joining before that
        // would wait forever, and destroying the thread unjoined would end the program.
        server_.stop();
        thread_.join();
    }
    // Passing a path other than /config reaches the same server but no handler, which gives a 404.
    std::string Url(const std::string& path = "/config") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

  private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

class RemoteConfigHttpTest : public RemoteConfigServiceTest {
  protected:
    StandInOptions Options() override {
        StandInOptions o;
        o.threadedWorker = true;
        return o;
    }
};

TEST_F(RemoteConfigHttpTest, FetchesFromAServerOffTheMainThread) {
    LoopbackServer server([&](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"level_noads": 6, "startapp_enable": 0})", "application/json");
    });
    // Stops the test if binding failed, before a URL is built from an unusable port.
    ASSERT_GT(server.port(), 0);
    S::SetSource(RemoteSource::FromOption(server.Url()));
    auto task = FetchWaiting(0);
    ASSERT_TRUE(task);
    EXPECT_FALSE(task->IsFaulted);
    S::ActivateAsync();
    EXPECT_EQ(Value("level_noads"), 6);
    EXPECT_EQ(Value("startapp_enable"), 0);
}

TEST_F(RemoteConfigHttpTest, TheCompletionComesOnTheMainThread) {
    LoopbackServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"a": 1})", "application/json");
    });
    S::SetSource(RemoteSource::FromOption(server.Url()));
    const auto main = std::this_thread::get_id();
    std::thread::id completedOn;
    bool done = false;
    S::FetchAsync(0, [&](const FetchTask&) {
        completedOn = std::this_thread::get_id();
        done = true;
    });
    // Waits for the worker's job without running a frame. The check that follows can then tell
    // finished work from a delivered completion.
    Worker::WaitAll();
    EXPECT_FALSE(done);  // finished off the main thread, not delivered yet
    RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(completedOn, main);
}

TEST_F(RemoteConfigHttpTest, ServerErrorsAndBadAnswersAreFailedFetches) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string path;
    };
    // The first case has a valid body, so the status alone must fail it. The second asks for a
    // path with no handler and gets the library's own 404. The last two arrive with status 200 and
    // fail on their content.
    const std::vector<Case> cases = {
        {"server error", 500, R"({"a": 9})", "/config"},
        {"not found", 404, "", "/elsewhere"},
        {"malformed", 200, R"({"a": )", "/config"},
        {"non-numeric", 200, R"({"a": "nine"})", "/config"},
    };
    for (const auto& c : cases) {
        // Each case gets a new server, destroyed at the end of its round. Capturing the case by
        // reference works because the table outlives it.
        LoopbackServer server([&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        S::SetSource(RemoteSource::FromOption(server.Url(c.path)));
        auto task = FetchWaiting(0);
        ASSERT_TRUE(task) << c.what;
        EXPECT_TRUE(task->IsFaulted) << c.what;
        EXPECT_EQ(S::Info().lastFetchFailureReason, FetchFailureReason::Error) << c.what;
        EXPECT_FALSE(S::ActivateAsync()) << c.what;
        EXPECT_EQ(Value("a"), 0) << c.what;
    }
}

TEST_F(RemoteConfigHttpTest, NobodyListeningIsAnError) {
    int port = 0;
    {
        // The server is created only to obtain a free port. It stops at the closing brace, leaving
        // a port on which nobody listens.
        LoopbackServer server([](const httplib::Request&, httplib::Response&) {});
        port = server.port();
    }
    S::SetSource(RemoteSource::FromOption("http://127.0.0.1:" + std::to_string(port) + "/config"));
    auto task = FetchWaiting(0);
    ASSERT_TRUE(task);
    EXPECT_EQ(S::Info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST_F(RemoteConfigHttpTest, OfflineTheServerIsNotAsked) {
    // Atomic because the handler would increment it on a server thread while the test reads it on
    // the main one.
    std::atomic<int> asked{0};
    LoopbackServer server([&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content(R"({"a": 1})", "application/json");
    });
    S::SetSource(RemoteSource::FromOption(server.Url()));
    Network::SetReachable(false);
    auto task = FetchWaiting(0);
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->IsFaulted);
    // The server is running and would answer, so zero requests show that the fetch failed before
    // contacting it.
    EXPECT_EQ(asked.load(), 0);
}

}  // namespace
}  // namespace services::test
