/*
 * Keeps the way back to a room in the device's preferences, as a JSON record and a separate rejoin
 * token. Refresh fills both from a client, Reset overwrites both with nothing, and each read goes
 * to the preferences again, so a copy obtained earlier does not follow later changes.
 */
#include "client/session/connect/link/ReconnectInformation.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/storage/Ticks.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kRecordKey = "Sim.Demo.ReconnectInformation";
constexpr const char* kTokenKey = "Sim.Demo.RejoinToken";

// Record and token are written together, so that a token is not left beside the record of another
// room. Saving at once is what lets them outlive a crash.
void Store(const QString& record, const std::string& token) {
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(kRecordKey, record);
    // Hex carries raw bytes through a text preference unharmed: the bytes 0A FF are stored as
    // "0aff", and RejoinToken turns them back.
    preferences.SetString(kTokenKey, QByteArray::fromStdString(token).toHex());
    preferences.Save();
}

}  // namespace

ReconnectInformation ReconnectInformation::Instance() {
    return TryFromJson<ReconnectInformation>(App().Get<Preferences>().GetString(kRecordKey))
        .value_or(ReconnectInformation());
}

// The client must be in a room, since CurrentRoom() is dereferenced unchecked. With a lifetime of
// 60 seconds the timeout lies 60 * kTicksPerSecond ticks from now.
void ReconnectInformation::Refresh(const relay::RealtimeClient& client, std::chrono::seconds lifetime) {
    const ReconnectInformation record{.Room = client.CurrentRoom()->Name,
                                      .Region = client.CloudRegion(),
                                      .AppVersion = client.AppVersion(),
                                      .UserId = client.UserId(),
                                      .TimeoutInTicks = DeviceLocalTicks() + lifetime.count() * kTicksPerSecond};
    Store(ToJson(record), client.RejoinToken());
}

void ReconnectInformation::Reset() {
    Store({}, {});
}

std::string ReconnectInformation::RejoinToken() {
    return QByteArray::fromHex(App().Get<Preferences>().GetString(kTokenKey).toLatin1()).toStdString();
}

bool ReconnectInformation::IsValid() const {
    // The default record has a timeout of 0, which is long past, so it does not count as valid.
    return TimeoutInTicks >= DeviceLocalTicks();
}

QString ReconnectInformation::ToString() const {
    return QString::fromStdString(fmt::format("Room '{}' Region '{}' Timeout {}' AppVersion '{}' UserId '{}'", Room,
                                              Region, FormatTicks(TimeoutInTicks), AppVersion, UserId));
}

}  // namespace zovu::client
