/*
 * Runs the game's web clock against a small server on this machine. A test asks for the time, has
 * the server reply or hang up, and steps the game until the reply is taken in. Waiting for the
 * network and waiting for a retry are kept apart: the first passes no game time, the second is
 * counted in frames at 60 a second.
 */
#include "core/TimeManager.h"

#include "LoopbackServer.h"
#include "support/CoreTest.h"

#include <chrono>
#include <thread>

namespace quorvane {
namespace {

using namespace std::chrono_literals;

constexpr const char* endOfMay = R"({"note": "%n", "dateString": "2015-05-31T23:59:30+01:00"})";
// The clock reading 23:59:30 on 31 May taken as UTC; the +01:00 in the text does not shift it.
constexpr std::time_t endOfMayTime = 1433116770;

class WebClockTest : public CoreTest {
protected:
    WebClockTest() {
        // Keeps a proxy set in the environment from taking the requests meant for the local
        // server.
        setenv("no_proxy", "127.0.0.1", 1);
        platform().settings.timeService = server.address() + "/";
        standIns().setDeviceTime(1000);
    }

    static TimeManager& clock() { return TimeManager::getInstance(); }

    /// Lets no game time pass, so that the waits between requests can be counted in frames.
    void awaitReplies(int count = 1) {
        const float frameSeconds = runtime().frameInterval();
        // Counted from the log as it stands now, so replies logged before the call do not satisfy
        // it.
        const int expected = logged("complete request http") + count;
        runtime().setFrameInterval(0);
        for (int tries = 0; tries < 20000 && logged("complete request http") < expected; ++tries) {
            std::this_thread::sleep_for(1ms);
            step();
        }
        runtime().setFrameInterval(frameSeconds);
    }

    /// Gives up after 100 s.
    int framesUntilNextRequest() {
        // Returns 0 if a request is already pending, and 6000 if none came.
        int frames = 0;
        for (; frames < 6000 && !clock().requestPending; ++frames) {
            step();
        }
        return frames;
    }

    LoopbackServer server;
};

TEST_F(WebClockTest, CountsOnFromTheServersTimeInAnyZone) {
    // In POSIX notation this is nine hours ahead of UTC. It holds while the reply is read and is
    // undone before the date is.
    setenv("TZ", "KST-9", 1);
    tzset();
    clock().getHttpTime();
    EXPECT_EQ(clock().getCurrentTime(), 1000);
    EXPECT_EQ(server.serve(endOfMay), "GET /utc/now.json HTTP/1.1");
    awaitReplies();
    unsetenv("TZ");
    tzset();
    EXPECT_TRUE(clock().webTimeValid);
    // Years count from 1900 and months from 0, so this is 1 June 2015, and yesterday is 31 May.
    EXPECT_EQ((std::array{clock().getYear(), clock().getMonth(), clock().getDay()}), (std::array{115, 5, 1}));
    EXPECT_EQ((std::array{clock().getYesterdayMonth(), clock().getYesterdayDay()}), (std::array{4, 31}));

    standIns().setDeviceTime(1010);
    clock().getHttpTime();
    // A new request makes the web time invalid until its reply, yet the clock goes on from the
    // last one by the device's 10 seconds.
    EXPECT_FALSE(clock().webTimeValid);
    EXPECT_EQ(clock().getCurrentTime(), endOfMayTime + 10);
}

TEST_F(WebClockTest, FailuresArePacedUpToAMinuteAndASuccessStartsThePaceAnew) {
    // Each body fails in its own way, and the wait in seconds doubles from 1 to 32; the next would
    // be 64 and is held at 60.
    const std::pair<const char*, int> failures[] = {
        {"<html>", 1},
        {"", 2},
        {"[]", 4},
        {"{}", 8},
        {R"({"dateString": 1433116770})", 16},
        {R"({"dateString": "2015-05-31T23:59:3"})", 32},
        {"null", 60},
        {"\xff", 60},
    };
    clock().getHttpTime();
    for (const auto& [body, seconds] : failures) {
        server.serve(body);
        awaitReplies();
        EXPECT_FALSE(clock().webTimeValid) << body;
        // Stops the test on a wrong wait, because the next turn serves the request that this wait
        // should have brought.
        ASSERT_EQ(framesUntilNextRequest(), seconds * 60) << body;
    }
    server.serve(endOfMay);
    awaitReplies();
    EXPECT_EQ(clock().webTime, endOfMayTime);

    clock().getHttpTime();
    server.hangUp();
    awaitReplies();
    EXPECT_EQ(logged("response failed"), 1);
    // Back to one second, because the success in between cleared the count of failures.
    EXPECT_EQ(framesUntilNextRequest(), 60);
}

TEST_F(WebClockTest, TwoFailedRequestsLeadToOneRetry) {
    clock().getHttpTime();
    clock().getHttpTime();
    server.hangUp();
    server.hangUp();
    awaitReplies(2);
    EXPECT_EQ(framesUntilNextRequest(), 60);
    // Lowered by hand, so that a second retry within the next three seconds would show by raising
    // it again.
    clock().requestPending = false;
    step(180);
    EXPECT_FALSE(clock().requestPending);
}

TEST_F(WebClockTest, QuittingDoesNotWaitForAServerThatNeverAnswers) {
    clock().getHttpTime();
    const auto before = std::chrono::steady_clock::now();
    host.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 4s);
}

TEST_F(WebClockTest, WithNoAddressTheHostAnswersFromItsOwnClock) {
    platform().settings.timeService.clear();
    standIns().setDeviceTime(endOfMayTime);
    clock().getHttpTime();
    step();
    EXPECT_TRUE(clock().webTimeValid);
    EXPECT_EQ(clock().webTime, endOfMayTime);
}

} // namespace
} // namespace quorvane
