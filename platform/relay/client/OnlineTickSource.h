#pragma once

#include "platform/lockstep/session/TickSource.h"
#include "platform/relay/client/DesyncWatch.h"
#include "platform/relay/client/InputPacer.h"
#include "platform/relay/client/LocalTicks.h"
#include "platform/relay/client/RealtimeCallbacks.h"
#include "platform/relay/client/RecentTicks.h"
#include "platform/relay/client/TickInbox.h"

namespace zovu::relay {

class RealtimeClient;

/// How a peer takes part in its room's match. The callbacks come from inside the runner's update, and may be empty.
struct OnlineSession {
    int PlayerCount = lockstep::kMaxPlayers;  ///< Like the runtime config, the first peer's holds for the room.
    bool Spectate = false;

    /// On a rejoin: `Snapshot::Write` of the last verified frame, and its number. The relay uses it if it can.
    Bytes InitialFrame;
    Tick InitialFrameNumber = 0;

    Time StartGameTimeout = std::chrono::seconds(10);

    /// The game picked a running match up from a snapshot. It starts right after this.
    std::function<void(lockstep::SimGame&)> OnGameResync;
    /// The peers no longer agree. The match goes on, from the frame of the others if they outvote this peer.
    std::function<void(const ChecksumError&)> OnChecksumError;
    /// The relay has put this peer out of the match, and no more ticks come. The client is still in the room.
    std::function<void(std::string_view reason)> OnPluginDisconnect;
};

/// The ticks of the match in a client's room. The game verifies what the relay has closed, and predicts from there to
/// the tick that the local player's input can still reach. The client must be in the room, and be serviced by its
/// owner.
class OnlineTickSource final : public lockstep::TickSource, private RealtimeCallbacks {
public:
    OnlineTickSource(std::shared_ptr<RealtimeClient> client, OnlineSession session);
    ~OnlineTickSource() override { Stop(); }

    /// Goes by the client's clock, since the match does not wait for a game that was stalled.
    void Advance(lockstep::SimGame& game, lockstep::SessionTime, const lockstep::InputPoll& pollInput) override;
    float TickProgress() const override;
    bool HasStarted() const override { return hasStarted_; }
    bool HasStartTimedOut() const override { return hasTimedOut_; }
    void Stop() override;

private:
    enum class Stage : uint8_t { Outside, AwaitingFrame, AwaitingSeat, CatchingUp, Playing, Stopped };

    void OnMatchNotice(const MatchNotice& notice) override { notices_.push_back(notice); }
    void OnStateChanged(ClientState previous, ClientState) override;

    void Enter(const lockstep::SimGame& game);
    void Take(lockstep::SimGame& game, const message::StartFrom& start);
    void Take(lockstep::SimGame& game, const message::Seated& seated);
    void Take(lockstep::SimGame& game, const message::Ticks& ticks);
    void Take(lockstep::SimGame& game, const message::FrameRequest& request);
    void Take(lockstep::SimGame& game, const message::DisputedFrame& frame);
    void Take(lockstep::SimGame& game, const message::Expelled& expelled);
    bool TryLoadFrame(lockstep::SimGame& game, const message::StartFrom& start);
    bool TryLoadFrame(lockstep::SimGame& game, Tick tick, ByteView snapshot, std::optional<uint64_t> checksum);
    void Restore(lockstep::SimGame& game, const message::DisputedFrame& frame);

    void CatchUp(lockstep::SimGame& game);
    void WatchStartTimeout();
    void Play(lockstep::SimGame& game, const lockstep::InputPoll& pollInput);
    bool VerifyArrivedTicks(lockstep::SimGame& game);
    void ReportChecksumIfDue(lockstep::SimGame& game);
    void TakeDueInputs(lockstep::SimGame& game, const lockstep::InputPoll& pollInput);

    std::shared_ptr<RealtimeClient> client_;
    OnlineSession session_;
    Stage stage_ = Stage::Outside;
    std::vector<MatchNotice> notices_;

    bool hasStarted_ = false;
    bool hasTimedOut_ = false;
    bool isResumed_ = false;
    bool mustRollBack_ = false;
    Time waited_{};
    Time watchedAt_{};

    message::Seated seat_;
    std::optional<TickInbox> inbox_;
    LocalTicks localTicks_;
    InputPacer pacer_;
    DesyncWatch desyncs_;
    RecentTicks recentTicks_;
};

}  // namespace zovu::relay
