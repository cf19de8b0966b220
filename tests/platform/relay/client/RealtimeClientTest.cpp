/*
 * Drives the relay's client through connecting, entering rooms and losing its connection, against
 * a real server object or a bare listener that the test answers for. A call returns at once
 * whether the client accepts it; what comes of it is read later from Heard(), which hands over the
 * events since it was last read. In between, Settle() or relay.Run() has to let the frame loops
 * run, or nothing arrives. Connect() and Host() return players whose connection events are already
 * read, while Add() returns an unconnected one.
 */
#include <gmock/gmock.h>

#include "platform/relay/client/RealtimeClient.h"
#include "tests/platform/relay/RoomTest.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;
using namespace testing;

using RealtimeClientTest = RoomTest;

TEST_F(RealtimeClientTest, ResultsArriveOnlyInsideService) {
    Player& player = Add();
    EXPECT_FALSE(player->JoinRoom("room"));
    EXPECT_FALSE(player->ReconnectToMaster());
    EXPECT_TRUE(player->ConnectUsingSettings({}, "Ann"));
    EXPECT_THAT(player.Heard(), IsEmpty());
    Settle();
    EXPECT_THAT(player.Heard(), ElementsAre("connected", "master"));
    EXPECT_EQ(player->CloudRegion(), "eu");
    EXPECT_FALSE(player->ConnectUsingSettings({}, "Ann"));
    EXPECT_FALSE(player->RaiseEvent(1, {}, Receivers::All));

    EXPECT_TRUE(player->CreateRoom({}));
    // The first request is still under way, so a second is refused rather than queued.
    EXPECT_FALSE(player->CreateRoom({}));
    Settle();
    EXPECT_THAT(player.Heard(), ElementsAre("created", "joined"));

    player->Disconnect();
    // The room is gone as soon as Disconnect() returns, yet both callbacks wait for the next
    // service, so CurrentRoom() can be null before any callback says why.
    EXPECT_EQ(player->CurrentRoom(), nullptr);
    EXPECT_THAT(player.Heard(), IsEmpty());
    Settle();
    EXPECT_THAT(player.Heard(), ElementsAre("disconnecting ClientRequest", "disconnected ClientRequest"));
}

TEST_F(RealtimeClientTest, RefusesWhatItCannotSend) {
    Player& player = Add();
    EXPECT_FALSE(player->ConnectUsingSettings({.UseNameServer = false}, "Ann"));
    // 99999 is above 65535, the highest port number.
    EXPECT_FALSE(player->ConnectUsingSettings({.ProxyServer = "proxy:99999"}, "Ann"));
    EXPECT_FALSE(player->ConnectUsingSettings({}, std::string(300, 'n')));

    Player& host = Host();
    const std::string half(kMaxPropertyBytes / 2, 'x');
    EXPECT_TRUE(host->SetPlayerProperties({{"a", half}}));
    // The limit counts all properties together: this half would fit alone, but with the half
    // already set and the two keys it goes over.
    EXPECT_FALSE(host->SetPlayerProperties({{"b", half}}));
    EXPECT_FALSE(host->RaiseEvent(1, half + half + "x", Receivers::All));
    EXPECT_FALSE(host->SetMaxPlayers(0));
    Settle();
    EXPECT_TRUE(host->InRoom());
}

TEST_F(RealtimeClientTest, TargetsComeAndGoDuringDispatchAndMayReleaseTheClient) {
    struct Target : RealtimeCallbacks {
        void OnConnectedToMaster() override { ++Calls, Act(); }
        std::function<void()> Act = [] {};
        int Calls = 0;
    };
    auto client = std::make_shared<RealtimeClient>(relay.Network.GetDialer(), relay.Network.GetClock());
    Target first, removed, added, last;
    auto destroyed = std::make_unique<Target>();
    // A target registered twice must still be called once, hence the repeated last.
    for (Target* target : {&first, &removed, destroyed.get(), &last, &last}) client->AddCallbackTarget(*target);
    // All of this happens inside one callback. The expected counts 1, 0, 0, 1 mean that a removed
    // target is skipped, one added now misses the callback in progress, and last is still reached
    // after the client is released. The destroyed target is not unregistered first, so its
    // destruction alone has to keep the dispatch away from it.
    first.Act = [&] {
        client->RemoveCallbackTarget(first);
        client->RemoveCallbackTarget(removed);
        client->AddCallbackTarget(added);
        destroyed.reset();
        client.reset();
    };
    // The client is released from within its own Service(), so later frames find null here.
    relay.FrameLoops.emplace_back([&] { client ? client->Service() : void(); });

    client->ConnectUsingSettings({}, "Ann");
    Settle();
    EXPECT_THAT((std::array{first.Calls, removed.Calls, added.Calls, last.Calls}), ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(relay.Server->ClientCount(), 0);
}

TEST_F(RealtimeClientTest, AConnectCallReplacesTheAttemptThatIsUnderWay) {
    Player& player = Add();
    player->ConnectUsingSettings({.NameServer = "nowhere"}, "Ann");
    Settle();
    EXPECT_FALSE(player->IsConnected());
    EXPECT_TRUE(player->ConnectUsingSettings({}, "Ann"));
    // Thirty seconds give the replaced attempt time to fail; the list below leaves no room for a
    // disconnect from it.
    relay.Run(30s);
    EXPECT_THAT(player.Heard(), ElementsAre("connected", "master"));
}

TEST_F(RealtimeClientTest, FallsBackToWebSocketOnlyWhenAllowed) {
    relay.Server->AddListener(relay.Network.Listen({"no-udp", kDefaultPort}, TransportProtocol::WebSocket));
    Player& strict = Connect({.NameServer = "no-udp"});
    Player& lenient = Connect({.NameServer = "no-udp", .EnableProtocolFallback = true});
    relay.Run(3s);
    EXPECT_TRUE(lenient->IsConnected());
    EXPECT_EQ(lenient->Protocol(), TransportProtocol::WebSocket);

    relay.Run(10s);
    EXPECT_THAT(strict.Heard(), Contains("disconnected ServerUnreachable"));
}

TEST_F(RealtimeClientTest, TheNameServerSendsARegionsPlayersToItsRelay) {
    RelayServer far({.Regions = {{"jp"}}}, relay.Network.GetClock());
    far.AddListener(relay.Network.Listen({"tokyo", 7}));
    relay.FrameLoops.emplace_back([&] { far.Update(); });

    Player& sentOn = Connect({.FixedRegion = "jp"});
    EXPECT_EQ(sentOn->MasterServerAddress(), "tokyo:7");
    EXPECT_EQ(sentOn->CloudRegion(), "jp");
    EXPECT_TRUE(sentOn->IsConnected());
    // The client went to the name server first and must have left that connection behind when it
    // was sent on.
    EXPECT_EQ(relay.Server->ClientCount(), 0);

    // Without the name server no region is looked up: FixedRegion asks for eu, the server has only
    // jp, and the connection succeeds with CloudRegion() empty.
    Player& direct = Connect({.UseNameServer = false, .FixedRegion = "eu", .Server = "tokyo", .Port = 7});
    EXPECT_EQ(direct->CloudRegion(), "");
    EXPECT_EQ(far.ClientCount(), 2);

    EXPECT_EQ(Connect({.FixedRegion = "moon"})->DisconnectedCause(), DisconnectCause::InvalidRegion);
}

TEST_F(RealtimeClientTest, TellsWhyAConnectionEnded) {
    Player& cutOff = Connect();
    Player& stalled = Connect();
    Player& idle = Connect();
    idle->SetPingInterval(1h);
    // This cuts the first connection made, that of cutOff, whose client notices the silence
    // itself. The frozen client runs no frames, so the server gives up on it and it learns so
    // after thawing. The third pings once an hour and must still be there when the server is
    // destroyed.
    relay.Network.Cut(0);
    stalled.IsFrozen = true;
    relay.Run(11s);
    stalled.IsFrozen = false;
    Settle();
    relay.Server.reset();
    Settle();

    EXPECT_THAT(cutOff.Heard(), ElementsAre("disconnecting ClientTimeout", "disconnected ClientTimeout"));
    EXPECT_THAT(stalled.Heard(), Contains("disconnected ServerTimeout"));
    EXPECT_THAT(idle.Heard(), Contains("disconnected ServerShutdown"));
}

TEST_F(RealtimeClientTest, ABadServerGetsADisconnectAndNoCrash) {
    // The first answer is bare bytes. The other two are well-formed but reply to a room request
    // that the client has not made, which has to end the connection just the same.
    const Bytes answers[] = {
        {0xFF, 0xFF},
        Encode(ServerMessage(message::RoomEntered{})),
        Encode(ServerMessage(message::EntryRefused{})),
    };
    for (const Bytes& answer : answers) {
        const auto server = relay.Network.Listen({"liar", kDefaultPort});
        Player& player = Connect({.NameServer = "liar"});
        server->Send(server->Poll().at(0).Connection, answer, Delivery::Reliable);
        Settle();
        EXPECT_EQ(player->DisconnectedCause(), DisconnectCause::BadServerMessage);
    }
}

TEST_F(RealtimeClientTest, ARoomChangesOnlyByItsMasterWhateverTheRelayPassesOn) {
    using namespace message;
    const auto server = relay.Network.Listen({"liar", kDefaultPort});
    Player& player = Add();
    player->ConnectUsingSettings({.UseNameServer = false, .Server = "liar"}, "Ann");
    Settle();
    const ConnectionId connection = server->Poll().at(0).Connection;
    const auto answer = [&](const ServerMessage& message) {
        server->Send(connection, Encode(message), Delivery::Reliable);
        Settle();
    };
    answer(Welcome{"ann"});
    // RoomEntered needs a request before it; unasked for, it would end the connection with
    // BadServerMessage.
    player->CreateRoom({});
    answer(RoomEntered{.Room = {.Name = "room", .Master = 1, .Players = {{.ActorNumber = 1}, {.ActorNumber = 2}}},
                       .LocalActor = 1});
    // Actor 1 is the master, so this change from actor 2 is dropped whole, both the property and
    // the closed access. The next one, from actor 1, is applied.
    answer(RoomNotice(RoomChanged{.Access = {.IsOpen = false}, .Changes = {{"STARTED", true}}, .Sender = 2}));
    answer(RoomNotice(RoomChanged{.Changes = {{"MAP", int64_t{3}}}, .Sender = 1}));

    EXPECT_EQ(player->CurrentRoom()->CustomProperties, (Properties{{"MAP", int64_t{3}}}));
    EXPECT_TRUE(player->CurrentRoom()->Access.IsOpen);
}

TEST_F(RealtimeClientTest, TheLinkOfAStalledLoopIsKeptAliveForAWhileAndLosesNothing) {
    RelayLink link(relay.Network.GetDialer(9), relay.Network.GetClock());
    link.Open({.Server = {"127.0.0.1", kDefaultPort}}, false);
    link.SetPingInterval(1s);
    Settle();
    link.Pump();
    link.Send(message::Login{});
    // Pump() is not called again from here on, as when a game loop hangs. The server still counts
    // the link after 100 s but not after 140 s, so the keeping alive ends in between; the messages
    // that came meanwhile wait in order for Next().
    relay.FrameLoops.emplace_back([&] { link.PumpIfStalled(); });

    relay.Run(100s);
    EXPECT_EQ(relay.Server->ClientCount(), 1);
    EXPECT_THAT(link.Next(), Optional(VariantWith<RelayLink::Opened>(_)));
    EXPECT_THAT(link.Next(), Optional(VariantWith<ServerMessage>(VariantWith<message::Welcome>(_))));
    relay.Run(40s);
    EXPECT_EQ(relay.Server->ClientCount(), 0);
}

}  // namespace
}  // namespace zovu::relay
