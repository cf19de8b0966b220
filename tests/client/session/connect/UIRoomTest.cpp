/*
 * Checks the waiting room: who may change it, what starts the match and where each way out leads.
 * The game takes part through its screens, while guests are bare relay clients that sit in the
 * same room and raise events or set properties by hand. Whoever enters first is the master, so the
 * order of AddGuest and EnterRoom decides which role the game plays. Results are read from the
 * screens, the log, the reported analytics events and the guests' own view of the room.
 */
#include <QFile>

#include "client/session/SimSession.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/link/RoomProtocol.h"
#include "client/session/connect/room/UIRoom.h"
#include "client/views/levels/LevelSelection.h"
#include "platform/engine/storage/Content.h"
#include "platform/lockstep/frame/assets/ConfigAsset.h"
#include "tests/client/support/OnlineTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace testing;
using relay::RealtimeClient;
using relay::Receivers;

constexpr const char* kMap = "CourseBasics";
// Mixes markup, emoji, a placeholder and an entity, all of which must show up in the player list
// exactly as typed.
constexpr const char* kWildName = "<size=400%><b>😈</b> {NAME} 🏳️‍🌈 &lt;";

class UIRoomTest : public OnlineTest {
protected:
    UIRoomTest() {
        // Guests have no application to drive them, so the relay's frame loop services each of
        // them as time advances.
        relay_.FrameLoops.push_back([this] { std::ranges::for_each(guests_, &RealtimeClient::Service); });
    }

    /// A client that only sits in the room of `kMap`, which it creates if need be.
    RealtimeClient& AddGuest(const std::string& name) {
        // The list keeps its elements in place, so the returned reference stays valid when more
        // guests are added.
        RealtimeClient& guest = guests_.emplace_back(relay_.Network.GetDialer(1), relay_.Network.GetClock());
        guest.ConnectUsingSettings(GameSettings(), name);
        EXPECT_TRUE(AdvanceUntil([&] { return guest.IsConnected(); }));
        guest.JoinRandomOrCreateRoom(
            {}, {.Access = {.MaxPlayers = 6},
                 .CustomProperties = {{kMapGuidProperty, static_cast<std::int64_t>(lockstep::AssetIdOf(kMap))}},
                 .LobbyProperties = {kMapGuidProperty}});
        Advance(0.2);
        return guest;
    }

    void EnterRoom() {
        Connect(kMap);
        AwaitShown("UIRoom");
        Advance(0.4);
    }

    /// The game is the master of a room that waits for half a minute.
    void HostSlowRoom() {
        QFile prefab(ContentPath("prefabs/menu/Connection.json"));
        ASSERT_TRUE(prefab.open(QIODevice::ReadOnly));
        // Changes the shipped prefab by replacing text. If the prefab no longer held this exact
        // entry, nothing would be replaced and the room would keep its usual timer.
        WriteContent("prefabs/menu/Connection.json",
                     prefab.readAll().replace(R"("UIRoom": {})", R"("UIRoom": {"StartTimer": 30})"));
        // The room must still be empty at this point, since the game becomes the master by
        // creating it. Guests are therefore added after this call.
        EnterRoom();
    }

    static const std::vector<std::string>& Reported() { return services::FakeAnalytics::Instance().Events; }

    std::list<RealtimeClient> guests_;
};

TEST_F(UIRoomTest, OnlyTheMasterCountsAndStartsAndItStartsOnce) {
    RealtimeClient& master = AddGuest(kWildName);
    RealtimeClient& other = AddGuest("Mallory");
    EnterRoom();
    EXPECT_THAT(TextOf("UIRoom/players").toStdString(), StartsWith(std::string(kWildName) + " (Host) Mallory Player#"));
    EXPECT_EQ(TextOf("playerCount"), "Players 3/6");
    EXPECT_EQ(TextOf("region"), "EU");
    EXPECT_TRUE(IsShown("waitingMessage"));
    EXPECT_FALSE(IsEnabled("hideToggle"));

    // The order matters: a valid 7 from the master comes first, then a value of the wrong type and
    // two events from a guest who is not the master. The timer must still show 7 and no match may
    // start.
    master.RaiseEvent(kTimerRoomEvent, 7, Receivers::Others);
    master.RaiseEvent(kTimerRoomEvent, std::string("soon"), Receivers::Others);
    other.RaiseEvent(kTimerRoomEvent, 99, Receivers::Others);
    other.RaiseEvent(kStartRoomEvent, {}, Receivers::All);
    // The display also stays at 7 for these two seconds, since a guest does not count down by
    // itself.
    Advance(2);
    EXPECT_EQ(TextOf("UIRoom/timer"), "7");

    // The start is announced three times, by two events and by the property, yet the runner may be
    // started only once.
    master.RaiseEvent(kStartRoomEvent, {}, Receivers::All);
    master.RaiseEvent(kStartRoomEvent, {}, Receivers::All);
    master.SetRoomProperties({{kStartedProperty, true}});
    AwaitMatch();
    EXPECT_THAT(log_.Lines(LogLevel::Info), Contains(HasSubstr("Starting SimRunner")).Times(1));
}

TEST_F(UIRoomTest, ANonMastersRoomPropertiesReachNobodyAndStartNothing) {
    using namespace relay::message;
    const RealtimeClient& master = AddGuest("Host");
    EnterRoom();
    const relay::Properties before = master.CurrentRoom()->CustomProperties;
    const QString title = TextOf("mapTitle");
    const relay::AppSettings settings = GameSettings();
    const relay::Properties forged = {
        {kStartedProperty, true}, {kMapGuidProperty, static_cast<std::int64_t>(lockstep::AssetIdOf("CourseCandy"))}};
    // Joins with raw messages instead of the client class. It uses the game's own id, version and
    // region, so that it is matched into the same room.
    const auto hostile = relay_.DialByHand(
        7, {Greeting{}, Login{.AppId = settings.AppId, .AppVersion = settings.AppVersion, .RegionCode = "eu"},
            JoinRandomRoom{}, SetRoomProperties{forged}});
    Advance(2);

    // Three players show that the third connection did get in. Without this the checks below could
    // pass because nothing had been sent at all.
    EXPECT_EQ(UIMain::Client()->CurrentRoom()->PlayerCount(), 3);
    EXPECT_EQ(UIMain::Client()->CurrentRoom()->CustomProperties, before);
    EXPECT_EQ(master.CurrentRoom()->CustomProperties, before);
    EXPECT_TRUE(IsShown("UIRoom"));
    EXPECT_EQ(TextOf("mapTitle"), title);
    EXPECT_EQ(SimSession::Instance().Runner(), nullptr);
}

TEST_F(UIRoomTest, WhoeverMissedTheStartEventStartsWithTheMark) {
    RealtimeClient& master = AddGuest("Host");
    // Raised before the game enters the room, so the event cannot reach it. The property set later
    // is left as the one sign that the match has begun.
    master.RaiseEvent(kStartRoomEvent, {}, Receivers::All);
    EnterRoom();
    master.SetRoomProperties({{kStartedProperty, true}});
    AwaitMatch();
}

TEST_F(UIRoomTest, AGuestThatBecomesTheMasterStartsTheMatch) {
    RealtimeClient& master = AddGuest("Host");
    EnterRoom();
    // The game inherits the role of master, and with it the duty to run the timer and start the
    // match.
    master.Disconnect();
    AwaitMatch();
    EXPECT_THAT(Reported(), IsSupersetOf({"timer_60", "start_game", "timer_end", "room_hide"}));
}

TEST_F(UIRoomTest, TheMasterSetsTheRoomUpAndFourPlayersStartIt) {
    // With the usual timer the match could start before the fourth player is in, and the test
    // would no longer show that a full room starts it.
    HostSlowRoom();
    const RealtimeClient& guest = AddGuest("Bob");
    Tap("countDropdown");
    EXPECT_FALSE(IsEnabled("option0"));
    // Sets the limit of four that appears as 3/4 below. The fourth player then fills the room.
    Tap("option3");
    Tap("mapDropdown");
    Tap("option0");
    Tap("hideToggle");
    AddGuest("Cleo");
    Advance(1.1);
    EXPECT_EQ(TextOf("playerCount"), "Players 3/4");

    AddGuest("Dan");
    AwaitMatch();
    EXPECT_THAT(Reported(), Contains("room_4_players"));
    EXPECT_EQ(LevelSelection::Instance().SelectedSceneName(), "CourseBasics");
    // Read from the guest's side, so both the hiding and the mark must have gone through the
    // relay.
    EXPECT_FALSE(guest.CurrentRoom()->Access.IsVisible);
    EXPECT_TRUE(guest.CurrentRoom()->CustomProperties.contains(kStartedProperty));
}

TEST_F(UIRoomTest, EveryWayOutLeadsToTheConnectScreen) {
    // Stays in the room for the whole test, so the game returns as a guest each time, and the host
    // can send the faulty properties at the end.
    RealtimeClient& master = AddGuest("Host");
    EnterRoom();
    Tap("UIRoom/closeButton");
    AwaitShown("UIConnect", 1);

    EnterRoom();
    App().SetFocus(false);
    AwaitShown("UIConnect", 1);
    EXPECT_THAT(Reported(), IsSupersetOf({"disconnected_clicked", "disconnected_lost_focus"}));

    EnterRoom();
    relay_.Network.Cut(0);
    AwaitShown("UIDialog");
    // The watchdog reconnects meanwhile, which must not take the player anywhere.
    Advance(4);
    EXPECT_FALSE(UIMain::Client()->InRoom());
    Tap("UIDialog/confirmButton");
    EXPECT_TRUE(IsShown("UIConnect"));

    EnterRoom();
    // The guid is a string where an integer is expected. It is set together with the start mark,
    // so the game tries to start and fails to read the map.
    master.SetRoomProperties({{kMapGuidProperty, std::string("no map")}, {kStartedProperty, true}});
    AwaitShown("UIDialog");
    EXPECT_EQ(TextOf("messageText"), "Failed to read the map guid during start");
    Tap("UIDialog/confirmButton");
    AwaitShown("UIConnect", 1);
    EXPECT_FALSE(IsShown("UIRoom"));
    EXPECT_EQ(SimSession::Instance().Runner(), nullptr);
}

using RoomScreens = UIRoomTest;

// The alias gives the screenshots a suite name of their own on the same fixture, so they can be
// filtered separately.
TEST_F(RoomScreens, AsTheMaster) {
    HostSlowRoom();
    AddGuest("Mira");
    Screenshot("room-master");
}

TEST_F(RoomScreens, AsAGuest) {
    // Five guests and the game make six, the most the room holds. The names add markup, another
    // script and great length to the layout.
    for (const char* name : {"Mira", kWildName, "Александра Великолепная", "<img src=x><sprite name=gem>", "Sam"}) {
        AddGuest(name);
    }
    EnterRoom();
    Screenshot("room-guest");
}

}  // namespace
}  // namespace zovu::client
