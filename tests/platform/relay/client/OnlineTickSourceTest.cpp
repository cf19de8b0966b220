/*
 * Checks how the peers of a simulated match start, predict, make up for lost ticks, hand frames to
 * joiners and return to the majority's world. Tests steer peers through their session, input and
 * network, let simulated time pass, and then compare verified ticks, walker positions, errors and
 * resync counts. Faults are planted by writing through const_cast into a peer's verified frame, or
 * by callback targets that answer a FrameRequest ahead of the peer's session. Tests with a table
 * of named cases make a fresh FakeMatch for each case, and the others use the fixture's `match`.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/session/FrameDiff.h"
#include "platform/lockstep/session/Snapshot.h"
#include "platform/relay/client/OnlineTickSource.h"
#include "platform/relay/client/PackedFrame.h"
#include "tests/online/FakeMatch.h"
#include "tests/online/WalkGame.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using lockstep::PlayerSlot;

class OnlineTickSourceTest : public Test {
protected:
    /// The ticks whose synced events reach the peer from now on.
    std::vector<int>& RecordTicks(ScriptedPeer& peer) {
        // A deque keeps this reference valid, for the handler and for the caller, when further
        // recordings are added.
        std::vector<int>& ticks = recordings_.emplace_back();
        subscriptions_.push_back(peer.Events.Subscribe<walk::EventPulse>(
            [&ticks](const walk::EventPulse& pulse) { ticks.push_back(pulse.Tick); }));
        return ticks;
    }

    // Searches for the first neighbours that break the count: 4, 5, 6 passes, while 4, 6 and 4, 4
    // fail. An empty list passes too, so a test that needs ticks has to check for them separately.
    static bool AreConsecutive(const std::vector<int>& ticks) {
        return std::ranges::adjacent_find(ticks, [](int a, int b) { return b != a + 1; }) == ticks.end();
    }

    // Points into the observer's live frame, so look it up again after time has passed. Writing
    // through it changes the observer's world alone, which is how tests plant a fault.
    static const walk::Walker* VerifiedWalker(const ScriptedPeer& observer, const ScriptedPeer& owner) {
        return walk::FindWalker(observer.Game().Verified(), owner.Game().LocalPlayer());
    }

    /// Plays long enough for checksums to be compared.
    void ExpectAgreement() {
        match.Run(3s);
        // Errors pile up over a peer's life, so this also fails on one reported long before the
        // call. It does not suit tests that provoke errors.
        for (const ScriptedPeer& peer : match.Peers) EXPECT_THAT(peer.Errors, IsEmpty()) << peer.Name;
    }

    FakeMatch match{walk::LoadGame(), {.RoundTrip = 100ms}};

private:
    std::deque<std::vector<int>> recordings_;
    std::vector<lockstep::EventSubscription> subscriptions_;
};

TEST_F(OnlineTickSourceTest, TheFirstPeerIsThereOnTheFirstTickAndItsConfigHoldsForAll) {
    ScriptedPeer& first = match.Add();
    std::vector<walk::EventPulse> pulses;
    // Subscribed before the peer joins, since the event of the very first tick is wanted.
    const auto listening = first.Events.Subscribe<walk::EventPulse>([&](const auto& each) { pulses.push_back(each); });
    ASSERT_TRUE(match.Join(first));
    ScriptedPeer& early = match.Join();
    match.Run(5s);
    ScriptedPeer& late = match.Join();

    EXPECT_THAT(pulses.front(), FieldsAre(1, _, 1));
    // The resync count tells the two ways in apart: a peer who comes right after the start needs
    // none, one who comes 5 s later needs one.
    EXPECT_EQ(early.ResyncCount, 0);
    EXPECT_EQ(late.ResyncCount, 1);
    EXPECT_EQ(late.Game().Verified().PlayerData<walk::JoinData>(PlayerSlot(1))->Name, early.Name);
    for (const ScriptedPeer& peer : match.Peers) EXPECT_EQ(peer.Game().Context().Config().Seed, 100);
    ExpectAgreement();
}

TEST_F(OnlineTickSourceTest, InputMovesThePredictionOnTheNextTickAndReachesTheRelayInTimeAtAnyRoundTrip) {
    ScriptedPeer& peer = match.Join();
    int pressed = 0;
    // The exchange hands a press out for a single poll, so 7 moves the walker by exactly 7.
    peer.PollInput = [&] { return std::exchange(pressed, 0); };

    for (const Time roundTrip : {100ms, 400ms, 20ms}) {
        SCOPED_TRACE(roundTrip.count());
        match.Network.SetConditions({.RoundTrip = roundTrip});
        // Gives the lead of the prediction time to adapt, as the round trip goes up and then down
        // again.
        match.Run(5s);
        const Tick predicted = peer.Game().Predicted().Number();
        const int position = VerifiedWalker(peer, peer)->Position;
        // At 60 ticks a second a 400 ms round trip is about 24 ticks, so the prediction should
        // lead by about 28.
        EXPECT_NEAR(predicted - peer.VerifiedTick(), roundTrip / TimeOfTick(1) + 4, 2);

        pressed = 7;
        match.RunUntil([&] { return peer.Game().Predicted().Number() > predicted; });
        EXPECT_EQ(walk::FindWalker(peer.Game().Predicted(), PlayerSlot(0))->Position, position + 7);

        // Once the pressed tick is verified, the same position has to appear there. An input that
        // reached the relay too late would be missing from it.
        match.RunUntil([&] { return peer.VerifiedTick() > predicted; });
        EXPECT_EQ(VerifiedWalker(peer, peer)->Position, position + 7);
    }
}

TEST_F(OnlineTickSourceTest, AFrozenPeerSlowsNobodyKeepsItsCharacterAndMissesNoEvent) {
    ScriptedPeer& other = match.Join();
    ScriptedPeer& frozen = match.Join();
    // One step a tick makes the distance walked equal to the number of ticks, which the comparison
    // below uses.
    frozen.PollInput = [] { return 1; };
    const auto& ticks = RecordTicks(frozen);
    match.Run(1s);
    const Tick before = other.VerifiedTick();
    const int position = VerifiedWalker(other, frozen)->Position;

    frozen.IsFrozen = true;
    match.Run(5s);
    EXPECT_NEAR(other.VerifiedTick() - before, 300, 2);
    ASSERT_TRUE(VerifiedWalker(other, frozen));
    // The walker kept its pace through the silence, so the frozen peer's last input was repeated
    // for it.
    EXPECT_EQ(VerifiedWalker(other, frozen)->Position - position, other.VerifiedTick() - before);

    frozen.IsFrozen = false;
    ExpectAgreement();
    EXPECT_TRUE(AreConsecutive(ticks));
    // The last event belongs to the other peer's current tick, so the backlog of the freeze has
    // been worked off completely.
    EXPECT_EQ(ticks.back(), other.VerifiedTick());
}

TEST_F(OnlineTickSourceTest, TicksLostInAnOutageAreSentAgain) {
    ScriptedPeer& peer = match.Join();
    const auto& ticks = RecordTicks(peer);
    match.Network.SetConditions({.RoundTrip = 100ms, .Loss = 0.7});
    match.Run(2s);
    match.Network.SetConditions({.RoundTrip = 100ms});

    // More than 300 ticks are over 5 s of play, well past the 2 s of heavy loss. Since the
    // recording began before the loss, a tick that was never sent again would show as a gap.
    EXPECT_TRUE(match.RunUntil([&] { return ticks.size() > 300; }, 60s));
    EXPECT_TRUE(AreConsecutive(ticks));
}

TEST_F(OnlineTickSourceTest, APlantedFaultIsReportedWithinTwoSecondsWithBothFrames) {
    for (int count = 0; count < 3; ++count) match.Join();
    // Added but not yet joined, so that the handler is in place before the session starts. With
    // three others in the match, this peer is outvoted.
    ScriptedPeer& faulty = match.Add();
    std::vector<lockstep::FrameDifference> differences;
    int reports = 0;
    faulty.Session.OnChecksumError = [&](const ChecksumError& error) {
        ++reports;
        // A fatal failure in here leaves only this callback; the test itself goes on.
        ASSERT_EQ(error.Frames.size(), 2);
        EXPECT_EQ(error.Frames[0]->Number(), error.AtTick);
        differences = DiffFrames(*error.Frames[0], *error.Frames[1]);
    };
    ASSERT_TRUE(match.Join(faulty));
    match.Run(2s);

    const_cast<walk::Walker*>(VerifiedWalker(faulty, faulty))->Position = 99;
    match.Run(2s);
    // 99 is the planted position and 0 the one that the others hold, as nobody steers. A single
    // element also means that nothing else in the two frames differs.
    ASSERT_THAT(differences, ElementsAre(FieldsAre(_, "Walker", "Position", "99", "0")));
    EXPECT_THAT(match.Peers[0].Errors, ElementsAre(HasSubstr("Position")));

    // More time passes to show that the one fault is not reported again.
    match.Run(5s);
    EXPECT_EQ(reports, 1);
}

TEST_F(OnlineTickSourceTest, APeerThatDisagreesWithTheOthersIsNotMadeADonor) {
    for (int count = 0; count < 3; ++count) match.Join();
    match.Run(2s);
    const_cast<walk::Walker*>(VerifiedWalker(match.Peers[0], match.Peers[0]))->Position = 99;
    match.Run(2s);

    // Nobody steers, so the walker stands at 0 in the untouched worlds. A 99 here would show that
    // the joiner got its frame from the altered one.
    EXPECT_EQ(VerifiedWalker(match.Join(), match.Peers[0])->Position, 0);
}

TEST_F(OnlineTickSourceTest, AnotherDonorStepsInWhenTheFirstFails) {
    /// Answers a request for a frame before the peer's own session can.
    struct Saboteur : RealtimeCallbacks {
        void OnMatchNotice(const MatchNotice& notice) override {
            if (const auto* request = std::get_if<message::FrameRequest>(&notice)) Act(request->RequestId);
        }
        std::function<void(uint32_t)> Act;
    };
    // The error is added to the donor's verified tick: 0 names the right tick, -1 the one before
    // it, and 999 one that is far ahead.
    const auto upload = [](ScriptedPeer& donor, uint32_t id, Tick tickError, Bytes frame) {
        donor.Client->SendToMatch(message::FrameUpload{id, donor.VerifiedTick() + tickError, std::move(frame)});
    };
    const auto frameOf = [](ScriptedPeer& donor) {
        return PackFrame(lockstep::Snapshot::Write(donor.Game().Verified()));
    };
    // Keeps the runner taken from a stalling donor alive, so that the donor stops running without
    // being shut down.
    std::unique_ptr<lockstep::SimRunner> stuck;
    // Name, sabotage, and the longest time allowed from entering the room to starting. A stall
    // gets 3 s because it shows only through waiting, while leaving or a bad upload can be acted
    // on at once. The noise is no packed frame at all; the 500 equal bytes are packed properly but
    // hold no snapshot.
    const std::tuple<const char*, std::function<void(ScriptedPeer&, uint32_t)>, Time> cases[] = {
        {"leaves", [](auto& donor, auto) { donor.Client->Disconnect(); }, 1s},
        {"stalls", [&](auto& donor, auto) { stuck = std::move(donor.Runner); }, 3s},
        {"sends noise", [&](auto& donor, auto id) { upload(donor, id, 0, {1, 2, 3}); }, 1s},
        {"sends no frame", [&](auto& donor, auto id) { upload(donor, id, 0, PackFrame(Bytes(500, 7))); }, 1s},
        {"names the wrong tick", [&](auto& donor, auto id) { upload(donor, id, -1, frameOf(donor)); }, 1s},
        {"names a future tick", [&](auto& donor, auto id) { upload(donor, id, 999, frameOf(donor)); }, 1s},
    };
    for (const auto& [name, sabotage, limit] : cases) {
        SCOPED_TRACE(name);
        FakeMatch fake(walk::LoadGame(), {.RoundTrip = 100ms});
        ScriptedPeer& donor = fake.Join();
        ScriptedPeer& witness = fake.Join();
        fake.Run(2s);
        bool wasAsked = false;
        Saboteur saboteur;
        saboteur.Act = [&](uint32_t id) { wasAsked = true, sabotage(donor, id); };
        donor.Client->AddCallbackTarget(saboteur);

        ScriptedPeer& joiner = fake.Join();
        // Without this a case would also pass if the donor had never been asked.
        EXPECT_TRUE(wasAsked);
        EXPECT_LE(joiner.StartedAt - joiner.EnteredRoomAt, limit);
        fake.Run(2s);
        EXPECT_EQ(joiner.VerifiedTick(), witness.VerifiedTick());
        EXPECT_THAT(joiner.Errors, IsEmpty());
        // The runner belongs to a peer of this round's match, so it has to go before `fake` does
        // at the end of the loop body.
        stuck.reset();
    }
}

TEST_F(OnlineTickSourceTest, APeerThatFallsSilentGivesNoFrameAndHoldsNoJoinerUp) {
    struct Case {
        const char* Name;
        int Witnesses;  ///< Peers who stay.
        bool Vanishes;  ///< Otherwise it freezes, and comes back once the joiner plays.
        Time Before;    ///< From its silence to the joiner's coming.
    };
    const Case cases[] = {
        {"vanishes alone", 0, true, 0s},
        {"vanished alone a while ago", 0, true, 3s},
        {"freezes alone", 0, false, 0s},
        {"vanishes beside another", 1, true, 0s},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        FakeMatch fake(walk::LoadGame(), {.RoundTrip = 100ms});
        ScriptedPeer& silent = fake.Join();
        for (int count = 0; count < each.Witnesses; ++count) fake.Join();
        fake.Run(3s);
        // Noted before the silence, to show later that the joiner came to this room and was not
        // sent to another.
        const std::string room = silent.Client->CurrentRoom()->Name;
        if (each.Vanishes) {
            // Device 0 is the silent peer's. Its line ends without a goodbye.
            fake.Network.Cut(0);
        } else {
            silent.IsFrozen = true;
        }
        fake.Run(each.Before);

        ScriptedPeer& joiner = fake.Add();
        joiner.Connect();
        ASSERT_TRUE(fake.RunUntilPlaying(joiner));
        EXPECT_EQ(joiner.Client->CurrentRoom()->Name, room);
        // A second of silence, and the round trips of asking.
        EXPECT_LE(joiner.StartedAt - joiner.EnteredRoomAt, 1500ms);
        silent.IsFrozen = false;
        fake.Run(2s);
        // With a witness the old match goes on, and the joiner takes over its state in one resync.
        // With nobody left it begins anew: after some 2 s of play the tick is below 180, which the
        // old match had reached before the silence.
        if (each.Witnesses > 0) {
            EXPECT_EQ(joiner.ResyncCount, 1);
            EXPECT_EQ(joiner.VerifiedTick(), fake.Peers[1].VerifiedTick());
            EXPECT_THAT(fake.Peers[1].Errors, IsEmpty());
        } else {
            EXPECT_EQ(joiner.ResyncCount, 0);
            EXPECT_LT(joiner.VerifiedTick(), 3 * kTicksPerSecond);
        }
        EXPECT_THAT(joiner.Errors, IsEmpty());
        // A frozen peer that wakes up is told that it was away too long, and that is its only
        // error.
        if (!each.Vanishes) EXPECT_THAT(silent.Errors, ElementsAre(HasSubstr("silent for too long")));
    }
}

TEST_F(OnlineTickSourceTest, AJoinerRefusesAnAlteredFrameAndPlaysInTheSameWorldAsTheOthers) {
    /// Answers a request for a frame before the peer's own session can, with the frame of that tick altered.
    struct Forger : RealtimeCallbacks {
        void OnMatchNotice(const MatchNotice& notice) override {
            const auto* request = std::get_if<message::FrameRequest>(&notice);
            if (!request) return;
            // Rebuilds the frame of the requested tick from the kept bytes and moves one walker by
            // 5. The upload is thus readable and names the right tick, and only its content is
            // wrong.
            lockstep::SimFrame frame(Peer->Game().Context());
            lockstep::Snapshot::Read(Kept.at(request->AtTick), frame);
            const_cast<walk::Walker*>(walk::FindWalker(frame, PlayerSlot(1)))->Position += 5;
            Peer->Client->SendToMatch(
                message::FrameUpload{request->RequestId, request->AtTick, PackFrame(lockstep::Snapshot::Write(frame))});
            ++Forgeries;
        }
        ScriptedPeer* Peer = nullptr;
        std::map<Tick, Bytes> Kept;
        int Forgeries = 0;
    };
    Forger forger;
    forger.Peer = &match.Join();
    // The walker in slot 1, the one the forger moves, keeps walking, so its position depends on
    // the tick.
    match.Join().PollInput = [] { return 1; };
    match.Join();
    forger.Peer->Game().OnTickSimulated = [&](const lockstep::SimFrame& frame) {
        // Predicted ticks are left out, because they may be simulated again with other input.
        // Kept.at would throw for a tick that is missing here.
        if (frame.IsVerified()) forger.Kept[frame.Number()] = lockstep::Snapshot::Write(frame);
    };
    forger.Peer->Client->AddCallbackTarget(forger);
    match.Run(2s);

    ScriptedPeer& joiner = match.Join();
    EXPECT_EQ(forger.Forgeries, 1);
    EXPECT_EQ(joiner.ResyncCount, 1);
    ExpectAgreement();
    // Compared with Peers[2], who is neither the forger nor the owner of the moved walker.
    EXPECT_EQ(VerifiedWalker(joiner, match.Peers[1])->Position,
              VerifiedWalker(match.Peers[2], match.Peers[1])->Position);
}

TEST_F(OnlineTickSourceTest, AnOutvotedPeerGoesOnFromTheMajoritysFrameWithinASecondAndAtMostOnceAMinute) {
    for (int count = 0; count < 3; ++count) match.Join();
    ScriptedPeer& witness = match.Peers[0];
    ScriptedPeer& faulty = match.Peers[2];
    faulty.PollInput = [] { return 1; };
    match.Run(2s);
    // An offset of 1000 lies far beyond what the walker covers at one step a tick, so the worlds
    // cannot meet again by chance.
    const auto plant = [&] { const_cast<walk::Walker*>(VerifiedWalker(faulty, faulty))->Position += 1000; };
    const auto agrees = [&] {
        // The ticks have to be equal first, as checksums of two different ticks say nothing about
        // agreement.
        return faulty.VerifiedTick() == witness.VerifiedTick() &&
               lockstep::Snapshot::Checksum(faulty.Game().Verified()) ==
                   lockstep::Snapshot::Checksum(witness.Game().Verified());
    };

    plant();
    ASSERT_FALSE(agrees());
    ASSERT_TRUE(match.RunUntil(agrees, 1s));
    const Time correctedAt = match.Network.Now();
    EXPECT_THAT(faulty.Errors, ElementsAre(HasSubstr("Walker, field Position")));

    match.Run(5s);
    plant();
    // Only 5 s have passed since the first correction, so the second fault has to stay for now.
    EXPECT_FALSE(match.RunUntil(agrees, 5s));
    ASSERT_TRUE(match.RunUntil(agrees, 60s));
    // Measured from one correction to the next. The division drops fractions, so 59.9 s counts as
    // 59, which the margin of 1 allows for.
    EXPECT_NEAR((match.Network.Now() - correctedAt) / 1s, 60, 1);
    EXPECT_EQ(faulty.Errors.size(), 2);

    // A copy, so that the comparison below shows whether the witness reported anything after the
    // second correction.
    const std::vector<std::string> errors = witness.Errors;
    match.Run(3s);
    EXPECT_TRUE(agrees());
    EXPECT_EQ(witness.Errors, errors);
}

TEST_F(OnlineTickSourceTest, PeersThatJoinAndVanishUnseatedKeepNoPlaceFromAnHonestPlayer) {
    using namespace message;
    ScriptedPeer& host = match.Join();
    const std::string room = host.Client->CurrentRoom()->Name;
    for (int wave = 0, device = 100; wave < 3; ++wave) {
        std::vector<std::unique_ptr<Transport>> vanishing;
        for (int count = 0; count < 4; ++count) {
            // These clients log in and enter the room but never ask for a seat in the match, so
            // they take up places only.
            vanishing.push_back(match.DialByHand(++device, {Greeting{}, Login{}, JoinRoom{room}}));
        }
        match.Run(1s);
        // The host and this wave's four. A sixth would mean that somebody from an earlier wave
        // still held a place.
        ASSERT_EQ(host.Client->CurrentRoom()->PlayerCount(), 5);
        // `device` is the last number dialled: the first wave uses 101 to 104 and cuts 104 down to
        // 101.
        for (int count = 0; count < 4; ++count) match.Network.Cut(device - count);
        // One second more than the silence timeout, so that the relay has given the vanished
        // clients up before the next wave.
        match.Run(kSilenceTimeout + 1s);
    }

    ScriptedPeer& honest = match.Add();
    honest.Connect();
    ASSERT_TRUE(match.RunUntilPlaying(honest, 2s));
    EXPECT_EQ(honest.Client->CurrentRoom()->Name, room);
    EXPECT_THAT(honest.Errors, IsEmpty());
}

TEST_F(OnlineTickSourceTest, ARejoinGoesOnFromTheOwnFrameAndHearsNothingOfItsAbsence) {
    ScriptedPeer& peer = match.Join();
    match.Run(2s);
    const Actor actor = peer.Client->LocalPlayer().ActorNumber;
    match.Drop(0);
    // Begins after the drop, so its first entry is the first tick that raises an event after the
    // return.
    const auto& ticks = RecordTicks(peer);

    peer.Rejoin();
    ASSERT_TRUE(match.RunUntilPlaying(peer));
    match.Run(1s);
    EXPECT_EQ(peer.Client->LocalPlayer().ActorNumber, actor);
    EXPECT_EQ(peer.ResyncCount, 1);
    // Only about 2 s were played before the drop. A first tick beyond 720, or 12 s, shows that the
    // ticks of the absence raised no events here.
    EXPECT_GT(ticks.at(0), 12 * kTicksPerSecond);
    // The returning player goes on with its old character instead of getting a second one.
    EXPECT_EQ(walk::CountWalkers(peer.Game().Verified()), 1);
}

TEST_F(OnlineTickSourceTest, ARejoinTakesAPeersFrameWhenItsOwnIsOfNoUse) {
    match.Join();
    ScriptedPeer& peer = match.Join();
    // Three ways to make the kept frame useless: it grows too old, it is cut down to 10 bytes, or
    // its number no longer fits its content. The other peer then has to supply one.
    const std::function<void()> spoilers[] = {
        [&] { match.Run(65s); },
        [&] { peer.Session.InitialFrame.resize(10); },
        [&] { peer.Session.InitialFrameNumber += 5; },
    };
    // All rounds use the same match, so the peer has to come back to slot 1 each time.
    for (const auto& spoil : spoilers) {
        match.Run(2s);
        match.Drop(1);
        spoil();
        peer.Rejoin();
        ASSERT_TRUE(match.RunUntilPlaying(peer));
        EXPECT_EQ(peer.Game().LocalPlayer(), PlayerSlot(1));
        ExpectAgreement();
    }
}

TEST_F(OnlineTickSourceTest, TheMatchStartsAfreshWhenNobodyIsLeftAndOldFramesThenCountForNothing) {
    ScriptedPeer& first = match.Join();
    const std::string room = first.Client->CurrentRoom()->Name;
    match.Run(2s);
    match.Drop(0);
    match.Run(1s);

    ScriptedPeer& second = match.Add();
    // Asks for the old room by name, so that it meets what is left of the first match there.
    second.Connect({}, room);
    ASSERT_TRUE(match.RunUntilPlaying(second));
    // The first match had run for 2 s, about 120 ticks. A tick below 5 means that this one started
    // from the beginning.
    EXPECT_LT(second.VerifiedTick(), 5);

    // Takes the new match to about tick 300, past the 2 s that the first peer played. The number
    // of its old frame would now fit, though the frame comes from another match.
    match.Run(5s);
    first.Rejoin();
    ASSERT_TRUE(match.RunUntilPlaying(first));
    ExpectAgreement();
}

TEST_F(OnlineTickSourceTest, ASlotRestsUntilItsOldCharacterIsGone) {
    match.Network.SetConditions({});
    ScriptedPeer& witness = match.Add();
    // Set before the first join, as the first peer's configuration holds for the whole match. It
    // leaves two slots.
    witness.Session.PlayerCount = 2;
    ASSERT_TRUE(match.Join(witness));
    ScriptedPeer& leaver = match.Join();
    match.Run(2s);

    ScriptedPeer& heir = match.Add();
    int walkersAtStart = 0;
    // Counted at the moment of the start: only the witness's walker may be there, so the leaver's
    // is gone before its slot is given out again.
    heir.OnStarted = [&] { walkersAtStart = walk::CountWalkers(heir.Game().Verified()); };
    leaver.Client->Disconnect();
    ASSERT_TRUE(match.Join(heir));
    EXPECT_EQ(heir.Game().LocalPlayer(), PlayerSlot(1));
    EXPECT_EQ(walkersAtStart, 1);

    // Both slots are taken by now, so a third peer has to be turned away.
    ScriptedPeer& surplus = match.Add();
    surplus.Connect();
    match.Run(1s);
    EXPECT_THAT(surplus.Errors, ElementsAre("The match has no free player slot"));
}

TEST_F(OnlineTickSourceTest, ASpectatorFollowsTheMatchWithoutASlot) {
    ScriptedPeer& spectator = match.Add();
    spectator.Session.Spectate = true;
    spectator.Connect();
    match.Run(3s);
    // Joins only after the spectator has been alone for 3 s, to show that a match with nobody but
    // a spectator still takes players.
    ScriptedPeer& player = match.Join();
    ExpectAgreement();

    ASSERT_TRUE(spectator.IsPlaying());
    EXPECT_FALSE(spectator.Game().LocalPlayer());
    // The first slot is still free, though the spectator came first.
    EXPECT_EQ(player.Game().LocalPlayer(), PlayerSlot(0));
    EXPECT_EQ(spectator.VerifiedTick(), player.VerifiedTick());
    EXPECT_NEAR(spectator.Game().Predicted().Number(), player.Game().Predicted().Number(), 2);
}

TEST_F(OnlineTickSourceTest, TheStartTimesOutWhenTheOnlyDonorNeverAnswers) {
    ScriptedPeer& donor = match.Join();
    match.Run(2s);
    // Taking the runner out leaves the donor connected but unable to answer. The variable keeps
    // the runner alive until the test ends.
    const auto stuck = std::move(donor.Runner);
    ScriptedPeer& joiner = match.Add();
    joiner.Connect();

    // The joiner has no runner at first, so that is checked before it is asked.
    ASSERT_TRUE(match.RunUntil([&] { return joiner.Runner && joiner.Runner->HasGameStartTimedOut(); }));
    // The start is given up 10 s after the joiner entered the room, give or take 50 ms.
    EXPECT_NEAR((match.Network.Now() - joiner.EnteredRoomAt) / 1ms, 10'000, 50);
    EXPECT_FALSE(joiner.IsPlaying());
}

}  // namespace
}  // namespace zovu::relay
