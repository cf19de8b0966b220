/*
 * Plays a random match of six peers over a slow, lossy network and then holds their recorded
 * events against each other. AddPeer subscribes each peer to events that are written into its
 * current Stay, Talk sends numbered commands from a frame loop, and Disturb freezes a peer or
 * takes it out and brings it back, which begins a new Stay. Once the talk has stopped and the
 * peers have caught up, the two Expect methods check ticks and commands. The random choices draw
 * on one generator that is seeded with the test parameter.
 */
#include <random>

#include <gmock/gmock.h>

#include "tests/online/FakeMatch.h"
#include "tests/online/WalkGame.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr int kPeerCount = 6;
// Measured on the fake network's clock, not on the wall clock.
constexpr Time kPlayTime = __has_feature(address_sanitizer) ? 1min : 10min;

/// Set ZOVU_NETWORK_SEEDS for a longer search.
int SeedCount() {
    const char* setting = std::getenv("ZOVU_NETWORK_SEEDS");
    return setting ? std::stoi(setting) : 2;
}

/// One peer's time in the match, from its start to its leaving.
struct Stay {
    // Different for each stay, so listeners can tell the commands of a peer's earlier stay from
    // those of its later one.
    std::string Name;
    lockstep::PlayerSlot Slot;
    std::vector<walk::EventPulse> Pulses;
    int CommandsSent = 0;
    // Such a stay may miss its last ticks and the echo of its last commands, so the checks on its
    // end are skipped.
    bool WasCutShort = false;
};

/// Six peers steer and talk without pause, while one after the other drops, quits or freezes.
class BadNetworkTest : public TestWithParam<int> {
protected:
    void AddPeer(int index) {
        ScriptedPeer& peer = match.Add();
        peer.PollInput = [this] { return static_cast<lockstep::PackedInput>(random() % 256); };
        // Gives each start, also one after a rejoin, its own record. The event handlers below
        // write through current[index], so it has to be set before they are called.
        peer.OnStarted = [this, &peer, index] {
            peer.Name = fmt::format("Stay{}", stays.size());
            current[index] = &stays.emplace_back(peer.Name, peer.Game().LocalPlayer());
        };
        subscriptions.push_back(peer.Events.Subscribe<walk::EventPulse>(
            [this, index](const walk::EventPulse& pulse) { current[index]->Pulses.push_back(pulse); }));
        // Filed under the listener's stay and the speaker's name. Verified delivery is asked for
        // because the check at the end wants each number exactly once.
        subscriptions.push_back(peer.Events.Subscribe<walk::EventSaid>(
            [this, index](const walk::EventSaid& said) { heard[{current[index], said.Name}].push_back(said.Number); },
            lockstep::EventDelivery::Verified));
        match.FrameLoops.emplace_back([this, index] { Talk(index); });
        ASSERT_TRUE(match.Join(peer));
    }

    void Talk(int index) {
        const ScriptedPeer& peer = match.Peers[index];
        // On average one frame in 40 starts a burst of one to three commands.
        if (isQuiet || !peer.IsPlaying() || random() % 40 != 0) return;
        for (auto burst = 1 + random() % 3; burst > 0; --burst) {
            const std::string padding(random() % 50 == 0 ? 3000 : 10, '.');
            // Numbers count from 0 in each stay, which lets listeners notice a gap or a repeat.
            peer.Game().SendCommand(walk::CommandSay{{}, current[index]->CommandsSent++, padding});
        }
    }

    void Disturb(int index) {
        ScriptedPeer& peer = match.Peers[index];
        // Kind 0 freezes the peer for 5 s within the same stay, 1 disconnects it in an orderly
        // way, 2 drops it and discards its frame, and 3 drops it but keeps the frame.
        const auto kind = random() % 4;
        if (kind == 0) {
            peer.IsFrozen = true;
            match.Run(5s);
            peer.IsFrozen = false;
            return;
        }
        // Has to come before the rejoin, after which current[index] points at the next stay.
        current[index]->WasCutShort = true;
        if (kind == 1) {
            peer.Client->Disconnect();
            match.Run(5s);
        } else {
            match.Drop(index);
            if (kind == 2) peer.Session.InitialFrame.clear();
        }
        peer.Rejoin();
        ASSERT_TRUE(match.RunUntilPlaying(peer));
    }

    int MasterIndex() {
        const auto isMaster = [](const ScriptedPeer& peer) { return peer.Client->IsMasterClient(); };
        EXPECT_EQ(std::ranges::count_if(match.Peers, isMaster), 1);
        // Without a master, find_if gives the end, 6, and 6 % 6 = 0 keeps the index in range after
        // the failed expectation above.
        return (std::ranges::find_if(match.Peers, isMaster) - match.Peers.begin()) % kPeerCount;
    }

    void ExpectEveryTickOnceAndAlike() {
        std::map<Tick, uint32_t> traces;
        for (const Stay& stay : stays) {
            ASSERT_FALSE(stay.Pulses.empty());
            // Arrivals has one bit per slot: slot 2 is tested with 1 << 2 = 4.
            EXPECT_TRUE(stay.Pulses.front().Arrivals & (1 << stay.Slot.Index())) << "Events start at the own arrival";
            Tick tick = stay.Pulses.front().Tick;
            for (const walk::EventPulse& pulse : stay.Pulses) {
                ASSERT_EQ(pulse.Tick, tick++) << stay.Name;
                // emplace keeps an entry that is already there, so the first stay to show a tick
                // sets the trace that later stays have to match.
                ASSERT_EQ(pulse.Trace, traces.emplace(pulse.Tick, pulse.Trace).first->second) << "Tick " << pulse.Tick;
            }
            // The number of distinct ticks stands for the latest one, which holds while they run
            // from 1 without a gap. A stay that was not cut short has to come within a second of
            // it.
            if (!stay.WasCutShort) EXPECT_GT(tick, std::ssize(traces) - kTicksPerSecond);
        }
    }

    void ExpectCommandsOnceAndInOrder() {
        for (const auto& [key, numbers] : heard) {
            ASSERT_NE(key.second, "") << "A command came before its sender's join data";
            // A late listener may begin at any number but then has to count up by one: 4, 5, 6
            // passes, while 4, 6 and 4, 4 fail.
            for (size_t i = 1; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << key.second;
        }
        for (const Stay& stay : stays) {
            // The lookup adds an empty list for a stay that heard nothing of itself, which then
            // only fits if it sent nothing.
            const std::vector<int>& own = heard[{&stay, stay.Name}];
            if (!own.empty()) EXPECT_EQ(own.front(), 0);
            if (!stay.WasCutShort) EXPECT_EQ(std::ssize(own), stay.CommandsSent) << stay.Name;
        }
    }

    // Declared before the match, whose initializer already draws a number from it.
    std::mt19937 random{static_cast<uint32_t>(GetParam())};
    FakeMatch match{walk::LoadGame(), {.RoundTrip = 150ms, .Jitter = 30ms, .Loss = 0.1}, random()};
    // A deque, because `current` and `heard` keep pointers to its elements while more are added.
    std::deque<Stay> stays;
    std::array<Stay*, kPeerCount> current{};
    std::map<std::pair<const Stay*, std::string>, std::vector<int>> heard;  ///< By listener and speaker.
    std::vector<lockstep::EventSubscription> subscriptions;
    bool isQuiet = false;
};

TEST_P(BadNetworkTest, PeersAgreeWhileTheyComeAndGo) {
    const Time end = match.Network.Now() + kPlayTime;
    for (int index = 0; index < kPeerCount; ++index) {
        ASSERT_NO_FATAL_FAILURE(AddPeer(index));
        match.Run(Time(random() % 3'000'000));
    }
    for (int round = 0; match.Network.Now() < end; ++round) {
        match.Run(5s + Time(random() % 10'000'000));
        // Every other round, beginning with the first, strikes the master client, so that its role
        // has to move on again and again.
        ASSERT_NO_FATAL_FAILURE(Disturb(round % 2 == 0 ? MasterIndex() : random() % kPeerCount));
    }
    // Commands still under way now get time to arrive; new ones would leave CommandsSent ahead of
    // what was heard.
    isQuiet = true;
    match.Run(10s);
    // A resend that is lost twice on its way comes more than a second late on this network: wait for the peers behind.
    match.RunUntil(
        [&] {
            std::vector<Tick> ticks;
            // A peer that is not playing counts as tick 0. That keeps the spread wide until the
            // wait runs out, and the check below then names the cause.
            for (const ScriptedPeer& peer : match.Peers) ticks.push_back(peer.IsPlaying() ? peer.VerifiedTick() : 0);
            return std::ranges::max(ticks) - std::ranges::min(ticks) < kTicksPerSecond / 2;
        },
        5s);

    for (const ScriptedPeer& peer : match.Peers) {
        EXPECT_TRUE(peer.IsPlaying());
        EXPECT_THAT(peer.Errors, IsEmpty());
    }
    ExpectEveryTickOnceAndAlike();
    ExpectCommandsOnceAndInOrder();
}

// Range leaves out its end, so the default count of 2 gives seeds 0 and 1.
INSTANTIATE_TEST_SUITE_P(Seeds, BadNetworkTest, Range(0, SeedCount()));

}  // namespace
}  // namespace zovu::relay
