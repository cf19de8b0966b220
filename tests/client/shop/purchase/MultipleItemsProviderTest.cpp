/*
 * Counts purchases within time windows by moving the device clock instead of waiting, and checks
 * the text form of window dates. Each purchase goes in through the provider under an id and is
 * read back as an item. The clock starts at 12:00:00 on 2027-01-15, from which the saved date in
 * the first test is reckoned.
 */
#include <gmock/gmock.h>

#include "client/shell/save/PrefsManager.h"
#include "client/shop/purchase/MultipleItemsProvider.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Ticks.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class MultipleItemsProviderTest : public ClientTest {
protected:
    static void Pass(std::chrono::seconds span) { Time::SetDeviceClock(Time::DeviceUtc() + span); }
    static MultipleItem Item(const QString& id) { return MultipleItemsProvider::GetMultipleItem(id).value(); }
};

TEST_F(MultipleItemsProviderTest, AWindowOpensAtItsFirstPurchaseAndCountsAgainFromZeroOnceItHasEnded) {
    for (int purchase = 0; purchase < 3; ++purchase) MultipleItemsProvider::PurchaseItem("gems", 2h);
    EXPECT_EQ(Item("gems").UsedPurchases, 3);
    EXPECT_FALSE(Item("gems").CanBePurchased(3));
    EXPECT_EQ(Item("gems").GetTimeLeft(), "02:00:00");
    Pass(1h + 59min + 1s);
    EXPECT_EQ(Item("gems").GetTimeLeft(), "00:00:59");

    Pass(5h);  // long after the end: the next purchase starts a window of its own
    EXPECT_EQ(Item("gems").UsedPurchases, 0);
    EXPECT_EQ(Item("gems").GetTimeLeft(), std::nullopt);
    MultipleItemsProvider::PurchaseItem("gems", 2h);
    EXPECT_EQ(Item("gems").UsedPurchases, 1);
    EXPECT_EQ(Item("gems").GetTimeLeft(), "02:00:00");
    // 12:00:00 plus 1:59:01 plus 5 h is 18:59:01, so the saved start belongs to the second window
    // and not to the first.
    EXPECT_THAT(PrefsManager::GetString(MultipleItemsProvider::kSaveKey).toStdString(),
                testing::HasSubstr(R"("StartDateString":"2027-01-15T18:59:01.0000000Z")"));
}

TEST_F(MultipleItemsProviderTest, AWindowWithoutAResetNeverOpensAgain) {
    // A span of 0s means no reset: the window counts as expired, yet its one purchase still counts
    // against the limit.
    MultipleItemsProvider::PurchaseItem("gift", 0s);
    Pass(1000h);
    EXPECT_TRUE(Item("gift").IsExpired());
    EXPECT_EQ(Item("gift").UsedPurchases, 1);
    EXPECT_FALSE(Item("gift").CanBePurchased(1));
}

TEST_F(MultipleItemsProviderTest, TimesKeepTheirSevenFractionDigitsAndDaysShowOnlyFromADayOn) {
    // A tick is 100 ns, so 1234567 ticks make .1234567 s. 14:00 at +02:00 is the same instant, and
    // text that is no date gives 0.
    const std::int64_t ticks = ToTicks(QDateTime(QDate(2027, 1, 15), QTime(12, 0), Qt::UTC)) + 1234567;
    EXPECT_EQ(MultipleItemsProvider::FormatDate(ticks), "2027-01-15T12:00:00.1234567Z");
    EXPECT_EQ(MultipleItemsProvider::ParseDate("2027-01-15T12:00:00.1234567Z"), ticks);
    EXPECT_EQ(MultipleItemsProvider::ParseDate("2027-01-15T14:00:00.1234567+02:00"), ticks);
    EXPECT_EQ(MultipleItemsProvider::ParseDate("yesterday"), 0);

    // 51 h is 2 days and 3 hours, which adds a fourth field in front.
    MultipleItem item("pack", DeviceUtcTicks(), 51h);
    EXPECT_EQ(item.GetTimeLeft(), "02:03:00:00");
}

}  // namespace
}  // namespace zovu::client
