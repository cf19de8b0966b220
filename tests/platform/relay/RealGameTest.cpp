/*
 * Plays real maps in a FakeMatch of scripted peers over a simulated network and compares what the
 * peers hold in their predicted and verified frames. The first two tests use CourseCandy on a 60
 * ms round trip: one sets prediction against verification and watches a frozen peer's character,
 * the other plants a difference in one peer's world and waits until it agrees again. The
 * parameterized test takes two maps through loss, jitter, late joins and rejoins.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/session/Snapshot.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/Input.h"
#include "tests/online/FakeMatch.h"
#include "tests/online/RealGame.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using simulation::CharacterOf;

// __has_feature is a Clang extension. Under address sanitizer the map test plays with 2 peers
// instead of 6.
constexpr bool kIsSlowBuild = __has_feature(address_sanitizer);

// Looks the owner's player up in the observer's verified frame, so a handle that converts to false
// means that the observer's confirmed world has no such character yet.
lockstep::EntityHandle CharacterSeenBy(const ScriptedPeer& observer, const ScriptedPeer& owner) {
    return CharacterOf(observer.Game().Verified(), owner.Game().LocalPlayer());
}

TEST(RealGameTest, ACharacterAnswersAtOnceAndOutlastsItsPlayersFreeze) {
    FakeMatch match(LoadRealGame("CourseCandy"), {.RoundTrip = 60ms});
    ScriptedPeer& witness = match.Join();
    ScriptedPeer& peer = match.Join();
    ASSERT_TRUE(match.RunUntil([&] { return bool(CharacterSeenBy(witness, peer)); }));
    simulation::Input input;
    peer.PollInput = [&] { return input.Pack(); };
    // Held across many ticks: the waits below rely on Predicted() giving one frame object that
    // moves on in place.
    const lockstep::SimFrame& predicted = peer.Game().Predicted();
    ASSERT_TRUE(match.RunUntil(
        [&] { return simulation::GlobalsOf(predicted).GameController.State == simulation::GameState::Running; }));
    match.Run(1s);

    const auto character = CharacterSeenBy(witness, peer);
    const auto xIn = [&](const lockstep::SimFrame& frame) {
        return frame.Get<lockstep::EntityTransform>(character).Position.X;
    };
    const auto start = xIn(predicted);
    const Tick tick = predicted.Number();
    input.Direction = simulation::MovementDirectionHelper::PackDirectionToByte({1, 0});
    // Stops at the first tick predicted after the press. The verified frame trails behind by the
    // round trip, so it must still show the old X.
    match.RunUntil([&] { return predicted.Number() > tick; });
    EXPECT_GT(xIn(predicted), start);
    EXPECT_EQ(xIn(peer.Game().Verified()), start);

    input = {};
    match.Run(100ms);
    peer.IsFrozen = true;
    const Tick frozenAt = witness.VerifiedTick();
    match.Run(5s);
    // At 60 ticks a second, 5 s make 300 ticks: the witness keeps full speed while the peer is
    // frozen.
    EXPECT_NEAR(witness.VerifiedTick() - frozenAt, 300, 2);
    EXPECT_EQ(CharacterSeenBy(witness, peer), character);
}

TEST(RealGameTest, AnOutvotedPeerTakesUpTheOthersWorldAndStaysInIt) {
    FakeMatch match(LoadRealGame("CourseCandy"), {.RoundTrip = 60ms});
    for (int count = 0; count < 3; ++count) match.Join();
    ScriptedPeer& witness = match.Peers[0];
    ScriptedPeer& faulty = match.Peers[2];
    ASSERT_TRUE(match.RunUntil([&] { return bool(CharacterSeenBy(faulty, faulty)); }));
    match.Run(1s);
    const auto agrees = [&] {
        return faulty.VerifiedTick() == witness.VerifiedTick() &&
               lockstep::Snapshot::Checksum(faulty.Game().Verified()) ==
                   lockstep::Snapshot::Checksum(witness.Game().Verified());
    };

    // Writing past the game's own input makes this peer one against two, so the majority's world
    // is the one to return to.
    auto& verified = const_cast<lockstep::SimFrame&>(faulty.Game().Verified());
    verified.Get<lockstep::EntityTransform>(CharacterSeenBy(faulty, faulty)).Position.X += lockstep::Fixed64(3);
    ASSERT_FALSE(agrees());
    ASSERT_TRUE(match.RunUntil(agrees, 1s));
    match.Run(3s);
    EXPECT_TRUE(agrees());
    EXPECT_THAT(faulty.Errors, ElementsAre(HasSubstr("EntityTransform")));
}

class RealGameMapTest : public TestWithParam<const char*> {};

/// Set ZOVU_NETWORK_ROUNDS for a longer match; each round is about a quarter of a minute.
TEST_P(RealGameMapTest, PeersAgreeOnABadNetworkThroughLateJoinsAndRejoins) {
    const char* setting = std::getenv("ZOVU_NETWORK_ROUNDS");
    const int peerCount = kIsSlowBuild ? 2 : 6;
    FakeMatch match(LoadRealGame(GetParam()), {.RoundTrip = 150ms, .Jitter = 30ms, .Loss = 0.1});
    for (int count = 0; count < peerCount; ++count) {
        match.Join();
        match.Run(1s);
    }

    for (int round = 0; round < (setting ? std::stoi(setting) : 1); ++round) {
        ScriptedPeer& peer = match.Peers[round % peerCount];
        match.Drop(round % peerCount);
        // Odd rounds throw the kept frame away, so the peer has to get one from somebody else. The
        // single default round is round 0, which keeps it.
        if (round % 2 == 1) peer.Session.InitialFrame.clear();
        peer.Rejoin();
        ASSERT_TRUE(match.RunUntilPlaying(peer));
        match.Run(3s);
    }
    for (const ScriptedPeer& peer : match.Peers) {
        ASSERT_TRUE(peer.IsPlaying());
        EXPECT_THAT(peer.Errors, IsEmpty()) << peer.Name;
        EXPECT_TRUE(CharacterSeenBy(match.Peers.back(), peer)) << peer.Name;
    }
}

// The map name becomes the test's suffix, so GoogleTest allows only letters, digits and
// underscores in it.
INSTANTIATE_TEST_SUITE_P(Maps, RealGameMapTest, Values("CourseCandy", "Plunderpop"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zovu::relay
