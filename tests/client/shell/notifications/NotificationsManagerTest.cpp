/*
 * Checks that losing focus schedules one notification from each configured group and that
 * regaining it cancels them. Keys such as Common.Back reach the device as translated text, and a
 * group without notifications is refused when parsed.
 */
#include "client/shell/notifications/NotificationsManager.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Json.h"
#include "tests/client/support/ClientTest.h"
#include "tests/support/services/FakeDevice.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using NotificationsManagerTest = ClientTest;

TEST_F(NotificationsManagerTest, LeavingSchedulesOneOfEachGroupAndReturningCancelsThem) {
    // Provided ahead of the first Instance call below, so the manager works with these two groups
    // from the start.
    App().Provide<NotificationsSettings>(FromJson<NotificationsSettings>(R"({"Groups": [
        {"Days": 1, "Hours": 2, "NotificationsData": [{"Title": "A"}, {"Title": "B", "Text": "Common.Back"}]},
        {"Minutes": 1, "Seconds": 5, "NotificationsData": [{"Title": "C", "Text": "Common.Ok"}]}]})"));
    NotificationsManager::Instance();
    const auto& device = services::FakeNotifications::Instance();
    EXPECT_EQ(device.Channels.at(0).Id, "game_channel");

    // Picks the second of the first group's two entries: 0.9 × 2 = 1.8, which rounds down to index
    // 1. The other group has a single entry.
    Random::Script({0.9});
    App().SetFocus(false);
    // The delays are the sums of each group's parts: 1 day + 2 hours = 26h, and 1 minute + 5
    // seconds = 65s.
    EXPECT_THAT(device.Scheduled,
                ElementsAre(FieldsAre("game_channel", "B", "Back", "icon_0", "icon_1", Time::DeviceUtc() + 26h),
                            FieldsAre("game_channel", "C", "OK", "icon_0", "icon_1", Time::DeviceUtc() + 65s)));
    App().SetFocus(true);
    EXPECT_TRUE(device.Scheduled.empty());
}

TEST_F(NotificationsManagerTest, AnEmptyGroupIsAContentErrorAndTheGameHasNone) {
    EXPECT_FALSE(TryFromJson<NotificationsGroup>(R"({"Days": 1})"));
    EXPECT_FALSE(NotificationsSettings::Instance().Groups.empty());
}

}  // namespace
}  // namespace zovu::client
