// Servers that never finish, trickle, or send far too much (in the body or in the head) cannot
// hold a fetch past its deadline, grow its memory past the caps, or keep the game from quitting.

#include "services/http_fetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "hostile_server.h"
#include "services/remote_config_service.h"
#include "services/stand_ins.h"
#include "services/worker.h"

namespace services::test {
namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time during a test cannot move the
// bounds checked below.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// There is no Content-Length here, so the body lasts until the connection closes. The client
// cannot refuse it by its declared size and has to count bytes or watch the time.
const std::string kOpenEndedHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";

// One block is 65536 bytes, which just fills the body cap of the first test, so it takes the
// second block to pass it. The loop ends only when a send returns false.
void Endless(const HostileServer::Send& send, const HostileServer::Pause&) {
    const std::string block(64 * 1024, ' ');
    if (!send(kOpenEndedHead)) return;
    while (send(block)) {
    }
}

// At one byte every 0.25 s, about six bytes arrive within 1.5 s, so no size cap can trip. A
// timeout restarted by each arriving byte would never fire either; only a deadline for the whole
// fetch ends this.
void Trickle(const HostileServer::Send& send, const HostileServer::Pause& pause) {
    if (!send(kOpenEndedHead)) return;
    while (send("{") && pause(0.25)) {
    }
}

TEST(HttpFetch, HostileServersFailWithinTheDeadlineAndTheCap) {
    struct Case {
        const char* what;
        HostileServer::Answer answer;
        // Part of the text expected in the fetch's error. It proves that the intended limit ended
        // the fetch and not another one.
        std::string error;
    };
    const std::vector<Case> cases = {
        {"endless body without a length", Endless, "larger than 65536 bytes"},
        {"one byte now and then", Trickle, "no whole answer within 1.5 s"},
        {"a length past the cap",
         [](const HostileServer::Send& send, const HostileServer::Pause& pause) {
             // Only one body byte follows, so the size error has to come from the declared length,
             // before the deadline passes.
             send("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n{");
             pause(10);
         },
         "larger than 65536 bytes"},
        {"never answers",
         [](const HostileServer::Send&, const HostileServer::Pause& pause) { pause(10); },
         "no whole answer within 1.5 s"},
        {"a head that never ends",
         [](const HostileServer::Send& send, const HostileServer::Pause& pause) {
             send("HTTP/1.1 200 OK\r\n");
             // At 0.05 s a line, about 30 short lines fit into 1.5 s. That stays under the cap of
             // 32 lines, so the deadline is what trips.
             while (send("X-Pad: 1\r\n") && pause(0.05)) {
             }
         },
         "no whole answer within 1.5 s"},
        {"one header line that never ends",
         [](const HostileServer::Send& send, const HostileServer::Pause&) {
             send("HTTP/1.1 200 OK\r\nX-Pad: ");
             // No line ever ends here, so a count of finished lines would stay still; the first 16
             // KiB piece already passes the 4096-byte cap.
             while (send(std::string(16 * 1024, 'a'))) {
             }
         },
         "headers are larger than 4096 bytes"},
        {"header after header",
         [](const HostileServer::Send& send, const HostileServer::Pause&) {
             send("HTTP/1.1 200 OK\r\n");
             std::string many;
             // Each line is 10 bytes, so 32 of them come to 320 bytes, and the line cap is reached
             // long before the 4096-byte one.
             for (int i = 0; i < 1000; ++i) many += "X-Pad: 1\r\n";
             while (send(many)) {
             }
         },
         "more than 32 header lines"},
        {"a status line that never ends",
         [](const HostileServer::Send& send, const HostileServer::Pause&) {
             send("HTTP/1.1 200 ");
             while (send(std::string(16 * 1024, 'O'))) {
             }
         },
         "headers are larger than 4096 bytes"},
        {"a header line dripping in",
         [](const HostileServer::Send& send, const HostileServer::Pause& pause) {
             send("HTTP/1.1 200 OK\r\nX-Drip: ");
             while (send("a") && pause(0.1)) {
             }
         },
         "no whole answer within 1.5 s"},
        {"a head within its caps before a body past its own",
         [](const HostileServer::Send& send, const HostileServer::Pause&) {
             std::string head = "HTTP/1.1 200 OK\r\n";
             // With the status line and the closing blank line this makes 32 lines and 319 bytes,
             // inside both head caps. The body's first 16 KiB must not be charged to the head's
             // 4096 bytes.
             for (int i = 0; i < 30; ++i) head += "X-Pad: 1\r\n";
             send(head + "\r\n");
             while (send(std::string(16 * 1024, ' '))) {
             }
         },
         "body is larger than 65536 bytes"},
    };
    const HttpLimits limits{1.5, 64 * 1024, 4096, 32};
    for (const Case& c : cases) {
        HostileServer server(c.answer);
        ASSERT_GT(server.port(), 0);
        const auto start = Clock::now();
        const HttpResult result = HttpGet(server.Url(), limits);
        // The bound leaves slack over the 1.5 s deadline but stays well below the 10 s pauses, so
        // a fetch that waits for the server to finish fails here.
        EXPECT_LT(SecondsSince(start), 4.0) << c.what;
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
        EXPECT_LE(result.body.size(), limits.maxBodyBytes) << c.what;
    }
}

TEST(HttpFetch, AnAnswerWithinTheLimitsArrivesWhole) {
    const std::string body = R"({"level_noads": 4})";
    HostileServer server([&](const HostileServer::Send& send, const HostileServer::Pause& pause) {
        // Slow but whole well before the deadline: in pieces, the last one after 0.3 s.
        send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n");
        send(body.substr(0, 5));
        pause(0.3);
        send(body.substr(5));
        pause(1);
    });
    const HttpResult result = HttpGet(server.Url(), {5, 1024});
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, body);
}

TEST(HttpFetch, ACancelEndsAFetchInFlightAtOnce) {
    HostileServer server(Trickle);
    // With a 60 s deadline, only the cancel can end this fetch within the 2 s allowed below.
    auto fetch = std::async(std::launch::async, [&] { return HttpGet(server.Url(), {60, 1024}); });
    while (server.connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = Clock::now();
    CancelHttpFetches();
    ASSERT_EQ(fetch.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_LT(SecondsSince(start), 2.0);
    const HttpResult result = fetch.get();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("cancelled"), std::string::npos) << result.error;
    // Until resumed, a new fetch does not even connect.
    EXPECT_FALSE(HttpGet(server.Url(), {60, 1024}).ok);
    // The cancel stays in force after the fetch it ended, so without this call later fetches in
    // the process would fail too.
    ResumeHttpFetches();
}

TEST(HttpFetch, QuittingDoesNotWaitForAStuckRemoteFetch) {
    StandInOptions options;
    // The worker needs its own thread, so that this one can wait for the connection and then shut
    // down while the fetch is still running.
    options.threadedWorker = true;
    HostileServer server(Trickle);
    options.remote = server.Url();
    ASSERT_EQ(ConfigureStandIns(options), "");
    RemoteConfigService::FetchAsync(0, [](const FetchTask&) {});
    while (server.connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = Clock::now();
    Shutdown();
    EXPECT_LT(SecondsSince(start), 1.0) << "the 5 s fetch held up quitting";
    // A later run fetches again.
    HostileServer healthy([](const HostileServer::Send& send, const HostileServer::Pause&) {
        send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    });
    // Nothing here calls ResumeHttpFetches, so this also shows that a shutdown does not leave
    // fetching cancelled.
    EXPECT_TRUE(HttpGet(healthy.Url(), {5, 1024}).ok);
    ConfigureStandIns(StandInOptions{});
}

}  // namespace
}  // namespace services::test
