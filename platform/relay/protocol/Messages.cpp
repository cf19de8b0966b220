/*
 * Turns client and server messages into bytes and back, and judges whether a client message keeps
 * to the size limits. Encoding writes the variant's index before the message, so the order of the
 * alternatives is part of the format, and bytes can only be read by the decoder for their
 * direction. Decoding proves only that the bytes form one message; `IsWithinLimits` is a separate
 * step, in which `LimitCheck` descends through nested variants to the concrete message.
 */
#include "platform/relay/protocol/Messages.h"

#include <algorithm>

#include "platform/relay/protocol/Wire.h"

namespace zovu::relay {
namespace {

using namespace message;

// Takes the whole variant, not the alternative in it, since the index must go out too. A
// `Greeting` of version 3 becomes the bytes 0 and 3.
template <typename Message>
Bytes EncodeWhole(const Message& message) {
    constexpr size_t kTypicalSize = 128;
    Bytes bytes;
    bytes.reserve(kTypicalSize);
    WireWriter(bytes).Write(message);
    return bytes;
}

template <typename Message>
Message DecodeWhole(ByteView bytes) {
    WireReader reader(bytes);
    auto message = reader.Read<Message>();
    // The reader stops once the message is complete, so leftover bytes would otherwise go
    // unnoticed.
    if (!reader.IsAtEnd()) throw ProtocolError("bytes after the end of a message");
    return message;
}

struct LimitCheck {
    // An empty name passes, as some fields use it to leave the choice to the relay.
    static bool IsName(const std::string& text) { return text.size() <= kMaxNameBytes; }
    static bool IsPlayerCount(int count) { return count >= 1 && count <= kMaxRoomPlayers; }
    static bool IsTimeToLive(Time time) { return time >= Time::zero() && time <= kMaxTimeToLive; }

    // `EntryRequest`, `RoomRequest` and `MatchRequest` are variants within `ClientMessage`, so the
    // visitor calls itself once more for them.
    template <typename... Alternatives>
    bool operator()(const std::variant<Alternatives...>& message) const {
        return std::visit(*this, message);
    }

    template <typename Message>
    bool operator()(const Message&) const {
        // This overload catches messages without one of their own. A new message that holds a
        // string, map or vector fails to compile here until it gets a check.
        static_assert(std::is_trivially_copyable_v<Message>, "a message that can grow needs a check of its own");
        return true;
    }

    bool operator()(const EnterRoomParams& params) const {
        return IsName(params.RoomName) && IsPlayerCount(params.Access.MaxPlayers) && IsTimeToLive(params.PlayerTtl) &&
               IsTimeToLive(params.EmptyRoomTtl) && IsWithinLimits(params.CustomProperties) &&
               params.LobbyProperties.size() <= kMaxProperties && std::ranges::all_of(params.LobbyProperties, IsName);
    }

    bool operator()(const Login& login) const {
        return IsName(login.AppId) && IsName(login.AppVersion) && IsName(login.RegionCode) && IsName(login.UserId) &&
               IsName(login.Nickname) && IsWithinLimits(login.PlayerProperties);
    }

    bool operator()(const JoinRandomRoom& join) const {
        return IsWithinLimits(join.Filter) && (!join.OrCreate || (*this)(*join.OrCreate));
    }

    // `Match::Enter` keeps the first peer's terms for later peers too. They bound the slots walked
    // for every closed tick and give the input size handed to `UnpackInputs`.
    bool operator()(const EnterMatch& enter) const {
        const MatchTerms& terms = enter.Terms;
        return terms.RuntimeConfig.size() <= kMaxPayloadBytes && terms.SlotCount >= 1 && terms.SlotCount <= kMaxSlots &&
               terms.InputSize >= 1 && terms.InputSize <= kMaxInputBytes;
    }

    bool operator()(const CreateRoom& create) const { return (*this)(create.Params); }
    bool operator()(const JoinRoom& join) const { return IsName(join.RoomName); }
    bool operator()(const RejoinRoom& rejoin) const { return IsName(rejoin.RoomName) && IsName(rejoin.Token); }
    bool operator()(const RaiseEvent& event) const { return IsWithinLimits(event.Content); }
    bool operator()(const SetPlayerProperties& set) const { return IsWithinLimits(set.Changes); }
    bool operator()(const SetRoomProperties& set) const { return IsWithinLimits(set.Changes); }
    // An absent count leaves the limit alone and passes as 1, while a given 0 or 17 fails.
    bool operator()(const SetRoomAccess& set) const { return IsPlayerCount(set.MaxPlayers.value_or(1)); }
    bool operator()(const Inputs& inputs) const {
        // This comes to 1 + 8 * 8 = 65 bytes.
        return inputs.Packed.size() <= 1 + kMaxInputsPerMessage * kMaxInputBytes;
    }
    bool operator()(const Submit& submit) const { return submit.Content.Data.size() <= kMaxPayloadBytes; }
    bool operator()(const FrameUpload& upload) const { return upload.Frame.size() <= kMaxFrameBytes; }
};

}  // namespace

Bytes Encode(const ClientMessage& message) {
    return EncodeWhole(message);
}

Bytes Encode(const ServerMessage& message) {
    return EncodeWhole(message);
}

// Nothing is cleared here. `Match::BroadcastTicks` empties its buffer first and so reuses the
// memory.
void AppendEncoding(Bytes& bytes, const ServerMessage& message) {
    WireWriter(bytes).Write(message);
}

ClientMessage DecodeClientMessage(ByteView bytes) {
    return DecodeWhole<ClientMessage>(bytes);
}

ServerMessage DecodeServerMessage(ByteView bytes) {
    return DecodeWhole<ServerMessage>(bytes);
}

bool IsWithinLimits(const ClientMessage& message) {
    return LimitCheck()(message);
}

}  // namespace zovu::relay
