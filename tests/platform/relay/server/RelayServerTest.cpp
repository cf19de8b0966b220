/*
 * Checks what the relay server itself decides: matchmaking, entry, property changes, the master's
 * succession, expiry, rejoining and the dropping of hostile peers. Most tests work through real
 * clients, which refuse some calls before sending them; where the server's own check matters,
 * messages are encoded and sent over a raw line instead. Failures are heard as text with a numeric
 * code, and time passes only while Settle() or Run() is at work.
 */
#include <gmock/gmock.h>

#include "platform/relay/server/RelayServer.h"
#include "tests/online/FakeMatch.h"
#include "tests/online/WalkGame.h"
#include "tests/platform/relay/RoomTest.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;
using namespace testing;

using RelayServerTest = RoomTest;

TEST_F(RelayServerTest, MatchmakingMeetsOnlyTheSameRegionVersionAndListedProperties) {
    const Properties map{{"MAP", int64_t{7}}};
    // SECRET is a room property but is not listed for the lobby, so a filter that names it finds
    // nothing although the value matches.
    Host({.CustomProperties = Merged(map, {{"SECRET", true}}), .LobbyProperties = {"MAP"}});

    // The second case dials the relay directly and still meets the same room. The type of a value
    // counts too: an int32_t 7 does not match the int64_t 7 of the room.
    const std::tuple<AppSettings, Properties, const char*> cases[] = {
        {{}, map, "joined"},
        {{.UseNameServer = false, .Server = "127.0.0.1"}, map, "joined"},
        {{.FixedRegion = "us"}, map, "random failed 32760"},
        {{.AppVersion = " "}, map, "random failed 32760"},
        {{}, {{"MAP", int64_t{8}}}, "random failed 32760"},
        {{}, {{"MAP", int32_t{7}}}, "random failed 32760"},
        {{}, {{"SECRET", true}}, "random failed 32760"},
    };
    for (const auto& [settings, filter, outcome] : cases) {
        Player& player = Connect(settings);
        player->JoinRandomRoom(filter);
        Settle();
        EXPECT_THAT(player.Heard(), ElementsAre(outcome));
    }
}

TEST_F(RelayServerTest, PlayersWhoAskAtOnceFillOneRoomBeforeTheNext) {
    std::vector<Player*> players;
    for (int count = 0; count < 4; ++count) players.push_back(&Connect());
    // All four ask before time moves on. The first finds no room and opens one, two more fill it
    // to its limit of 3, and the fourth has to open another.
    for (Player* player : players) (*player)->JoinRandomOrCreateRoom({}, {.Access = {.MaxPlayers = 3}});
    Settle();

    std::vector<int> sizes;
    for (Player* player : players) sizes.push_back((*player)->CurrentRoom()->PlayerCount());
    EXPECT_THAT(sizes, ElementsAre(3, 3, 3, 1));
}

TEST_F(RelayServerTest, TheMasterDecidesWhoMayComeIn) {
    Player& host = Host();
    Player& guest = Guest();
    Player& visitor = Connect();
    // The argument is evaluated before the body, so the request is already made when Settle()
    // runs. A false result means that the client itself refused and no event will come.
    const auto outcomeOf = [&](bool isAccepted) {
        Settle();
        return isAccepted ? visitor.Heard().at(0) : "refused";
    };
    EXPECT_FALSE(guest->SetRoomVisible(false));
    // The codes tell the cases apart: 4 for a name that is taken, 1 for a room that does not
    // exist, 2 for a full one and 3 for a closed one.
    EXPECT_EQ(outcomeOf(visitor->CreateRoom({.RoomName = "room"})), "create failed 4");
    EXPECT_EQ(outcomeOf(visitor->JoinRoom("other")), "join failed 1");

    host->SetMaxPlayers(2);
    EXPECT_EQ(outcomeOf(visitor->JoinRoom("room")), "join failed 2");
    // Raising the limit first leaves the closed room as the only ground for the next refusal.
    host->SetMaxPlayers(3);
    host->SetRoomOpen(false);
    EXPECT_EQ(outcomeOf(visitor->JoinRoom("room")), "join failed 3");
    host->SetRoomOpen(true);
    // Hiding a room takes it out of random matchmaking only; whoever knows the name can still
    // join.
    host->SetRoomVisible(false);
    EXPECT_EQ(outcomeOf(visitor->JoinRandomRoom({})), "random failed 32760");
    EXPECT_EQ(outcomeOf(visitor->JoinRoom("room")), "joined");
    EXPECT_THAT(guest->CurrentRoom()->Access, FieldsAre(false, true, 3));
}

TEST_F(RelayServerTest, PropertiesAndEventsKeepTheirTypesAndSenders) {
    Player& host = Host({.CustomProperties = {{"HIDE", true}}});
    Player& guest = Add();
    // Set before connecting, these properties have to be kept and brought along into the room.
    guest->SetPlayerProperties({{"Skin", "fox"}, {"IsAuto", true}});
    guest->ConnectUsingSettings({}, "Bob");
    Settle();
    guest->JoinRoom("room");
    Settle();
    // Changes are merged: Skin is replaced and IsAuto stays. In the next line the empty value
    // removes HIDE, and -5 << 40 needs more than 32 bits, so it would not survive a narrowing.
    guest->SetPlayerProperties({{"Skin", "owl"}});
    host->SetRoomProperties({{"MAP", int64_t{-5} << 40}, {"HIDE", {}}});
    guest->RaiseEvent(110, {}, Receivers::All);
    guest->RaiseEvent(111, -3, Receivers::Others);
    Settle();

    EXPECT_THAT(*host->CurrentRoom()->FindPlayer(2),
                FieldsAre(2, guest->UserId(), "Bob", Properties{{"Skin", "owl"}, {"IsAuto", true}}, false));
    EXPECT_EQ(guest->CurrentRoom()->CustomProperties, (Properties{{"MAP", int64_t{-5} << 40}}));
    // Receivers::All includes the sender, so the guest hears its own 110, but Others leaves it out
    // for 111.
    EXPECT_THAT(host.Events, ElementsAre(FieldsAre(110, PropertyValue(), 2), FieldsAre(111, PropertyValue(-3), 2)));
    EXPECT_THAT(guest.Events, ElementsAre(FieldsAre(110, PropertyValue(), 2)));
}

TEST_F(RelayServerTest, OnlyTheMastersRoomPropertiesReachAnyone) {
    using namespace message;
    Player& host = Host();
    Player& guest = Guest();
    EXPECT_FALSE(guest->SetRoomProperties({{"STARTED", true}}));
    // The client refuses the guest's call by itself, which proves nothing about the server. This
    // peer skips the client and sends the same change directly, so the server has to discard it.
    const auto hostile =
        relay.DialByHand(9, {Greeting{}, Login{}, JoinRoom{"room"}, SetRoomProperties{{{"STARTED", true}}}});
    Settle();
    host->SetRoomProperties({{"MAP", int64_t{3}}});
    Settle();

    for (Player* player : {&host, &guest}) {
        EXPECT_EQ((*player)->CurrentRoom()->CustomProperties, (Properties{{"MAP", int64_t{3}}}));
        // Exactly one change may be heard, the master's; an empty or repeated notice for the
        // refused one would fail here.
        EXPECT_THAT(player->Heard(), Contains(StartsWith("room changed")).Times(1));
    }
}

TEST_F(RelayServerTest, TheMasterMigratesAndPlacesAndRoomsExpire) {
    Seat(Host({.Access = {.MaxPlayers = 2}, .PlayerTtl = 20s, .EmptyRoomTtl = 5s}));
    Player& guest = Guest();
    guest.Heard();

    relay.Network.Cut(0);
    // The 20 s of PlayerTtl start when the relay notices the loss, not at the cut. Actor 1 is
    // therefore still inactive after 28 s and gone about 2 s later.
    relay.Run(28s);
    EXPECT_THAT(guest.Heard(), ElementsAre("new master 2", "inactive 1"));
    EXPECT_TRUE(guest->IsMasterClient());
    // An inactive player keeps the place, so the room for two is still full.
    EXPECT_THAT(Guest().Heard(), ElementsAre("join failed 2"));
    relay.Run(2s);
    EXPECT_THAT(guest.Heard(), ElementsAre("gone 1"));

    guest->LeaveRoom();
    // With an EmptyRoomTtl of 5 s the empty room is still there after 4 s and gone after 6.
    relay.Run(4s);
    EXPECT_THAT(guest.Heard(), ElementsAre("left"));
    EXPECT_EQ(relay.Server->RoomCount(), 1);
    relay.Run(2s);
    EXPECT_EQ(relay.Server->RoomCount(), 0);
}

TEST_F(RelayServerTest, ARejoinNeedsTheTokenAndADeadConnection) {
    Player& host = Host({.PlayerTtl = 60s});
    Player& guest = Guest();
    const std::string token = guest->RejoinToken();
    const auto tryRejoin = [&](const std::string& offered) {
        Player& player = Add();
        player->SetUserId(guest->UserId());
        player->SetRejoinToken(offered);
        player->ConnectUsingSettings({}, "Ann");
        Settle();
        player->RejoinRoom("room");
        Settle();
        return player.Heard().back();
    };
    // The token is right, but the guest's connection is still alive, and a living player must not
    // be replaced.
    EXPECT_EQ(tryRejoin(token), "join failed 32746");

    Seat(guest);
    relay.Network.Cut(1);
    // An empty token, one without its first character and one that belongs to another player all
    // get the same code.
    for (const std::string& wrong : {std::string(), token.substr(1), host->RejoinToken()}) {
        EXPECT_EQ(tryRejoin(wrong), "join failed 32748");
    }
    // The refused attempts must not show in the room: the host has heard only of the guest's first
    // entry.
    EXPECT_THAT(host.Heard(), ElementsAre("entered 2"));
    EXPECT_EQ(tryRejoin(token), "joined");
    EXPECT_THAT(host.Heard(), ElementsAre("inactive 2", "entered 2"));
    // Each() also holds for an empty log, so the log has to be non-empty for this to mean
    // anything.
    EXPECT_THAT(relay.Log, AllOf(Not(IsEmpty()), Each(Not(HasSubstr(token)))));
}

TEST_F(RelayServerTest, TheNumberOfRoomsIsBounded) {
    Player& player = Connect();
    // Each room outlives its player by 5 minutes, so abandoned rooms pile up until the ninth
    // request is refused. Leaving after a failed request adds no event, which keeps that refusal
    // the last one heard.
    for (int count = 0; count < 9; ++count) {
        player->CreateRoom({.EmptyRoomTtl = 5min});
        Settle();
        player->LeaveRoom();
        Settle();
    }
    EXPECT_EQ(player.Heard().back(), "create failed 5");
}

TEST(RelayServerAbuseTest, AHostilePeerIsDroppedWithAReasonAndItsRoomPlaysOn) {
    using namespace message;
    FakeMatch match(walk::LoadGame());
    ScriptedPeer& victim = match.Join();

    const auto times = [](size_t count, const ClientMessage& message) { return std::vector(count, Encode(message)); };
    const auto once = [&](const ClientMessage& message) { return times(1, message); };
    std::vector<Bytes> commands;
    // Every command has its own sequence number, so none is a repeat of another.
    for (uint32_t sequence = 0; sequence < 2000; ++sequence) commands.push_back(Encode(Submit{sequence}));
    const EnterMatch enter{.Terms = {.SlotCount = 6, .InputSize = 2}};

    // The first entries break a rule with a single message. From the 5000 pings on it is the
    // amount that counts, in messages or in bytes, and each limit has its own reason text.
    const std::pair<std::vector<Bytes>, const char*> cases[] = {
        {{Bytes()}, "truncated message"},
        {{Bytes{0x7F}}, "number out of range"},
        {{Bytes{4, 0}}, "bytes after the end of a message"},
        {once(Submit{.Content = {.Data = Bytes(9000)}}), "oversized message"},
        {once(Inputs{.Packed = Bytes(3)}), "malformed inputs"},
        {once(Inputs{std::numeric_limits<Tick>::max(), Bytes(4)}), "malformed inputs"},
        {once(ReportChecksum{.AtTick = 1 << 20}), "a checksum for a tick that it cannot have verified"},
        {once(ReportChecksum{.AtTick = -1}), "a checksum for a tick that it cannot have verified"},
        {once(Ready{}), "ready without a frame"},
        {once(Login{}), "logged in twice"},
        {times(5000, Ping{}), "flooding"},
        {times(10, FrameUpload{.Frame = Bytes(kMaxFrameBytes)}), "flooding"},
        {times(10, enter), "entering the match again and again"},
        {times(20, RaiseEvent{.Content = std::string(kMaxPropertyBytes, 'x')}), "flooding the room"},
        {times(20, Submit{.Content = {.Data = Bytes(kMaxPayloadBytes)}}), "flooding the room"},
        {commands, "too many commands waiting"},
    };
    for (const auto& [messages, reason] : cases) {
        SCOPED_TRACE(reason);
        const auto line = match.Network.GetDialer(99)({.Server = {"127.0.0.1", kDefaultPort}});
        const auto send = [&](const std::vector<Bytes>& all) {
            for (const Bytes& each : all) line->Send(kDialledConnection, each, Delivery::Reliable);
            match.Run(100ms);
        };
        // The peer first takes all the honest steps, so it sits in the room and the match when it
        // misbehaves. That also makes the Login and Ready in the cases second ones.
        for (const ClientMessage& step :
             std::vector<ClientMessage>{Greeting{}, Login{}, JoinRandomRoom{}, enter, Ready{}}) {
            send(once(step));
        }
        ASSERT_EQ(victim.Client->CurrentRoom()->PlayerCount(), 2);
        const Tick before = victim.VerifiedTick();
        send(messages);

        const auto events = line->Poll();
        ASSERT_EQ(events.back().What, TransportEvent::Kind::Closed);
        // The reason has to arrive before the line closes, as the last message but one event from
        // the end.
        EXPECT_THAT(DecodeServerMessage(events[events.size() - 2].Message),
                    VariantWith<Goodbye>(FieldsAre(DisconnectCause::DroppedByServer, reason)));
        // The match runs 100 ms during send(), in which the victim must gain 5 to 9 ticks:
        // dropping a peer may not stall the others.
        EXPECT_NEAR(victim.VerifiedTick() - before, 7, 2);
        // The dropped peer's place is freed at once, so the next case can start again with two
        // players.
        EXPECT_EQ(victim.Client->CurrentRoom()->Players.size(), 1);
    }
    EXPECT_THAT(victim.Errors, IsEmpty());
}

TEST_F(RelayServerTest, AConnectionMustGreetInThisVersionAndLogInWithinTheHandshakeTime) {
    // Rounded up to whole seconds, since the loop below steps by one: a timeout of 2.5 s would
    // give 3, and the last case would run for 4.
    const int handshakeSeconds = std::chrono::ceil<std::chrono::seconds>(ListenLimits().HandshakeTimeout).count();
    const std::tuple<ClientMessage, DisconnectCause, int> cases[] = {
        {message::Login{}, DisconnectCause::DroppedByServer, 1},
        {message::Greeting{kProtocolVersion + 1}, DisconnectCause::IncompatibleVersion, 1},
        {message::Greeting{}, DisconnectCause::ServerTimeout, handshakeSeconds + 1},
    };
    for (const auto& [opening, cause, seconds] : cases) {
        const auto line = relay.Network.GetDialer()({.Server = {"127.0.0.1", kDefaultPort}});
        line->Send(kDialledConnection, Encode(opening), Delivery::Reliable);
        std::vector<TransportEvent> events;
        for (int second = 0; second < seconds; ++second) {
            // The pings keep the line busy, so the last case shows that traffic without a login
            // does not extend the handshake time.
            line->Send(kDialledConnection, Encode(message::Ping{}), Delivery::Reliable);
            relay.Run(1s);
            // Events are gathered over all rounds, because the goodbye and the closing may come
            // from different polls.
            std::ranges::move(line->Poll(), std::back_inserter(events));
        }
        ASSERT_EQ(events.back().What, TransportEvent::Kind::Closed);
        EXPECT_THAT(DecodeServerMessage(events.at(events.size() - 2).Message),
                    VariantWith<message::Goodbye>(FieldsAre(cause, _)));
    }
}

}  // namespace
}  // namespace zovu::relay
