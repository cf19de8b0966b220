#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>
#include <deque>
#include <fstream>
#include <random>

#include <benchmark/benchmark.h>
#include <sched.h>

#include "platform/relay/transport/UdpTransport.h"
#include "tests/online/RealGame.h"
#include "tests/online/RelayProcess.h"
#include "tests/online/WalkGame.h"

// All of these run the real relay program and real UDP clients on loopback, in real time.

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;

constexpr int kRoomSize = 6;

/// Stands between one client and the relay, and holds every datagram back for half a round trip.
class DelayLine {
public:
    DelayLine(uint16_t relayPort, Time roundTrip) : relayPort_(relayPort), delay_(roundTrip / 2) {
        socket_.bind(QHostAddress::LocalHost);
        socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1 << 20);
    }

    uint16_t Port() const { return socket_.localPort(); }

    void Update() {
        while (socket_.hasPendingDatagrams()) held_.emplace_back(SteadyTime() + delay_, socket_.receiveDatagram());
        for (; !held_.empty() && held_.front().first <= SteadyTime(); held_.pop_front()) {
            const QNetworkDatagram& datagram = held_.front().second;
            const bool isFromRelay = datagram.senderPort() == relayPort_;
            if (!isFromRelay) clientPort_ = datagram.senderPort();
            socket_.writeDatagram(datagram.data(), QHostAddress::LocalHost, isFromRelay ? clientPort_ : relayPort_);
        }
    }

private:
    QUdpSocket socket_;
    uint16_t relayPort_;
    uint16_t clientPort_ = 0;
    Time delay_;
    std::deque<std::pair<Time, QNetworkDatagram>> held_;
};

/// Peers that render 60 frames a second. Unless their game steers them, their input changes on every tick.
class Crowd {
public:
    explicit Crowd(PeerGame game, Time roundTrip = {}) : game_(std::move(game)), roundTrip_(roundTrip) {}

    /// Returns once all of them play.
    void Join(int count) {
        for (; count > 0; --count) Add();
        const auto allPlay = [this] { return std::ranges::all_of(Peers, &ScriptedPeer::IsPlaying); };
        if (!RunUntil(allPlay)) throw std::runtime_error("A peer did not get into its match");
    }

    void Run(Time duration) {
        RunUntil([end = SteadyTime() + duration] { return SteadyTime() >= end; });
    }

    RelayProcess Relay;
    std::deque<ScriptedPeer> Peers;
    const UdpTransport* LatestTransport = nullptr;

private:
    void Add() {
        const auto dial = [this](const DialOptions& options) {
            auto transport = UdpTransport::Dial(options);
            LatestTransport = transport.get();
            return transport;
        };
        ScriptedPeer& peer = Peers.emplace_back(game_, "Peer", dial);
        peer.PollInput = [this] { return static_cast<lockstep::PackedInput>(random_() % 256); };

        AppSettings settings = Relay.Settings(TransportProtocol::Udp);
        if (roundTrip_ > Time::zero()) settings.Port = lines_.emplace_back(settings.Port, roundTrip_).Port();
        peer.Connect(settings);
    }

    bool RunUntil(const std::function<bool()>& condition) {
        return Await([&] {
            for (DelayLine& line : lines_) line.Update();
            if (SteadyTime() >= nextFrame_) {
                nextFrame_ = std::max(nextFrame_ + TimeOfTick(1), SteadyTime());
                for (ScriptedPeer& peer : Peers) peer.Update();
            }
            return condition();
        });
    }

    PeerGame game_;
    Time roundTrip_;
    std::deque<DelayLine> lines_;
    std::minstd_rand random_;
    Time nextFrame_{};
};

/// Where it is allowed, real-time priority keeps other programs off that core.
void GiveOneCore(pid_t process) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    sched_setaffinity(process, sizeof cores, &cores);
    const sched_param priority{.sched_priority = 1};
    sched_setscheduler(process, SCHED_FIFO, &priority);
}

double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// One client of a full room, in which everyone also sends a command a second.
void Bandwidth(benchmark::State& state) {
    constexpr int kSeconds = 10;
    Crowd crowd(walk::LoadGame(), 150ms);
    crowd.Join(kRoomSize);
    crowd.Run(1s);

    const UdpTransport::Traffic before = crowd.LatestTransport->TotalTraffic();
    for (auto _ : state) {
        for (int second = 0; second < kSeconds; ++second) {
            for (ScriptedPeer& peer : crowd.Peers) peer.Game().SendCommand(walk::CommandSay{.Padding = "twelve bytes"});
            crowd.Run(1s);
        }
    }
    const UdpTransport::Traffic after = crowd.LatestTransport->TotalTraffic();
    state.counters["bytes_up_per_s"] = double(after.Sent - before.Sent) / kSeconds;
    state.counters["bytes_down_per_s"] = double(after.Received - before.Received) / kSeconds;
}
BENCHMARK(Bandwidth)->Name("Relay/Bandwidth")->Iterations(1)->Unit(benchmark::kSecond);

/// The sixth player of the map with the largest frame, from entering the room to playing.
void LateJoin(benchmark::State& state) {
    Crowd crowd(LoadRealGame("Plunderpop"), 100ms);
    crowd.Join(kRoomSize - 1);
    crowd.Run(40s);

    for (auto _ : state) crowd.Join(1);
    const ScriptedPeer& joiner = crowd.Peers.back();
    state.counters["late_join_ms"] = (joiner.StartedAt - joiner.EnteredRoomAt) / 1.0ms;
}
BENCHMARK(LateJoin)->Name("Relay/LateJoin")->Iterations(1)->Unit(benchmark::kSecond);

void HundredRooms(benchmark::State& state) {
    constexpr int kRooms = 100;
    Crowd crowd(walk::LoadGame());
    QProcess& relay = crowd.Relay.Process;
    GiveOneCore(relay.processId());
    crowd.Join(kRooms * kRoomSize);

    // Longer than the relay's memory of ticks, so that this reaches its full size.
    for (auto _ : state) {
        for (int lap = 0; lap < 7; ++lap) crowd.Run(10s);
    }
    state.counters["relay_mb"] = PeakMegabytes(relay.processId());
    state.counters["peers_playing"] = std::ranges::count_if(crowd.Peers, &ScriptedPeer::IsPlaying);

    relay.terminate();
    relay.waitForFinished();
    double closed = 0;
    double late = 0;
    const QByteArray lastLine = relay.readAll().trimmed().split('\n').back();
    if (std::sscanf(lastLine.constData(), "Stopped after %lf ticks, %lf", &closed, &late) != 2) {
        return state.SkipWithError("The relay did not report its ticks");
    }
    state.counters["late_tick_share"] = late / closed;
}
BENCHMARK(HundredRooms)->Name("Relay/HundredRooms")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zovu::relay
