/*
 * Drives the analytics code against fake analytics and attribution services and inspects what they
 * recorded. The tests cover event parameters, the first-launch flag, attribution connections and
 * purchases with receipts of varying quality.
 */
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/analytics/AnalyticsStartup.h"
#include "client/shell/analytics/TenjinAnalyticsController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/services/Store.h"
#include "tests/client/support/ClientTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeAnalytics;
using services::FakeAttribution;
using testing::ElementsAre;
using testing::Pair;
using AnalyticsManagerTest = ClientTest;

TEST_F(AnalyticsManagerTest, AnEventReachesBothServicesWithCompactParameters) {
    AnalyticsManager::ReportEvent("plain");
    AnalyticsManager::ReportEvent("btn_continue", {{"scene", "Me\"nu"}, {"index", 3}});

    // The parameters become one JSON text without spaces, with the quote inside the value escaped.
    // An event without parameters carries an empty text, not an empty object.
    constexpr const char* kJson = R"({"scene":"Me\"nu","index":3})";
    EXPECT_THAT(FakeAnalytics::Instance().Parameters, ElementsAre(Pair("btn_continue", kJson), Pair("plain", "")));
    EXPECT_THAT(FakeAttribution::Instance().Events, ElementsAre(Pair("plain", ""), Pair("btn_continue", kJson)));
}

TEST_F(AnalyticsManagerTest, OnlyTheFirstLaunchIsNotAnUpdate) {
    AppMetricaActivator::Activate();
    EXPECT_FALSE(FakeAnalytics::Instance().Config.FirstActivationAsUpdate);
    // The flag has to survive a restart, since the second activation must know that there was a
    // first.
    RestartApplication();
    AppMetricaActivator::Activate();
    EXPECT_TRUE(FakeAnalytics::Instance().Config.FirstActivationAsUpdate);
}

TEST_F(AnalyticsManagerTest, AttributionConnectsAtStartAndOnResumeAndPassesItsDataOn) {
    TenjinInitializer::Initialize();
    App().SetPaused(true);
    App().SetPaused(false);
    Step();
    EXPECT_NE(FakeAttribution::Instance().AppKey, "");
    // One connection comes from the initializer and the second from resuming after the pause.
    EXPECT_EQ(FakeAttribution::Instance().Connections, 2);
    EXPECT_EQ(FakeAnalytics::Instance().AttributionData, FakeAttribution::Instance().Data);
}

TEST_F(AnalyticsManagerTest, APurchaseIsCountedAndReportedAsFarAsItsReceiptCanBeRead) {
    // Four receipts give two counted purchases but a single transaction. Only the last receipt has
    // a Payload text that itself parses to an object with json and signature, and these arrive as
    // "j" and "s" beside a quantity of 1 and a price of 1.5.
    for (const char* receipt :
         {"[1]", "junk", R"({"Payload":"junk"})", R"({"Payload":"{\"json\":\"j\",\"signature\":\"s\"}"})"}) {
        TenjinAnalyticsController::Instance().OnProcessPurchase({{"gems"}, true, 1.5, "", "EUR", receipt});
    }
    EXPECT_EQ(PrefsManager::GetInt("IAPsPaid"), 2);
    EXPECT_THAT(FakeAttribution::Instance().Transactions,
                ElementsAre(testing::FieldsAre("gems", "EUR", 1, 1.5, "j", "s")));
}

}  // namespace
}  // namespace zovu::client
