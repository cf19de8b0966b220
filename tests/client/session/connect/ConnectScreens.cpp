/*
 * Takes pictures of the connection screens, from the menu over a failed attempt to a match that is
 * left and joined again. The last test also checks that another player's name appears in the
 * player list character for character.
 */
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "tests/client/support/OnlineTest.h"

namespace zovu::client {
namespace {

using ConnectScreens = OnlineTest;

TEST_F(ConnectScreens, FromTheMenuToTheRelayThatIsNotThere) {
    Boot();
    Screenshot("connect");
    Tap("networkButton");
    Screenshot("connect-options");
    Tap("advancedButton");
    Tap("testButton");
    Screenshot("connect-diagnostics");
    Tap("ConnectionSettingsUI/closeButton");

    // Has to come before the tap on playButton, which starts the attempt with these settings.
    RealtimeServerSettings::Edit().AppSettings.NameServer = "";
    Tap("MenuManager/playButton");
    Screenshot("connecting");
    AwaitShown("UIDialog");
    Screenshot("connect-failed");
}

TEST_F(ConnectScreens, AnOnlineMatchWithAWildNameAndTheWayBackIntoIt) {
    Boot();
    Type("nameField", "<size=900><b>😈🏳️‍🌈</color>{0}");
    JoinMatch("Plunderpop");
    AddPeer("Plunderpop");
    AddPeer("Plunderpop");
    Advance(1);
    Screenshot("online-match");

    LeaveMatch();
    Screenshot("connect-again");
    // A round trip of two seconds keeps the reconnection under way long enough for the picture;
    // set earlier, it would slow down the first join as well.
    relay_.Network.SetConditions({.RoundTrip = std::chrono::seconds(2)});
    Tap("reconnectButton");
    Screenshot("reconnecting");
}

TEST_F(ConnectScreens, AnotherPlayersMarkupAndEmojiAreOnlyText) {
    const QString name = "<size=900>😈<sprite name=gem>👩‍👩‍👧";
    PlayOnline("CourseBasics");
    AddIdleOpponent(Player().Object().Position() + QVector3D(0, 0, 3), name.toStdString());
    // Gives the list time to take in the new player before its text is read.
    Advance(1.1);
    EXPECT_TRUE(TextOf("UIGame/players").contains(name));
    Screenshot("online-wild-name");
}

}  // namespace
}  // namespace zovu::client
