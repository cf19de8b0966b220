#include "platform/relay/client/LocalTicks.h"

#include <algorithm>

#include "platform/relay/client/RealtimeClient.h"

namespace zovu::relay {
namespace {

/// After this many ticks a repeated payload would be late anyway, and the reliable one is left to arrive.
constexpr Tick kRepeatTicks = 2;
constexpr size_t kMaxRepeatedBytes = 128;

}  // namespace

void LocalTicks::ForgetUpTo(Tick verified) {
    ticks_.erase(ticks_.begin(), ticks_.begin() + std::min<ptrdiff_t>(verified - verified_, std::ssize(ticks_)));
    verified_ = verified;
    sent_ = std::max(sent_, verified);
}

void LocalTicks::SendNew(RealtimeClient& client) {
    if (sent_ == Latest()) return;

    SendInputs(client);
    RepeatPayloads(client);
    while (sent_ < Latest()) SendPayload(client, ++sent_);
    client.Flush();
}

void LocalTicks::SendInputs(RealtimeClient& client) const {
    const auto recent = Pending().last(std::min(ticks_.size(), kMaxInputsPerMessage));
    message::Inputs inputs{.FirstTick = Latest() + 1 - static_cast<Tick>(recent.size())};
    lockstep::ByteWriter writer(inputs.Packed);
    for (const lockstep::PlayerTick& tick : recent) writer.Write(tick.Input);
    client.SendToMatch(std::move(inputs), Delivery::Unreliable);
}

void LocalTicks::RepeatPayloads(RealtimeClient& client) {
    while (!repeats_.empty() && repeats_.front().EarliestTick + kRepeatTicks <= sent_) repeats_.pop_front();
    for (const message::Submit& submit : repeats_) client.SendToMatch(submit, Delivery::Unreliable);
}

void LocalTicks::SendPayload(RealtimeClient& client, Tick tick) {
    static_assert(std::max(lockstep::kMaxCommandBytes, lockstep::kMaxPlayerDataBytes) <= kMaxPayloadBytes);
    const lockstep::PlayerTick& local = ticks_[tick - verified_ - 1];
    const bool isJoinData = !local.PlayerData.empty();
    const Bytes& data = isJoinData ? local.PlayerData : local.Command;
    if (data.empty()) return;

    const message::Submit submit{nextSequence_++, tick, {isJoinData, data}};
    client.SendToMatch(submit);
    if (data.size() <= kMaxRepeatedBytes) repeats_.push_back(submit);
}

}  // namespace zovu::relay
