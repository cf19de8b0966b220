#pragma once

#include <QString>
#include <chrono>

#include "platform/engine/storage/Record.h"

namespace zovu::relay {
class RealtimeClient;
}

namespace zovu::client {

/// The way back into the last match. It is kept on the device, so that it outlives a crash.
struct ReconnectInformation {
    /// Empty where nothing, or nothing readable, is stored.
    static ReconnectInformation Instance();
    /// Remembers the room that the client is in.
    static void Refresh(const relay::RealtimeClient& client, std::chrono::seconds lifetime);
    static void Reset();

    /// The secret that proves the player's place. It lies beside the record, so that the record may be logged.
    static std::string RejoinToken();

    bool IsValid() const;
    QString ToString() const;

    std::string Room;
    std::string Region;
    std::string AppVersion;
    std::string UserId;
    std::int64_t TimeoutInTicks = 0;  // on the device's local clock
    ZOVU_RECORD(ReconnectInformation, Room, Region, AppVersion, UserId, TimeoutInTicks)
};

}  // namespace zovu::client
