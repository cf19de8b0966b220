#include "platform/relay/server/Match.h"

#include <algorithm>

namespace zovu::relay {
namespace {

using namespace message;

/// Ticks go out in threes, which divides the cost of the headers, and each three times, so that a resend is rare.
constexpr Tick kBroadcastInterval = 3;
constexpr Tick kBroadcastWindow = 3 * kBroadcastInterval;
constexpr size_t kMaxUnreliableBytes = 1000;
constexpr size_t kReliableBatchBytes = 16 * 1024;

/// Up to this age a joiner replays the match from its start, which is quicker than asking a donor.
constexpr Tick kMaxReplayTicks = kTicksPerSecond;

/// After this long a second donor is asked as well.
constexpr Time kDonorPatience = std::chrono::seconds(2);

/// Keeps a peer that joins again and again from making an honest donor flood.
constexpr Time kDonorRest = std::chrono::milliseconds(250);

/// A donor that stays silent this often is not asked again, so requests cannot pile up.
constexpr int kMaxAsksPerDonor = 3;

constexpr Tick kChecksumMemoryTicks = 20 * kTicksPerSecond;

/// A peer that keeps going wrong does not have the others upload frames for it all the time.
constexpr Tick kCorrectionRest = 60 * kTicksPerSecond;

}  // namespace

void Match::Handle(Actor actor, const Peer& peer, MatchRequest request, Time now) {
    now_ = now;
    // Other requests from outside the match are those that were under way when their sender was expelled.
    if (const auto* enter = std::get_if<EnterMatch>(&request)) {
        Enter(actor, peer, *enter);
    } else if (const auto found = participants_.find(actor); found != participants_.end()) {
        std::visit([&](auto& each) { Serve(found->second, std::move(each)); }, request);
    }
}

void Match::Remove(Actor actor) {
    const auto entry = participants_.find(actor);
    if (entry == participants_.end()) return;
    if (entry->second.Slot) seats_[*entry->second.Slot].Vacate();
    participants_.erase(entry);
    checksums_.Forget(actor);

    // Whoever waits for this actor's frame asks another donor at once.
    for (const auto& [id, transfer] : transfers_) {
        if (transfer.From == actor) participants_.at(transfer.To).NextDonorAt = {};
    }
    nextFrameSearch_ = {};
    std::erase_if(transfers_, [&](const auto& each) { return each.second.From == actor || each.second.To == actor; });
}

void Match::Forget(Actor actor) {
    Remove(actor);
    formerSlots_.erase(actor);
}

void Match::Update(Time now, TickCounts& counts) {
    now_ = now;
    while (tickZero_ && now >= *tickZero_ + TimeOfTick(NextTick())) {
        CloseTick();
        ++counts.Closed;
        counts.Late += now > *tickZero_ + TimeOfTick(NextTick());
    }
    if (now >= nextFrameSearch_) SearchFrames();
}

/// Every room is updated every millisecond, and hardly ever does anyone wait for a frame, so the participants are
/// looked through only once the earliest of those who wait may ask a donor, or its donor may have fallen silent;
/// whatever makes one wait sooner, or makes another wait, moves that time back to now.
void Match::SearchFrames() {
    const auto awaitedDonor = [this](const Participant& joiner) {
        const auto found = participants_.find(joiner.AwaitedDonor);
        return joiner.Progress == Stage::NeedsFrame && found != participants_.end() ? &found->second : nullptr;
    };
    // A donor that has fallen silent is not going to answer.
    for (auto& [actor, participant] : participants_) {
        const Participant* donor = awaitedDonor(participant);
        if (donor && IsSilent(*donor)) participant.NextDonorAt = now_;
    }
    const auto isDue = [this](const auto& each) {
        return each.second.Progress == Stage::NeedsFrame && now_ >= each.second.NextDonorAt;
    };
    const auto hasLiveFrame = [this](const auto& each) {
        return each.second.Progress != Stage::NeedsFrame && !IsSilent(each.second);
    };
    if (tickZero_ && std::ranges::any_of(participants_, isDue) && std::ranges::none_of(participants_, hasLiveFrame)) {
        StartAfreshWithoutTheSilent();
    }
    for (auto& entry : participants_) {
        if (isDue(entry)) FindFrame(entry.second);
    }

    Time earliest = Time::max();
    for (const auto& [actor, participant] : participants_) {
        if (participant.Progress != Stage::NeedsFrame) continue;
        earliest = std::min(earliest, participant.NextDonorAt);
        if (const Participant* donor = awaitedDonor(participant)) {
            earliest = std::min(earliest, donor->Connection->HeardAt() + settings_.DonorSilence);
        }
    }
    nextFrameSearch_ = earliest;
}

Time Match::DueAt() const {
    return std::min(tickZero_ ? *tickZero_ + TimeOfTick(NextTick()) : Time::max(), nextFrameSearch_);
}

Tick Match::InputsReceivedUpTo(Actor actor) const {
    const auto found = participants_.find(actor);
    return found != participants_.end() && found->second.Slot ? seats_[*found->second.Slot].ReceivedUpTo() : 0;
}

void Match::Enter(Actor actor, const Peer& peer, const EnterMatch& request) {
    Remove(actor);
    if (!terms_) terms_ = request.Terms;
    const auto players = std::ranges::count_if(participants_, [](const auto& each) { return !each.second.Spectates; });
    Participant& joiner = participants_[actor] = {.Id = actor, .Connection = &peer, .Spectates = request.Spectates};
    nextFrameSearch_ = {};

    if (request.Terms.InputSize != terms_->InputSize) {
        Expel(joiner, "The match is played with another version of the game");
    } else if (!request.Spectates && players >= terms_->SlotCount) {
        Expel(joiner, "The match has no free player slot");
    } else if (request.OwnFrameTick && formerSlots_.contains(actor) && history_.Continues(*request.OwnFrameTick)) {
        StartFrom(joiner, *request.OwnFrameTick);
    }
}

void Match::Serve(Participant& sender, RejectFrame) {
    if (sender.Progress != Stage::Loading) throw ProtocolError("rejected a frame that it was not given");
    sender.Progress = Stage::NeedsFrame;
    sender.NextDonorAt = {};
    nextFrameSearch_ = {};
}

void Match::Serve(Participant& sender, Ready) {
    if (sender.Progress != Stage::Loading) throw ProtocolError("ready without a frame");
    sender.Progress = Stage::Playing;

    Tick firstTick = NextTick();
    if (!sender.Spectates) {
        sender.Slot = ChooseSlot(sender.Id);
        firstTick = seats_[*sender.Slot].Take(NextTick());
        if (!tickZero_) StartClock();
    }
    formerSlots_[sender.Id] = sender.Slot;
    if (tickZero_) sender.Connection->Send(Seated{sender.Slot, firstTick, *tickZero_});
}

void Match::Serve(Participant& sender, LeaveMatch) {
    Remove(sender.Id);
}

void Match::Serve(Participant& sender, const Inputs& inputs) {
    // Being unreliable, inputs may outlast their sender's seat.
    if (!sender.Slot) return;
    if (!IsTick(inputs.FirstTick)) throw ProtocolError("malformed inputs");
    Tick tick = inputs.FirstTick;
    UnpackInputs(inputs.Packed, terms_->InputSize,
                 [&](const InputBytes& input) { seats_[*sender.Slot].AddInput(tick++, input, NextTick()); });
}

void Match::Serve(Participant& sender, Submit submit) {
    if (sender.Slot) seats_[*sender.Slot].AddPayload(std::move(submit), NextTick());
}

void Match::Serve(Participant& sender, ResendTicks range) {
    // No tick is resent twice, so a small request cannot be made to cost much.
    const Tick first = std::max(range.FirstTick, sender.SentReliablyUpTo + 1);
    const Tick last = std::min(range.LastTick, history_.Latest());
    if (sender.Progress == Stage::NeedsFrame || first > last) return;
    if (history_.Continues(first - 1)) {
        SendTicksReliably(sender, first, last);
    } else {
        Expel(sender, "The game fell too far behind the match");
    }
}

void Match::Serve(Participant& sender, ReportChecksum report) {
    if (sender.Progress != Stage::Playing || !IsTick(report.AtTick) || report.AtTick > history_.Latest()) {
        throw ProtocolError("a checksum for a tick that it cannot have verified");
    }
    const Agreement disputed{report.AtTick};
    for (const Actor opponent : checksums_.Report(sender.Id, report.AtTick, report.Checksum)) {
        RequestFrame({.From = sender.Id, .To = opponent, .Why = Transfer::Purpose::Dispute, .Frame = disputed});
        RequestFrame({.From = opponent, .To = sender.Id, .Why = Transfer::Purpose::Dispute, .Frame = disputed});
    }
    Correct(report.AtTick);
    checksums_.ForgetBefore(history_.Latest() - kChecksumMemoryTicks);
}

void Match::Serve(Participant& sender, FrameUpload upload) {
    const auto found = transfers_.find(upload.RequestId);
    if (found == transfers_.end() || found->second.From != sender.Id) return;
    const Transfer transfer = transfers_.extract(found).mapped();
    Participant& receiver = participants_.at(transfer.To);

    const Tick tick = transfer.Frame.AtTick;
    if (transfer.Why != Transfer::Purpose::Join) {
        const bool corrects = transfer.Why == Transfer::Purpose::Correction;
        receiver.Connection->Send(DisputedFrame{tick, std::move(upload.Frame),
                                                corrects ? std::optional(transfer.Frame.Checksum) : std::nullopt});
    } else if (upload.Frame.empty() || upload.AtTick != tick || !history_.Continues(tick)) {
        receiver.NextDonorAt = {};
        nextFrameSearch_ = {};
    } else if (receiver.Progress == Stage::NeedsFrame) {
        StartFrom(receiver, tick, std::move(upload.Frame), transfer.Frame.Checksum);
    }
}

void Match::FindFrame(Participant& joiner) {
    joiner.AwaitedDonor = 0;
    if (history_.Latest() <= kMaxReplayTicks && history_.Continues(0)) {
        StartFrom(joiner, 0);
        return;
    }
    const auto agreement = checksums_.LatestAgreement([this](Tick tick) { return VotersAt(tick); });
    if (Participant* donor = ChooseDonor(joiner, agreement)) {
        ++joiner.TimesAsked[donor->Id];
        joiner.AwaitedDonor = donor->Id;
        joiner.NextDonorAt = now_ + kDonorPatience;
        nextFrameSearch_ = {};
        donor->MayDonateAt = now_ + kDonorRest;
        RequestFrame(
            {.From = donor->Id, .To = joiner.Id, .Frame = agreement ? *agreement : *checksums_.LatestOf(donor->Id)});
    }
}

/// Prefers a donor that has not failed this joiner yet, and then one whose checksums agree with the others'. It gives
/// the frame of the latest tick on which a strict majority agrees, and must be one of that majority. Where no tick has
/// a majority, as when the only two peers differ, the donor's own latest checksum stands in.
Match::Participant* Match::ChooseDonor(Participant& joiner, const std::optional<Agreement>& agreement) {
    const auto rank = [&](const Participant& donor) {
        return std::pair(joiner.TimesAsked[donor.Id], checksums_.DisputeCount(donor.Id));
    };
    const auto hasFrame = [&](Actor actor) {
        const auto offer = agreement ? agreement : checksums_.LatestOf(actor);
        return offer && checksums_.ChecksumOf(actor, offer->AtTick) == offer->Checksum &&
               history_.Continues(offer->AtTick);
    };
    Participant* best = nullptr;
    for (auto& [actor, donor] : participants_) {
        const bool canDonate = donor.Progress == Stage::Playing && !IsSilent(donor) && now_ >= donor.MayDonateAt &&
                               joiner.TimesAsked[actor] < kMaxAsksPerDonor && hasFrame(actor);
        if (canDonate && (!best || rank(donor) < rank(*best))) best = &donor;
    }
    return best;
}

/// A peer whose checksum a strict majority outvotes goes on from the majority's frame.
void Match::Correct(Tick tick) {
    const auto agreement = checksums_.AgreementAt(tick, VotersAt(tick));
    if (!agreement) return;
    const auto donor = std::ranges::find_if(participants_, [&](const auto& each) {
        return each.second.Progress == Stage::Playing && checksums_.ChecksumOf(each.first, tick) == agreement->Checksum;
    });
    if (donor == participants_.end()) return;
    for (const Actor actor : checksums_.Dissenters(*agreement)) {
        const auto dissenter = participants_.find(actor);
        if (dissenter == participants_.end()) continue;
        std::optional<Tick>& correctedAt = dissenter->second.CorrectedAt;
        if (correctedAt && tick < *correctedAt + kCorrectionRest) continue;
        correctedAt = tick;
        RequestFrame({.From = donor->first, .To = actor, .Why = Transfer::Purpose::Correction, .Frame = *agreement});
    }
}

/// Those who have verified the tick by now, or are on their way to it. One that has fallen silent may never report.
int Match::VotersAt(Tick tick) const {
    return static_cast<int>(std::ranges::count_if(participants_, [this, tick](const auto& each) {
        return each.second.Progress == Stage::Playing && each.second.FrameTick < tick && !IsSilent(each.second);
    }));
}

bool Match::IsSilent(const Participant& participant) const {
    return now_ - participant.Connection->HeardAt() >= settings_.DonorSilence;
}

void Match::RequestFrame(const Transfer& transfer) {
    transfers_[nextTransferId_] = transfer;
    const bool isDisputed = transfer.Why == Transfer::Purpose::Dispute;
    participants_.at(transfer.From)
        .Connection->Send(FrameRequest{nextTransferId_++, transfer.Frame.AtTick, isDisputed});
}

void Match::StartFrom(Participant& joiner, Tick frameTick, Bytes peerFrame, std::optional<uint64_t> checksum) {
    joiner.Progress = Stage::Loading;
    joiner.FrameTick = frameTick;
    joiner.Connection->Send(
        message::StartFrom{*terms_, run_, frameTick, std::move(peerFrame), history_.Latest(), checksum});
    SendTicksReliably(joiner, frameTick + 1, history_.Latest());
}

/// Everyone who has a frame has fallen silent, and a newcomer would wait for them until they time out. They are put out
/// of the match, so that one who comes back hears that it goes on without it.
void Match::StartAfreshWithoutTheSilent() {
    std::vector<Actor> silent;
    for (const auto& [actor, participant] : participants_) {
        if (participant.Progress != Stage::NeedsFrame) silent.push_back(actor);
    }
    for (const Actor actor : silent) {
        Expel(participants_.at(actor), "The game was silent for too long, and the match began again without it");
    }
    StartAfresh();
}

/// Nobody has a frame any more, so the match begins again under the same terms.
void Match::StartAfresh() {
    ++run_;
    tickZero_.reset();
    history_ = {};
    broadcastReliablyUpTo_ = 0;
    seats_ = {};
    formerSlots_.clear();
    checksums_ = {};
}

/// The clock waits for the first player, and so do the spectators who came before.
void Match::StartClock() {
    tickZero_ = now_;
    for (const auto& [actor, participant] : participants_) {
        if (participant.Spectates && participant.Progress == Stage::Playing) {
            participant.Connection->Send(Seated{.FirstTick = NextTick(), .TickZero = now_});
        }
    }
}

/// The actor's former slot if that is free, else the one that has been empty longest.
uint8_t Match::ChooseSlot(Actor actor) const {
    const auto former = formerSlots_.find(actor);
    if (former != formerSlots_.end() && former->second && !seats_[*former->second].IsTaken()) return *former->second;
    const auto seats = std::span(seats_).first(terms_->SlotCount);
    const auto best = std::ranges::min_element(
        seats, {}, [](const Seat& seat) { return std::pair(seat.IsTaken(), seat.RestedAt()); });
    return static_cast<uint8_t>(best - seats.begin());
}

void Match::Expel(const Participant& participant, std::string reason) {
    participant.Connection->Send(Expelled{std::move(reason)});
    Remove(participant.Id);
}

void Match::CloseTick() {
    ClosedTick tick;
    for (int slot = 0; slot < terms_->SlotCount; ++slot) tick[slot] = seats_[slot].Close(NextTick());
    Bytes packed;
    AppendTick(packed, tick, *terms_);
    history_.Append(std::move(packed));

    if (history_.Latest() % kBroadcastInterval == 0) BroadcastTicks();
}

void Match::BroadcastTicks() {
    const Tick latest = history_.Latest();
    Ticks& ticks = std::get<Ticks>(std::get<MatchNotice>(broadcast_));
    ticks.Run = run_;
    ticks.FirstTick = std::max(latest - kBroadcastWindow, broadcastReliablyUpTo_) + 1;
    ticks.Packed.clear();
    for (Tick tick = ticks.FirstTick; tick <= latest; ++tick) Append(ticks.Packed, history_.At(tick));

    // Join data does not fit one datagram.
    const auto delivery = ticks.Packed.size() > kMaxUnreliableBytes ? Delivery::Reliable : Delivery::Unreliable;
    if (delivery == Delivery::Reliable) broadcastReliablyUpTo_ = latest;
    encodedBroadcast_.clear();
    AppendEncoding(encodedBroadcast_, broadcast_);
    for (const auto& [actor, participant] : participants_) {
        if (participant.Progress != Stage::NeedsFrame) {
            participant.Connection->SendEncoded(encodedBroadcast_, delivery);
        }
    }
    // Only the small buffers of unreliable ticks are worth keeping in every match.
    if (delivery == Delivery::Reliable) {
        ticks.Packed = {};
        encodedBroadcast_ = {};
    }
}

void Match::SendTicksReliably(Participant& receiver, Tick first, Tick last) {
    for (Tick tick = first; tick <= last;) {
        Ticks batch{.Run = run_, .FirstTick = tick};
        while (tick <= last && batch.Packed.size() < kReliableBatchBytes) Append(batch.Packed, history_.At(tick++));
        receiver.Connection->Send(std::move(batch));
    }
    receiver.SentReliablyUpTo = last;
}

}  // namespace zovu::relay
