/*
 * Checks what the connect screen remembers between runs, how failed connections are reported, and
 * how a region, proxy or server is chosen. The tests work through the menu but prepare their cases
 * by editing the shared RealtimeServerSettings, the stored preferences or the content files. An
 * edit to the settings holds for the following Connect, so a test that tries several failures in a
 * row mends each field before it breaks the next.
 */
#include "client/session/connect/UIConnect.h"
#include "client/session/connect/UIDialog.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/content/Prefab.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/text/Localization.h"
#include "tests/client/support/OnlineTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace testing;

constexpr const char* kMap = "CourseBasics";

class UIConnectTest : public OnlineTest {
protected:
    /// Closes the dialog, which must lead to the connect screen.
    std::string DismissDialog(double maxSeconds = 15) {
        AwaitShown("UIDialog", maxSeconds);
        // The text has to be read before the tap, which closes the dialog.
        const std::string text = TextOf("UIDialog").toStdString();
        Tap("UIDialog/confirmButton");
        AwaitShown("UIConnect", 1);
        return text;
    }
};

TEST_F(UIConnectTest, RemembersTheNameAndTheRegion) {
    Boot();
    const QString drawn = TextOf("nameField");
    EXPECT_THAT(drawn.toStdString(), MatchesRegex("Player#[0-9]{3,4}"));
    // A fresh profile keeps its name from run to run, before any match and whatever the next draw would give.
    RestartApplication();
    Random::Seed(7);
    Boot();
    EXPECT_EQ(TextOf("nameField"), drawn);
    // The blanks are part of the check: the name is stored as typed and comes back with them after
    // the reboot. A name of blanks alone, however, counts as not set.
    Type("nameField", " Ann ");
    Tap("networkButton");
    Tap("regionDropdown");
    Tap("option3");
    Tap("versionDropdown");
    Tap("option1");
    Tap("UIConnectOptions/doneButton");

    JoinMatch(kMap);
    EXPECT_EQ(UIMain::Client()->CloudRegion(), "us");
    // The version picked in the dropdown is appended to the base version after a blank.
    EXPECT_EQ(UIMain::Client()->AppVersion(), "1.0 " + RealtimeServerSettings::Instance().PrivateAppVersion);

    Reboot();
    EXPECT_EQ(TextOf("nameField"), " Ann ");
    Tap("networkButton");
    EXPECT_EQ(TextOf("regionDropdown"), "US East");
}

TEST_F(UIConnectTest, EveryFailureEndsInOneDialogAndThenTheMenu) {
    Boot();
    Type("nameField", "   ");
    Connect(kMap);
    // Connect has already opened the dialog about the name, so a second one is refused and Show
    // returns false. Its callback must not run later either, which ADD_FAILURE would report.
    EXPECT_FALSE(UIDialog::Show(Term::Literal("Second"), {}, [] { ADD_FAILURE(); }));
    EXPECT_THAT(DismissDialog(), HasSubstr("User name not set."));
    Type("nameField", "Ann");

    RealtimeServerSettings& server = RealtimeServerSettings::Edit();
    server.AppSettings.AppId = " ";
    Connect(kMap);
    EXPECT_THAT(DismissDialog(), HasSubstr("AppId not set."));
    server.AppSettings.AppId = "zovu";

    server.AppSettings.NameServer = "nowhere";
    Connect(kMap);
    EXPECT_THAT(DismissDialog(), AllOf(HasSubstr("Connection Failed"), HasSubstr("ServerUnreachable")));

    // Settings that are refused at once leave only the pauses between the regions and between the proxies.
    server.AppSettings.NameServer = "";
    const double start = Time::RealNow();
    Connect(kMap);
    // The default limit of 15 seconds in DismissDialog leaves room for the 13 seconds of pauses
    // measured here.
    EXPECT_THAT(DismissDialog(), HasSubstr("try using a VPN"));
    EXPECT_NEAR(Time::RealNow() - start, 13, 0.5);
}

TEST_F(UIConnectTest, TheFallbackGetsPastABadProxyUnlessItIsCancelled) {
    Boot();
    // An entry without a port makes the direct way fail. The relay also listens for WebSocket
    // connections on the loopback address, so one of the fallback's own proxies can succeed.
    RealtimeServerSettings::Edit().AppSettings.ProxyServer = "no port";
    relay_.Server->AddListener(
        relay_.Network.Listen({"127.0.0.1", relay::kDefaultPort}, relay::TransportProtocol::WebSocket));

    Connect(kMap);
    Advance(2);
    Tap("UIConnecting/cancelButton");
    // Gives a fallback that ignored the cancel button enough time to give itself away in the log.
    Advance(10);
    EXPECT_TRUE(IsShown("UIConnect"));
    EXPECT_FALSE(log_.Contains("Trying proxy"));

    Connect(kMap);
    AwaitShown("UIGame");
    EXPECT_TRUE(log_.Contains("Trying region: kr"));
    EXPECT_TRUE(log_.Contains("Trying proxy: 127.0.0.1:8080"));
    // The fallback stops at the first proxy that works, so the next one in line must not appear in
    // the log.
    EXPECT_FALSE(log_.Contains("Trying proxy: 127.0.0.1:3128"));
}

TEST_F(UIConnectTest, RussianPlayersGoStraightToTheirOwnRelayIfItAnswers) {
    // Each row names a language, the component's settings and the server expected, where an empty
    // one means that the name server is used. Rows one and four differ only in ForceRU: with it
    // left at its default the address is taken unasked, without it an address that does not answer
    // is passed over. The last row is not forced either, but there the relay answers.
    const struct {
        const char* Language;
        const char* Settings;
        const char* Server;
    } cases[] = {
        {"ru", R"("RuServerIp": "10.0.0.7")", "10.0.0.7"},
        {"en", R"("RuServerIp": "10.0.0.7")", ""},
        {"ru", R"("RuServerIp": "10.0.0.7", "ChangeServerToRuIfAvailable": false)", ""},
        {"ru", R"("RuServerIp": "10.0.0.7", "ForceRU": false)", ""},
        {"ru", R"("RuServerIp": "127.0.0.1", "ForceRU": false)", "127.0.0.1"},
    };
    for (const auto& [language, settings, server] : cases) {
        SCOPED_TRACE(std::string(language) + settings);
        RestartApplication();
        WriteContent("prefabs/Choice.json",
                     QByteArray(R"({"Components": {"ServerConnectManager": {)") + settings + "}}}");
        // Planted so that an expected empty server has to be the result of a reset, not merely a
        // field that was left alone.
        RealtimeServerSettings::Edit().AppSettings.Server = "an earlier choice";
        Localization::Instance().SetLanguage(language);
        Instantiate("Choice");
        Advance(2.2);

        const relay::AppSettings& chosen = RealtimeServerSettings::Instance().AppSettings;
        EXPECT_EQ(chosen.Server, server);
        // The two fields must agree: the name server is used exactly when no server is set.
        EXPECT_EQ(chosen.UseNameServer, chosen.Server.empty());
    }
}

TEST_F(UIConnectTest, AsShippedARussianPlayerMeetsAnEnglishOne) {
    Boot();
    // The peer joins before the language changes, so the two players go online under different
    // languages and must still share a room.
    const relay::ScriptedPeer& rival = AddPeer(kMap);
    Localization::Instance().SetLanguage("ru");
    Reboot();
    Tap("networkButton");
    EXPECT_FALSE(IsShown("regionDropdown"));
    Tap("UIConnectOptions/doneButton");

    JoinMatch(kMap);
    EXPECT_EQ(UIMain::Client()->CloudRegion(), "");
    EXPECT_EQ(rival.Client->CurrentRoom()->PlayerCount(), 2);
}

TEST_F(UIConnectTest, OnlyTheFirstRunIsTheFirstLoginAndADamagedRecordIsNone) {
    Boot();
    EXPECT_TRUE(UIConnect::IsPlayerFirstLogin());
    // This JSON breaks off in the middle. A record that cannot be read counts as none, so the game
    // boots as usual and offers no reconnection.
    App().Get<Preferences>().SetString("Sim.Demo.ReconnectInformation", R"({"TimeoutInTicks": [)");
    Reboot();
    EXPECT_FALSE(UIConnect::IsPlayerFirstLogin());
    EXPECT_FALSE(IsShown("reconnectButton"));
}

}  // namespace
}  // namespace zovu::client
