#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>
#include <deque>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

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

/// Gives a process one core of its own for as long as this lives: where it is allowed, real-time priority keeps other
/// programs off that core, and this thread, with every thread that it starts meanwhile, keeps to the other cores, so
/// that the peers never take turns with what they measure, whatever the priority that the benchmark runs at.
class OneCoreOfItsOwn {
public:
    explicit OneCoreOfItsOwn(pid_t process) {
        sched_getaffinity(0, sizeof before_, &before_);
        const int core = sched_getcpu();
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(process, sizeof one, &one);
        const sched_param priority{.sched_priority = 1};
        sched_setscheduler(process, SCHED_FIFO, &priority);

        cpu_set_t others = before_;
        CPU_CLR(core, &others);
        if (CPU_COUNT(&others) > 0) sched_setaffinity(0, sizeof others, &others);
    }
    ~OneCoreOfItsOwn() { sched_setaffinity(0, sizeof before_, &before_); }

    OneCoreOfItsOwn(const OneCoreOfItsOwn&) = delete;
    OneCoreOfItsOwn& operator=(const OneCoreOfItsOwn&) = delete;

private:
    cpu_set_t before_;
};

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
    state.counters["datagrams_up_per_s"] = double(after.SentDatagrams - before.SentDatagrams) / kSeconds;
    state.counters["datagrams_down_per_s"] = double(after.ReceivedDatagrams - before.ReceivedDatagrams) / kSeconds;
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

/// Peers in threads of their own, each with a share of them, so that thousands keep rendering 60 frames a second.
class ThreadedCrowd {
public:
    ThreadedCrowd(const AppSettings& settings, int peers, int threads) {
        for (int thread = 0; thread < threads; ++thread) {
            const int share = peers / threads + (thread < peers % threads);
            threads_.emplace_back([=, this] { Play(settings, share); });
        }
    }

    ~ThreadedCrowd() {
        isStopping_ = true;
        for (std::thread& thread : threads_) thread.join();
    }

    int Playing() const { return playing_; }

private:
    void Play(const AppSettings& settings, int count) {
        std::deque<ScriptedPeer> peers;
        std::minstd_rand random(count);
        const PeerGame game = walk::LoadGame();
        for (int each = 0; each < count; ++each) {
            ScriptedPeer& peer = peers.emplace_back(game, "Peer");
            peer.PollInput = [&random] { return static_cast<lockstep::PackedInput>(random() % 256); };
            peer.Connect(settings);
        }
        int playing = 0;
        for (Time nextFrame = SteadyTime(); !isStopping_; std::this_thread::sleep_for(nextFrame - SteadyTime())) {
            nextFrame = std::max(nextFrame + TimeOfTick(1), SteadyTime() - TimeOfTick(1));
            for (ScriptedPeer& peer : peers) peer.Update();
            const int now = static_cast<int>(std::ranges::count_if(peers, &ScriptedPeer::IsPlaying));
            playing_ += now - std::exchange(playing, now);
        }
    }

    std::vector<std::thread> threads_;
    std::atomic<bool> isStopping_ = false;
    std::atomic<int> playing_ = 0;
};

/// Seconds of CPU that the process has used.
double CpuSeconds(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    const std::string line{std::istreambuf_iterator<char>(file), {}};
    // The name may hold spaces. After it come the state and ten more fields, then the user and system times.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int index = 0; index < 11; ++index) fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Full rooms of real peers that play for a while on one core of the relay.
void Rooms(benchmark::State& state) {
    constexpr Time kPlayTime = 20s;
    const auto rooms = static_cast<int>(state.range(0));
    // The relay's process is watched through the one Qt application that serves every benchmark: a second one
    // would leave none behind it, and the benchmarks after this one would find no event loop. Every peer comes from
    // loopback.
    RelayProcess relay({"--rooms", QString::number(rooms), "--connections-per-address", "100000"});
    const OneCoreOfItsOwn core(relay.Process.processId());

    const int peers = rooms * kRoomSize;
    for (auto _ : state) {
        const Time start = SteadyTime();
        const ThreadedCrowd crowd(relay.Settings(TransportProtocol::Udp), peers, 6);
        Time allPlayingAfter{};
        while (crowd.Playing() < peers && SteadyTime() - start < 60s) std::this_thread::sleep_for(10ms);
        allPlayingAfter = SteadyTime() - start;

        const double cpuBefore = CpuSeconds(relay.Process.processId());
        std::this_thread::sleep_for(kPlayTime);
        state.counters["relay_cpu_share"] = (CpuSeconds(relay.Process.processId()) - cpuBefore) / (kPlayTime / 1.0s);
        state.counters["peers_playing"] = crowd.Playing();
        state.counters["all_playing_s"] = crowd.Playing() < peers ? -1 : allPlayingAfter / 1.0s;
    }
    state.counters["relay_mb"] = PeakMegabytes(relay.Process.processId());

    relay.Process.terminate();
    relay.Process.waitForFinished();
    double closed = 0;
    double late = 0;
    const QByteArray lastLine = relay.Process.readAll().trimmed().split('\n').back();
    if (std::sscanf(lastLine.constData(), "Stopped after %lf ticks, %lf", &closed, &late) != 2) {
        return state.SkipWithError("The relay did not report its ticks");
    }
    state.counters["late_tick_share"] = late / closed;
}
BENCHMARK(Rooms)->Name("Relay/Rooms")->Arg(100)->Arg(300)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zovu::relay
