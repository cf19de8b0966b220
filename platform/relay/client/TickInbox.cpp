/*
 * Unpacks messages of closed ticks, keeps each tick not yet taken in a map by number, and reports
 * skipped ticks so that they can be requested.
 */
#include "platform/relay/client/TickInbox.h"

#include "platform/relay/protocol/ClosedTick.h"

namespace zovu::relay {
namespace {

// Moves the payloads out of `closed`, which is spent afterwards.
lockstep::TickInput ToTickInput(ClosedTick& closed) {
    static_assert(lockstep::kMaxPlayers <= kMaxSlots);
    lockstep::TickInput input;
    for (int slot = 0; slot < lockstep::kMaxPlayers; ++slot) {
        lockstep::PlayerTick& player = input.Players[slot];
        player.IsPresent = closed[slot].IsPresent;
        player.Input = lockstep::ByteReader(closed[slot].Input).Read<lockstep::PackedInput>();
        if (auto& payload = closed[slot].Attachment) {
            (payload->IsJoinData ? player.PlayerData : player.Command) = std::move(payload->Data);
        }
    }
    return input;
}

}  // namespace

std::optional<message::ResendTicks> TickInbox::Add(const message::Ticks& ticks) {
    if (ticks.Run != run_) return std::nullopt;
    if (!IsTick(ticks.FirstTick)) throw ProtocolError("tick out of range");

    std::optional<message::ResendTicks> gap;
    // With `accountedFor_` at 10 and a message that starts at 14, the gap is 11 to 13.
    if (ticks.FirstTick > accountedFor_ + 1) gap = {accountedFor_ + 1, ticks.FirstTick - 1};

    Tick tick = ticks.FirstTick;
    for (ClosedTick& closed : UnpackTicks(ticks.Packed, terms_)) {
        if (tick >= next_ && !waiting_.contains(tick)) waiting_.emplace(tick, ToTickInput(closed));
        ++tick;
    }
    // Moves past the gap too, so it is reported once; `max` keeps a late repeat from lowering it.
    accountedFor_ = std::max(accountedFor_, tick - 1);
    return gap;
}

}  // namespace zovu::relay
