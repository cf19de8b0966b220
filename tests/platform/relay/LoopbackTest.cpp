#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>

#include <gmock/gmock.h>

#include "platform/relay/transport/WebSocketTransport.h"
#include "tests/online/RelayProcess.h"
#include "tests/online/WalkGame.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using lockstep::PlayerSlot;

/// Answers CONNECT, and then passes bytes both ways.
class HttpProxy : public QTcpServer {
public:
    HttpProxy() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] { Tunnel(nextPendingConnection()); });
    }

    QByteArray Target;

private:
    void Tunnel(QTcpSocket* client) {
        auto* server = new QTcpSocket(client);
        connect(server, &QTcpSocket::connected, client, [=] { client->write("HTTP/1.1 200 OK\r\n\r\n"); });
        connect(server, &QTcpSocket::readyRead, client, [=] { client->write(server->readAll()); });
        connect(client, &QTcpSocket::readyRead, server, [=, this] {
            if (!Target.isEmpty()) {
                server->write(client->readAll());
            } else if (client->peek(4096).endsWith("\r\n\r\n")) {
                Target = client->readAll().split(' ').at(1);
                server->connectToHost(QHostAddress::LocalHost, Target.split(':').at(1).toUShort());
            }
        });
    }
};

/// The real relay, real sockets and real time.
class LoopbackTest : public Test {
    int argumentCount_ = 1;
    char* arguments_[1] = {program_invocation_name};
    QCoreApplication application_{argumentCount_, arguments_};

protected:
    bool PlayUntil(const std::function<bool()>& condition) {
        return Await([&] {
            peer.Update();
            return condition();
        });
    }

    bool Join(const AppSettings& settings) {
        peer.Connect(settings);
        return PlayUntil([&] { return peer.IsPlaying(); });
    }

    RelayProcess relay;
    /// Added to the peer's clock, so that no test has to sit a time-out through.
    std::atomic<Time> skipped{};
    ScriptedPeer peer{walk::LoadGame(), "Test", DialNetwork, [this] { return SteadyTime() + skipped.load(); }};
};

class LoopbackProtocolTest : public LoopbackTest, public WithParamInterface<TransportProtocol> {
protected:
    /// Returns the words with which the process's successor can rejoin.
    QStringList StartPeer(QProcess& process, const QStringList& rejoin = {}) {
        const QStringList address{NameOf(GetParam()).data(), QString::number(relay.Settings(GetParam()).Port)};
        StartSibling(process, "zovu-walk-peer", address + rejoin);
        PlayUntil([&] { return process.canReadLine(); });
        return QString(process.readLine()).trimmed().split(' ');
    }

    /// Whether the other player's walker is there and has walked for a second.
    bool HasOtherWalked() const {
        const walk::Walker* walker = walk::FindWalker(peer.Game().Verified(), PlayerSlot(1));
        return walker && walker->Position > kTicksPerSecond;
    }
};

TEST_P(LoopbackProtocolTest, APeerJoinsLateIsKilledAndRejoins) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    ASSERT_TRUE(PlayUntil([&] { return peer.VerifiedTick() > 70; }));

    QProcess victim;
    const QStringList identity = StartPeer(victim);
    ASSERT_TRUE(PlayUntil([&] { return HasOtherWalked(); }));
    victim.kill();
    victim.waitForFinished();

    QProcess successor;
    StartPeer(successor, identity);
    EXPECT_TRUE(PlayUntil([&] { return !HasOtherWalked(); }));
    EXPECT_TRUE(PlayUntil([&] { return HasOtherWalked(); }));
    EXPECT_THAT(peer.Client->CurrentRoom()->Players, ElementsAre(_, FieldsAre(2, _, _, _, false)));
    EXPECT_THAT(peer.Errors, IsEmpty());
    successor.kill();
    successor.waitForFinished();
}

TEST_P(LoopbackProtocolTest, AKilledRelayEndsTheMatchWithACause) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    relay.Process.kill();
    relay.Process.waitForFinished();

    const bool isUdp = GetParam() == TransportProtocol::Udp;
    ASSERT_TRUE(PlayUntil([&] {
        if (isUdp) skipped = skipped.load() + 1s;
        return !peer.Runner;
    }));
    EXPECT_EQ(peer.Client->DisconnectedCause(),
              isUdp ? DisconnectCause::ClientTimeout : DisconnectCause::ConnectionLost);
}

TEST_P(LoopbackProtocolTest, TheRelayStopsCleanlyAndSaysSo) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    relay.Process.terminate();

    ASSERT_TRUE(PlayUntil([&] { return !peer.Runner && relay.Process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(peer.Client->DisconnectedCause(), DisconnectCause::ServerShutdown);
    EXPECT_EQ(relay.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(relay.Process.exitCode(), 0);
}

TEST_P(LoopbackProtocolTest, TheKeepAliveThreadStandsInForAStalledLoopButCallsNobody) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    const Tick tick = peer.VerifiedTick();
    peer.Client->StartKeepAlive();

    skipped = 3s;
    ASSERT_TRUE(Await([&] { return peer.Client->SilentFor() < 1s; }));
    peer.Runner->Update({});
    EXPECT_EQ(peer.VerifiedTick(), tick);
    EXPECT_TRUE(PlayUntil([&] { return peer.VerifiedTick() > tick; }));
}

TEST_P(LoopbackProtocolTest, ADeliberateLeaveFreesThePlaceAtOnce) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    ScriptedPeer other(walk::LoadGame(), "Other");
    other.Connect(relay.Settings(GetParam()));
    ASSERT_TRUE(PlayUntil([&] { return other.Update(), other.IsPlaying(); }));

    other.Client->Disconnect();
    EXPECT_TRUE(PlayUntil([&] { return peer.Client->CurrentRoom()->Players.size() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Both, LoopbackProtocolTest, Values(TransportProtocol::Udp, TransportProtocol::WebSocket),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_F(LoopbackTest, WebSocketPassesAnHttpProxy) {
    HttpProxy proxy;
    const uint16_t port = relay.Settings(TransportProtocol::WebSocket).Port;
    ASSERT_TRUE(Join({.Port = port,
                      .ProxyServer = Endpoint{"127.0.0.1", proxy.serverPort()}.ToString(),
                      .EnableProtocolFallback = true}));
    EXPECT_EQ(proxy.Target.toStdString(), (Endpoint{"127.0.0.1", port}.ToString()));
}

TEST_F(LoopbackTest, SocketsThatNeverShakeHandsHoldPlacesOnlyUntilTheyGo) {
    const auto listener = WebSocketTransport::Listen({"127.0.0.1", 0}, 2);
    const auto opens = [&] {
        const auto line = WebSocketTransport::Dial({.Server = {"127.0.0.1", listener->Port()}});
        std::optional<TransportEvent::Kind> outcome;
        Await([&] {
            for (const TransportEvent& event : line->Poll()) outcome = outcome.value_or(event.What);
            return outcome.has_value();
        });
        return outcome == TransportEvent::Kind::Opened;
    };
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int count = 0; count < 2; ++count) {
        QTcpSocket& socket = *idle.emplace_back(std::make_unique<QTcpSocket>());
        socket.connectToHost(QHostAddress::LocalHost, listener->Port());
        ASSERT_TRUE(socket.waitForConnected());
    }
    EXPECT_FALSE(opens());

    idle.clear();
    // Each connection that has come and gone gives its place back.
    for (int count = 0; count < 3; ++count) EXPECT_TRUE(Await(opens)) << count;
}

TEST_F(LoopbackTest, BadOptionsAndATakenPortAreRefusedInWords) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"--udp-port", "70000"}, "'70000' is not a port"},
        {{"--regions", "eu,us=far"}, "'us=far' is neither"},
        {{"--udp-port", QString::number(relay.Settings(TransportProtocol::Udp).Port)}, "cannot listen for UDP"},
    };
    for (const auto& [arguments, complaint] : cases) {
        QProcess second;
        second.start(relay.Process.program(), arguments);
        ASSERT_TRUE(second.waitForFinished());
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace zovu::relay
