#pragma once

#include "platform/relay/protocol/Codes.h"
#include "platform/relay/protocol/MatchMessages.h"
#include "platform/relay/protocol/RoomMessages.h"

namespace zovu::relay {

struct Region {
    std::string Code;
    std::string Host;  ///< Empty when the relay that lists the region serves it too.
    uint16_t Port = 0;
};

namespace message {

/// Opens every connection. Its bytes and those of `Goodbye` stay the same in all versions of the protocol.
struct Greeting {
    uint32_t ProtocolVersion = kProtocolVersion;
};

/// Answered by `RegionList`.
struct ListRegions {};

/// Answered by `Welcome`.
struct Login {
    std::string AppId;
    std::string AppVersion;
    std::string RegionCode;  ///< Empty takes the relay's first.
    std::string UserId;      ///< Empty lets the relay make one.
    std::string Nickname;
    Properties PlayerProperties;
};

struct Ping {
    Time SentAt{};
};

/// The player goes for good, and needs no place kept.
struct Quit {};

struct CreateRoom {
    EnterRoomParams Params;
};

struct JoinRoom {
    std::string RoomName;
};

struct RejoinRoom {
    std::string RoomName;
    std::string Token;
};

struct JoinRandomRoom {
    Properties Filter;
    std::optional<EnterRoomParams> OrCreate;
};

struct LeaveRoom {};

struct Goodbye {
    DisconnectCause Cause = DisconnectCause::None;
    std::string Reason;
};

struct RegionList {
    std::vector<Region> Regions;
};

struct Welcome {
    std::string UserId;
};

struct Pong {
    Time SentAt{};        ///< On the client's clock.
    Time ArrivedAt{};     ///< On the relay's clock.
    Tick InputsUpTo = 0;  ///< The relay has had or no longer needs every input of the client's seat up to here.
};

struct RoomEntered {
    RoomInfo Room;
    Actor LocalActor = 0;
    std::string RejoinToken;
    bool WasCreated = false;
};

struct EntryRefused {
    RefusalCode Code = RefusalCode::RoomNotFound;
};

struct RoomLeft {};

}  // namespace message

/// Answered by `RoomEntered` or `EntryRefused`.
using EntryRequest = std::variant<message::CreateRoom, message::JoinRoom, message::RejoinRoom, message::JoinRandomRoom>;

using ClientMessage = std::variant<message::Greeting, message::ListRegions, message::Login, message::Ping,
                                   message::Quit, EntryRequest, message::LeaveRoom, RoomRequest, MatchRequest>;

using ServerMessage =
    std::variant<message::Goodbye, message::RegionList, message::Welcome, message::Pong, message::RoomEntered,
                 message::EntryRefused, message::RoomLeft, RoomNotice, MatchNotice>;

Bytes Encode(const ClientMessage& message);
Bytes Encode(const ServerMessage& message);

/// Puts the encoding after what `bytes` holds, for a sender that keeps its buffer from message to message.
void AppendEncoding(Bytes& bytes, const ServerMessage& message);

/// These throw `ProtocolError` unless the bytes are exactly one message.
ClientMessage DecodeClientMessage(ByteView bytes);
ServerMessage DecodeServerMessage(ByteView bytes);

/// Whether the sizes and counts are ones that a relay takes. The client checks before it sends, the relay again.
bool IsWithinLimits(const ClientMessage& message);

}  // namespace zovu::relay
