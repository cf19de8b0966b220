/*
 * Checks how the watchdog notices a lost connection, tries to restore it, and gives up or lets go,
 * and how its settings panel and config behave. LoseTheRelay brings a match into the lost state,
 * and Idle lets the watchdog work through its rounds from there. Progress is read mainly from the
 * log, whose lines are counted where something must happen a fixed number of times.
 */
#include "client/session/ZovuSim.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/watchdog/RealtimeConnectionConfig.h"
#include "client/session/connect/watchdog/RealtimeConnectionManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/support/OnlineTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace testing;

constexpr const char* kMap = "CourseBasics";

class WatchdogTest : public OnlineTest {
protected:
    /// Leaves the watchdog at work on a relay that no longer answers.
    void LoseTheRelay() {
        JoinMatch(kMap);
        RealtimeConnectionManager::Instance()->UpdateConnectionSettings(1, 200);
        relay_.Network.Cut(0);
        // Changed only now, since joining the match needed a name server that works. From here on
        // the watchdog's attempts have nothing to reach.
        RealtimeServerSettings::Edit().AppSettings.NameServer = "nowhere";
        AwaitShown("UIConnect", 1.5);
        EXPECT_TRUE(log_.Contains("Connection health check failed"));
    }

    /// In long frames, since minutes pass.
    static void Idle(double seconds) {
        // The end is fixed once at the start, and the loop runs in quarter seconds. Idle(3) thus
        // takes about twelve steps and may overshoot by part of one.
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) App().Step(0.25);
    }
};

TEST_F(WatchdogTest, GivesUpAfterFiveRoundsOfTheFallback) {
    LoseTheRelay();
    // A round is 2 s of waiting and 50 s of attempts, and 4 s lie between two.
    Idle(5 * 52 + 4 * 4 - 3);
    EXPECT_FALSE(IsShown("UIDialog"));
    Idle(6);
    EXPECT_THAT(TextOf("UIDialog").toStdString(), HasSubstr("Connection Lost"));
    EXPECT_THAT(log_.Lines(LogLevel::Info), Contains(HasSubstr("Starting connection with fallback")).Times(5));

    Tap("UIDialog/confirmButton");
    Step();
    EXPECT_EQ(UIMain::Client()->State(), relay::ClientState::Disconnected);
}

TEST_F(WatchdogTest, LetsGoWhenThePlayerStartsSomethingElse) {
    LoseTheRelay();
    // Longer than the two seconds of waiting, so the watchdog's attempts are already under way
    // when the player starts a match.
    Idle(3);
    Play(kMap);
    // Drops the lines of the earlier attempts, so a region found in the log afterwards would come
    // from a watchdog that had kept going.
    log_.Clear();
    Idle(8);
    EXPECT_FALSE(log_.Contains("Trying region"));
    EXPECT_EQ(FindComponents<RealtimeConnectionManager>().size(), 1u);
}

TEST_F(WatchdogTest, AForcedReconnectionEndsTheMatchAndConnectsAgain) {
    JoinMatch(kMap);
    RealtimeConnectionManager::Instance()->ForceReconnection();
    // The second call comes while the first is still at work and must not start another run, hence
    // the single success line below.
    RealtimeConnectionManager::Instance()->ForceReconnection();
    Advance(7.2);
    EXPECT_EQ(ZovuSim::Game(), nullptr);
    EXPECT_EQ(UIMain::Client()->State(), relay::ClientState::ConnectedToMasterServer);
    EXPECT_THAT(log_.Lines(LogLevel::Info), Contains(HasSubstr("Reconnection successful!")).Times(1));
}

TEST_F(WatchdogTest, ThePanelReallyConnectsAndKeepsItsValues) {
    const auto testConnection = [this] {
        Tap("testButton");
        EXPECT_EQ(TextOf("statusText"), "Testing connection...");
        // The button stays disabled during a test, so its return marks the end. Reading the status
        // earlier would still give the message about testing.
        EXPECT_TRUE(AdvanceUntil([this] { return IsEnabled("testButton"); }, 5.5));
        return TextOf("statusText").toStdString();
    };
    Boot();
    Tap("networkButton");
    Tap("advancedButton");
    EXPECT_THAT(testConnection(), StartsWith("Connection test successful!"));

    Tap("ConnectionSettingsUI/regionDropdown");
    Tap("option2");
    EXPECT_EQ(TextOf("statusText"), "Region set to: USW");
    EXPECT_EQ(testConnection(), "Connection test failed (InvalidRegion)");
    RealtimeServerSettings::Edit().AppSettings.NameServer = "nowhere";
    EXPECT_EQ(testConnection(), "Connection test failed (ServerUnreachable)");

    Type("proxyField", "proxy:81");
    Tap("fallbackToggle");
    Tap("timeoutSlider");
    // The reset restores the timeout and the fallback switch but keeps the proxy that was typed
    // in.
    Tap("resetButton");
    EXPECT_EQ(TextOf("timeoutRow"), "Timeout: 5.0s");
    EXPECT_EQ(RealtimeConnectionConfig::Instance().ProxyServers.front(), "proxy:81");
    Tap("proxyToggle");
    EXPECT_EQ(TextOf("statusText"), "Proxy support disabled");
    EXPECT_FALSE(IsEnabled("proxyField"));

    RestartApplication();
    // The default of -1 tells a missing entry from a stored 0. The fallback reads 1 because the
    // reset undid the tap, while the proxy was switched off after the reset and stays 0.
    EXPECT_EQ(App().Get<Preferences>().GetInt("RealtimeConnection.Fallback", -1), 1);
    EXPECT_EQ(App().Get<Preferences>().GetInt("RealtimeConnection.Proxy", -1), 0);
}

TEST_F(WatchdogTest, TheConfigCopesWithEmptyLists) {
    RealtimeConnectionConfig config;
    EXPECT_EQ(config.GetNextRegion(6), "usw");
    EXPECT_THAT(config.ProxyServers, Contains(config.GetRandomProxy()));

    config = {.PreferredRegions = {}, .ProxyServers = {}};
    // The joined string is empty only if both calls return an empty one, so a single check covers
    // the region and the proxy.
    EXPECT_EQ(config.GetNextRegion(6) + config.GetRandomProxy(), "");
    EXPECT_FALSE(config.IsValid());
}

}  // namespace
}  // namespace zovu::client
