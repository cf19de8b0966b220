#pragma once

#include <boost/container/flat_map.hpp>

#include "platform/relay/server/ChecksumLedger.h"
#include "platform/relay/server/Peer.h"
#include "platform/relay/server/Seat.h"
#include "platform/relay/server/TickHistory.h"

namespace zovu::relay {

struct TickCounts {
    uint64_t Closed = 0;
    uint64_t Late = 0;  ///< Closed more than one tick after their time.
};

struct MatchSettings {
    /// A participant that has sent nothing for this long is neither asked for a frame nor counted among those who
    /// agree on one. Where all who have a frame are this silent, a newcomer starts the match afresh and they are put
    /// out of it. Well under the silence time-out, since a client in a room pings ten times a second.
    Time DonorSilence = std::chrono::seconds(1);
};

/// The clock of a room's match. It closes every tick on time, whoever is late, and finds each newcomer a frame to
/// start from. It never looks inside an input, a command or a frame.
class Match {
public:
    explicit Match(MatchSettings settings = {}) : settings_(settings) {}

    /// Throws `ProtocolError` on a request that no honest client makes.
    void Handle(Actor actor, const Peer& peer, MatchRequest request, Time now);

    /// Takes the actor out of the match. It may come back with the frame that it had.
    void Remove(Actor actor);

    /// Whether the actor has been seated in this run of the match, and so has a frame that it may come back with.
    bool HasSeated(Actor actor) const { return formerSlots_.contains(actor); }

    /// The actor will not come back.
    void Forget(Actor actor);

    void Update(Time now, TickCounts& counts);

    /// Until this time `Update` has nothing to do, unless a request comes first.
    Time DueAt() const;

    /// See `Seat::ReceivedUpTo`; 0 for an actor without a seat.
    Tick InputsReceivedUpTo(Actor actor) const;

private:
    enum class Stage : uint8_t { NeedsFrame, Loading, Playing };

    struct Participant {
        Actor Id = 0;
        const Peer* Connection = nullptr;
        bool Spectates = false;
        Stage Progress = Stage::NeedsFrame;
        Tick FrameTick = 0;  ///< Where it picked the match up; it can report checksums only for later ticks.
        std::optional<uint8_t> Slot;
        Tick SentReliablyUpTo = 0;
        std::map<Actor, int> TimesAsked;  ///< By donor.
        Actor AwaitedDonor = 0;           ///< The one last asked for this participant's frame, if any.
        Time NextDonorAt{};
        Time MayDonateAt{};
        std::optional<Tick> CorrectedAt;
    };

    /// A frame that one peer was asked to upload for another.
    struct Transfer {
        enum class Purpose : uint8_t { Join, Dispute, Correction };

        Actor From = 0;
        Actor To = 0;
        Purpose Why = Purpose::Join;
        Agreement Frame;  ///< Its tick, and but for a dispute, the checksum that it must have.
    };

    void Enter(Actor actor, const Peer& peer, const message::EnterMatch& request);
    void Serve(Participant&, const message::EnterMatch&) {}
    void Serve(Participant& sender, message::RejectFrame);
    void Serve(Participant& sender, message::Ready);
    void Serve(Participant& sender, message::LeaveMatch);
    void Serve(Participant& sender, const message::Inputs& inputs);
    void Serve(Participant& sender, message::Submit submit);
    void Serve(Participant& sender, message::ResendTicks range);
    void Serve(Participant& sender, message::ReportChecksum report);
    void Serve(Participant& sender, message::FrameUpload upload);

    bool IsSilent(const Participant& participant) const;
    void SearchFrames();
    void FindFrame(Participant& joiner);
    Participant* ChooseDonor(Participant& joiner, const std::optional<Agreement>& agreement);
    void Correct(Tick tick);
    int VotersAt(Tick tick) const;
    void RequestFrame(const Transfer& transfer);
    void StartFrom(Participant& joiner, Tick frameTick, Bytes peerFrame = {},
                   std::optional<uint64_t> checksum = std::nullopt);
    void StartAfresh();
    void StartAfreshWithoutTheSilent();
    void StartClock();
    uint8_t ChooseSlot(Actor actor) const;
    void Expel(const Participant& participant, std::string reason);

    Tick NextTick() const { return history_.Latest() + 1; }
    void CloseTick();
    void BroadcastTicks();
    void SendTicksReliably(Participant& receiver, Tick first, Tick last);

    MatchSettings settings_;
    std::optional<MatchTerms> terms_;
    uint8_t run_ = 0;
    Time now_{};
    Time nextFrameSearch_{};        ///< No one who waits for a frame may ask a donor before this.
    std::optional<Time> tickZero_;  ///< None until the first player is seated.
    TickHistory history_;
    Tick broadcastReliablyUpTo_ = 0;
    std::array<Seat, kMaxSlots> seats_;
    /// Looked up for every message, and gone through for every broadcast.
    boost::container::flat_map<Actor, Participant> participants_;
    std::map<Actor, std::optional<uint8_t>> formerSlots_;  ///< Of all who hold a frame of this run.
    ChecksumLedger checksums_;
    std::map<uint32_t, Transfer> transfers_;
    uint32_t nextTransferId_ = 0;
    /// Kept from broadcast to broadcast with their buffers.
    ServerMessage broadcast_ = MatchNotice(message::Ticks{});
    Bytes encodedBroadcast_;
};

}  // namespace zovu::relay
