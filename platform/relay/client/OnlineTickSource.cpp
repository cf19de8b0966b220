/*
 * Runs a game from the match notices of a relay client. The client's callbacks only queue the
 * notices; Advance hands them to the Take overloads, which lead through the stages: enter, load a
 * frame, get a seat, catch up, play. While playing, each update verifies the ticks that arrived,
 * takes and sends the local inputs that are due, and predicts on top of them. A frame from other
 * peers can replace the verified state in between. Once stopped, the source takes no more notices.
 */
#include "platform/relay/client/OnlineTickSource.h"

#include <algorithm>
#include <utility>

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/frame/types/Serialize.h"
#include "platform/lockstep/session/SimGame.h"
#include "platform/lockstep/session/Snapshot.h"
#include "platform/relay/client/PackedFrame.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::relay {
namespace {

using lockstep::SimGame;

// The relay's tick numbers are used as the simulation's without conversion, so both must run at
// the same rate.
static_assert(kTicksPerSecond == lockstep::kTicksPerSecond);

/// A long backlog is worked off over several frames, so that the game stays responsive meanwhile.
constexpr int kMaxTicksPerUpdate = 60;

/// A frame that took long, as when a scene loads, counts for no more than this against the start time-out.
constexpr Time kMaxCountedWait = std::chrono::milliseconds(250);

}  // namespace

// client_ is declared before watchedAt_ and so already holds the pointer when the clock is read;
// the parameter has been moved from by then.
OnlineTickSource::OnlineTickSource(std::shared_ptr<RealtimeClient> client, OnlineSession session)
    : client_(std::move(client)), session_(std::move(session)), watchedAt_(client_->Now()) {
    client_->AddCallbackTarget(*this);
}

void OnlineTickSource::Advance(SimGame& game, lockstep::SessionTime, const lockstep::InputPoll& pollInput) {
    // Tried again at each update until the client accepts the message, since Enter otherwise
    // leaves the stage at Outside.
    if (stage_ == Stage::Outside) Enter(game);
    // The queue is emptied before the loop, so a notice that arrives during it waits for the next
    // update and does not change the vector being walked.
    for (const MatchNotice& notice : std::exchange(notices_, {})) {
        // Checked for each notice, because an expulsion among them stops the source and the rest
        // must then have no effect.
        if (stage_ != Stage::Stopped) std::visit([&](const auto& each) { Take(game, each); }, notice);
    }

    if (stage_ == Stage::Playing) {
        Play(game, pollInput);
    } else if (stage_ != Stage::Stopped) {
        if (stage_ == Stage::CatchingUp) CatchUp(game);
        if (!hasStarted_) WatchStartTimeout();
    }
}

float OnlineTickSource::TickProgress() const {
    // At position 12.3 with tick 12 as the latest this gives 0.3. The clamp holds it at 1 when
    // inputs are held back by the prediction limit.
    return static_cast<float>(std::clamp(pacer_.Position() - localTicks_.Latest(), 0.0, 1.0));
}

void OnlineTickSource::Stop() {
    // The exchange makes a second call harmless, such as the destructor's after an explicit stop:
    // LeaveMatch goes out at most once, and not at all if the match was never entered.
    const Stage stage = std::exchange(stage_, Stage::Stopped);
    if (stage != Stage::Outside && stage != Stage::Stopped) client_->SendToMatch(message::LeaveMatch{});
    client_->RemoveCallbackTarget(*this);
}

void OnlineTickSource::OnStateChanged(ClientState previous, ClientState) {
    // A stopped source does not enter again, even if the client returns to the room.
    if (previous == ClientState::Joined) Stop();
}

void OnlineTickSource::Enter(const SimGame& game) {
    message::EnterMatch enter{.Spectates = session_.Spectate};
    enter.Terms = {.RuntimeConfig = lockstep::ToByteArray(game.Verified().Context().Config()),
                   .SlotCount = static_cast<uint8_t>(std::clamp(session_.PlayerCount, 1, lockstep::kMaxPlayers)),
                   .InputSize = sizeof(lockstep::PackedInput)};
    // Only the number is offered here. The frame itself stays in session_ until StartFrom calls
    // for it.
    if (!session_.InitialFrame.empty()) enter.OwnFrameTick = session_.InitialFrameNumber;
    if (client_->SendToMatch(std::move(enter))) stage_ = Stage::AwaitingFrame;
    client_->Flush();
}

void OnlineTickSource::Take(SimGame& game, const message::StartFrom& start) {
    if (stage_ != Stage::AwaitingFrame) return;
    if (start.Terms.SlotCount > lockstep::kMaxPlayers || start.Terms.InputSize != sizeof(lockstep::PackedInput) ||
        !IsTick(start.LatestTick)) {
        throw ProtocolError("The match is played on terms that this game does not have");
    }

    const auto config = lockstep::FromByteArray<lockstep::RuntimeConfig>(start.Terms.RuntimeConfig);
    // A game that stands at tick 0 with the match's config is used as it is. Any other is
    // restarted, since ticks or a snapshot of this match must not land on a different state.
    if (config != game.Context().Config() || game.Verified().Number() != 0) game.Restart(config);
    isResumed_ = start.FrameTick != 0;
    if (isResumed_ && !TryLoadFrame(game, start)) {
        // The stage stays at AwaitingFrame, so another StartFrom can still be taken while the
        // start time-out runs on.
        client_->SendToMatch(message::RejectFrame{});
    } else {
        // CatchUp and Play use the inbox without a check, so it must exist before a seat can be
        // taken.
        inbox_.emplace(start);
        stage_ = Stage::AwaitingSeat;
        client_->SendToMatch(message::Ready{});
    }
    client_->Flush();
}

bool OnlineTickSource::TryLoadFrame(SimGame& game, const message::StartFrom& start) {
    try {
        // An empty PeerFrame means this peer's own initial frame, which is moved out and can thus
        // be tried only once.
        const Bytes snapshot =
            start.PeerFrame.empty() ? std::move(session_.InitialFrame) : UnpackFrame(start.PeerFrame);
        return TryLoadFrame(game, start.FrameTick, snapshot, start.Checksum);
    } catch (const lockstep::DecodeError& error) {
        game.Verified().Log().Warning("Refused a frame for tick {}: {}", start.FrameTick, error.what());
        return false;
    }
}

/// Changes nothing unless the snapshot is of the tick and, where the peers agreed on a checksum for it, has that.
bool OnlineTickSource::TryLoadFrame(SimGame& game, Tick tick, ByteView snapshot, std::optional<uint64_t> checksum) {
    // Read into a separate frame first, because LoadSnapshot replaces the game's state and would
    // leave nothing to go back to.
    lockstep::SimFrame frame(game.Context());
    lockstep::Snapshot::Read(snapshot, frame);
    const char* fault = frame.Number() != tick                                         ? "it is of another tick"
                        : checksum && lockstep::Snapshot::Checksum(frame) != *checksum ? "the peers agreed on another"
                                                                                       : nullptr;
    if (fault) {
        game.Verified().Log().Warning("Refused a frame for tick {}: {}", tick, fault);
        return false;
    }
    game.LoadSnapshot(snapshot);
    return true;
}

void OnlineTickSource::Take(SimGame&, const message::Seated& seated) {
    if (stage_ != Stage::AwaitingSeat) return;
    seat_ = seated;
    stage_ = Stage::CatchingUp;
}

void OnlineTickSource::Take(SimGame&, const message::Ticks& ticks) {
    // Ticks are stored from the accepted StartFrom on, even before the seat is known; earlier ones
    // are dropped. A gap that Add finds is itself the message to send.
    if (const auto gap = inbox_ ? inbox_->Add(ticks) : std::nullopt) client_->SendToMatch(*gap);
}

void OnlineTickSource::Take(SimGame&, const message::FrameRequest& request) {
    const ByteView kept = request.IsDisputed ? desyncs_.OpenDispute(request.AtTick, client_->Now())
                                             : desyncs_.KeptSnapshot(request.AtTick);
    // The request is answered in any case, with empty bytes if no snapshot is kept or PackFrame
    // finds it too large.
    client_->SendToMatch(
        message::FrameUpload{request.RequestId, request.AtTick, kept.empty() ? Bytes() : PackFrame(kept)});
    client_->Flush();
}

/// The local frame of the dispute is kept before a majority's replaces it, so that the difference is reported.
void OnlineTickSource::Take(SimGame& game, const message::DisputedFrame& frame) {
    desyncs_.AddPeerFrame(frame, client_->Now());
    // Without an agreed checksum there is no majority, and the frame serves the report alone.
    if (frame.AgreedChecksum && stage_ == Stage::Playing) Restore(game, frame);
}

/// Goes on from the frame that a strict majority of the peers agree on, and verifies again the ticks since.
void OnlineTickSource::Restore(SimGame& game, const message::DisputedFrame& frame) {
    const Tick verified = game.Verified().Number();
    // With a frame of tick 100 and 130 verified, ticks 101 to 130 must still be held to be run
    // again; otherwise nothing is changed.
    if (!recentTicks_.Covers(frame.AtTick + 1, verified)) return;
    try {
        if (!TryLoadFrame(game, frame.AtTick, UnpackFrame(frame.Frame), frame.AgreedChecksum)) return;
    } catch (const lockstep::DecodeError& error) {
        game.Verified().Log().Warning("Refused the others' frame for tick {}: {}", frame.AtTick, error.what());
        return;
    }
    // The checksums sent earlier were of the replaced state, so those of the loaded frame and of
    // the repeated ticks are sent anew.
    ReportChecksumIfDue(game);
    while (game.Verified().Number() < verified) {
        game.Verify(recentTicks_.At(game.Verified().Number() + 1), false);
        ReportChecksumIfDue(game);
    }
    // The current prediction stands on the replaced state, so Play must redo it even if no tick
    // arrives.
    mustRollBack_ = true;
    game.Verified().Log().Info("Went on from the frame of tick {}, on which the other peers agree", frame.AtTick);
}

void OnlineTickSource::Take(SimGame&, const message::Expelled& expelled) {
    Stop();
    if (session_.OnPluginDisconnect) session_.OnPluginDisconnect(expelled.Reason);
}

/// Runs up to the peer's first tick in silence: what happened before it came, its own leaving included, is not news.
void OnlineTickSource::CatchUp(SimGame& game) {
    // With a FirstTick of 301 this holds once tick 300 is verified.
    const auto isThere = [&] { return game.Verified().Number() + 1 >= seat_.FirstTick; };
    for (int count = 0; count < kMaxTicksPerUpdate && !isThere() && inbox_->HasNext(); ++count) {
        game.Verify(inbox_->TakeNext(), false);
    }
    if (!isThere()) return;

    game.Predict({});
    // From here Latest equals the verified tick, so the first input taken is for the one after it.
    localTicks_.ForgetUpTo(game.Verified().Number());
    if (seat_.Slot) game.SetLocalPlayer(lockstep::PlayerSlot(*seat_.Slot));
    stage_ = Stage::Playing;
    hasStarted_ = true;
    if (isResumed_ && session_.OnGameResync) session_.OnGameResync(game);
}

void OnlineTickSource::WatchStartTimeout() {
    const Time now = client_->Now();
    // A frame of three seconds adds only 250 ms, so the default time-out of ten seconds takes at
    // least 40 updates.
    waited_ += std::min(now - std::exchange(watchedAt_, now), kMaxCountedWait);
    if (waited_ >= session_.StartGameTimeout) {
        hasTimedOut_ = true;
        Stop();
    }
}

void OnlineTickSource::Play(SimGame& game, const lockstep::InputPoll& pollInput) {
    // The first input of a datagram waits for the others.
    if (const auto arrival = client_->ExpectedArrival()) {
        // Taking off TickZero turns the arrival into match time. With two ticks to a datagram, the
        // time of one tick is added.
        pacer_.Update(client_->Now(), *arrival - seat_.TickZero + TimeOfTick(LocalTicks::kTicksPerSend - 1));
    }

    // The call stands on the left so that arrived ticks are verified even when a restored frame
    // already demands a rollback.
    const bool mustRollBack = VerifyArrivedTicks(game) || std::exchange(mustRollBack_, false);
    // While a backlog remains, the ticks that would get the input were closed long ago.
    if (!inbox_->HasNext()) TakeDueInputs(game, pollInput);
    if (game.LocalPlayer()) localTicks_.SendNew(*client_);

    if (mustRollBack) {
        // Newly verified ticks change the base of the prediction, so all pending ticks run again;
        // otherwise only the added ones need to.
        game.Predict(localTicks_.Pending());
    } else {
        game.PredictFurther(localTicks_.Pending());
    }
    desyncs_.Report(game.Context(), client_->Now(), session_.OnChecksumError);
}

/// Returns whether there were any.
bool OnlineTickSource::VerifyArrivedTicks(SimGame& game) {
    int count = 0;
    for (; count < kMaxTicksPerUpdate && inbox_->HasNext(); ++count) {
        lockstep::TickInput input = inbox_->TakeNext();
        game.Verify(input);
        // Kept for Restore, which may have to verify the tick again.
        recentTicks_.Add(game.Verified().Number(), std::move(input));
        ReportChecksumIfDue(game);
    }
    localTicks_.ForgetUpTo(game.Verified().Number());
    return count > 0;
}

void OnlineTickSource::ReportChecksumIfDue(SimGame& game) {
    // Peers with an interval of 60 report at ticks 60, 120 and so on, and can thus be compared.
    // The lower bound keeps the divisor from being zero.
    const int checksumInterval = std::clamp(game.Context().Settings().ChecksumInterval, 1, kTicksPerSecond);
    if (game.Verified().Number() % checksumInterval == 0) client_->SendToMatch(desyncs_.Record(game.Verified()));
}

void OnlineTickSource::TakeDueInputs(SimGame& game, const lockstep::InputPoll& pollInput) {
    const double limit = game.Verified().Number() + game.Context().Settings().MaxPredictedTicks;
    // At position 12.6 with tick 10 as the latest, ticks 11 and 12 are due. If 8 is verified and 3
    // may be predicted, the limit of 11 stops it after the first.
    while (localTicks_.Latest() + 1 <= std::min(pacer_.Position(), limit)) {
        // Without a local player, empty ticks still raise Latest, which ends the loop and carries
        // the prediction forward.
        localTicks_.Add(game.LocalPlayer() ? game.TakeLocalTick(pollInput()) : lockstep::PlayerTick());
    }
}

}  // namespace zovu::relay
