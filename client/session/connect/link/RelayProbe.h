#pragma once

#include "platform/engine/async/Task.h"
#include "platform/relay/client/AppSettings.h"
#include "platform/relay/protocol/Codes.h"

namespace zovu::client {

struct RelayProbe {
    bool Succeeded() const { return Failure == relay::DisconnectCause::None; }

    relay::DisconnectCause Failure = relay::DisconnectCause::None;
    int Milliseconds = 0;
};

/// Logs in with a client of its own, leaves again, and tells how that went.
engine::Task<RelayProbe> ProbeRelay(const QObject* owner, relay::AppSettings settings, float limitSeconds);

}  // namespace zovu::client
