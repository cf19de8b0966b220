/*
 * Checks a clock that starts from the device's time, jumps to the date header of a good HTTP reply
 * and then runs on game time. Synchronize installs a canned reply, sends the request and steps
 * once, so the reply has been handled when a test reads the clock.
 */
#include "client/shell/time/ServerTimeManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Ticks.h"
#include "tests/client/support/ClientTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client {
namespace {

using namespace engine;
class ServerTimeManagerTest : public ClientTest {
protected:
    static std::int64_t Ticks() { return ServerTimeManager::Instance().ServerTimeTicks(); }
    static std::string Text() { return FormatTicks(Ticks()).toStdString(); }

    void Synchronize(int status, const char* date) {
        services::FakeHttpClient::Instance().Route(
            "", [=](const HttpRequest&) { return HttpResponse{status, {{{"date", date}}}}; });
        ServerTimeManager::Instance().Synchronize();
        Step();
    }
};

TEST_F(ServerTimeManagerTest, RunsFromTheDeviceUntilTheReplyAndThenIgnoresIt) {
    EXPECT_EQ(Text(), "2027-01-15 12:00:00");
    Synchronize(200, "Sun, 20 Dec 2026 05:00:00 GMT");
    constexpr std::int64_t kReplyTicks = 639'333'396'000'000'000;
    EXPECT_EQ(Ticks(), kReplyTicks);

    // Moving the device 9 days ahead must not show, and neither must the 2 seconds spent paused:
    // of all this, just the 1 second of running counts.
    Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::days(9));
    Advance(1);
    App().SetPaused(true);
    Advance(2);
    EXPECT_EQ(Ticks(), kReplyTicks + kTicksPerSecond);
}

TEST_F(ServerTimeManagerTest, WithoutAUsableReplyItTakesTheDevicesTime) {
    for (const auto& [status, date] : {std::pair{0, ""}, {200, "soon"}, {500, "Sun, 20 Dec 2026 05:00:00 GMT"}}) {
        // The device moves on a day in each round, so a time kept from the round before would be a
        // day behind and fail the check.
        Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::days(1));
        Synchronize(status, date);
        EXPECT_EQ(Ticks(), DeviceUtcTicks());
    }
    EXPECT_EQ(log_.Errors().size(), 3);
}

}  // namespace
}  // namespace zovu::client
