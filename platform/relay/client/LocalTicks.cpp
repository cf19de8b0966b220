#include "platform/relay/client/LocalTicks.h"

#include <algorithm>
#include <utility>

#include "platform/relay/client/RealtimeClient.h"
#include "platform/relay/protocol/ClosedTick.h"

namespace zovu::relay {
namespace {

/// After this many ticks a repeated payload would be late anyway, and the reliable one is left to arrive.
constexpr Tick kRepeatTicks = 2;
constexpr size_t kMaxRepeatedBytes = 128;

/// Each input goes in at least this many datagrams, however soon the relay says that it has it.
constexpr Tick kMinInputCopies = 2;

}  // namespace

void LocalTicks::ForgetUpTo(Tick verified) {
    const auto forgotten = std::min<ptrdiff_t>(verified - verified_, std::ssize(ticks_));
    // The relay closed these before they were sent. Their payloads still go, and land on a later tick.
    for (Tick tick = sent_ + 1; tick <= verified_ + forgotten; ++tick) {
        unsent_.emplace_back(tick, std::move(ticks_[tick - verified_ - 1]));
    }
    ticks_.erase(ticks_.begin(), ticks_.begin() + forgotten);
    verified_ = verified;
    sent_ = std::max(sent_, verified);
}

void LocalTicks::SendNew(RealtimeClient& client) {
    if (Latest() - sent_ < kTicksPerSend && unsent_.empty()) return;

    SendInputs(client);
    RepeatPayloads(client);
    for (const auto& [tick, local] : std::exchange(unsent_, {})) SendPayload(client, tick, local);
    for (; sent_ < Latest(); ++sent_) SendPayload(client, sent_ + 1, ticks_[sent_ - verified_]);
    client.Flush();
}

void LocalTicks::SendInputs(RealtimeClient& client) const {
    constexpr auto kMaxInputs = static_cast<Tick>(kMaxInputsPerMessage);
    static_assert(sizeof(lockstep::PackedInput) <= kMaxInputBytes && kMinInputCopies * kTicksPerSend <= kMaxInputs);
    // Those that the relay may not have yet, which is fewer than those not verified by the round trip of a tick.
    const Tick unacknowledged = Latest() - std::max(verified_, client.InputsAcknowledged());
    const Tick count = std::clamp(unacknowledged, kMinInputCopies * kTicksPerSend, kMaxInputs);
    const auto recent = Pending().last(std::min(ticks_.size(), static_cast<size_t>(count)));
    std::array<InputBytes, kMaxInputsPerMessage> inputs{};
    for (size_t index = 0; index < recent.size(); ++index) {
        for (size_t byte = 0; byte < sizeof(lockstep::PackedInput); ++byte) {
            inputs[index][byte] = static_cast<uint8_t>(recent[index].Input >> (8 * byte));
        }
    }
    message::Inputs message{.FirstTick = Latest() + 1 - static_cast<Tick>(recent.size())};
    PackInputs(message.Packed, std::span(inputs).first(recent.size()), sizeof(lockstep::PackedInput));
    client.SendToMatch(std::move(message), Delivery::Unreliable);
}

void LocalTicks::RepeatPayloads(RealtimeClient& client) {
    while (!repeats_.empty() && repeats_.front().EarliestTick + kRepeatTicks <= sent_) repeats_.pop_front();
    for (const message::Submit& submit : repeats_) client.SendToMatch(submit, Delivery::Unreliable);
}

void LocalTicks::SendPayload(RealtimeClient& client, Tick tick, const lockstep::PlayerTick& local) {
    static_assert(std::max(lockstep::kMaxCommandBytes, lockstep::kMaxPlayerDataBytes) <= kMaxPayloadBytes);
    const bool isJoinData = !local.PlayerData.empty();
    const Bytes& data = isJoinData ? local.PlayerData : local.Command;
    if (data.empty()) return;

    const message::Submit submit{nextSequence_++, tick, {isJoinData, data}};
    client.SendToMatch(submit);
    if (data.size() <= kMaxRepeatedBytes) repeats_.push_back(submit);
}

}  // namespace zovu::relay
