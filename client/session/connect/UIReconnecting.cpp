/*
 * Sends a rejoin or a join once the relay is reached, and lets the answer choose the next step. A
 * missing place turns the rejoin into a plain join, a place still marked active is tried again
 * after a delay, and other refusals end in a dialog. The loss of the connection ends the whole
 * attempt and clears the stored record.
 */
#include "client/session/connect/UIReconnecting.h"

#include "client/session/connect/UIMain.h"
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "client/session/connect/link/ReconnectInformation.h"
#include "client/session/connect/room/UIRoom.h"
#include "platform/engine/async/Wait.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr int kMaxRejoinIterations = 10;
constexpr float kRejoinDelaySeconds = 1;

}  // namespace

void UIReconnecting::OnConnectedToMaster() {
    JoinOrRejoin(RealtimeServerSettings::Instance().CanRejoin());
}

void UIReconnecting::JoinOrRejoin(bool rejoin) {
    const std::string room = ReconnectInformation::Instance().Room;
    const char* operation = rejoin ? "rejoin" : "join";
    Log::Info("[UIReconnecting] Trying to {} room '{}'", operation, room);
    if (rejoin ? Client().RejoinRoom(room) : Client().JoinRoom(room)) return;
    Log::Error("[UIReconnecting] Failed to send {} room operation", operation);
    // No answer follows an operation that was not sent, so the attempt is ended here and the
    // screen is left through OnDisconnected.
    Client().Disconnect();
}

void UIReconnecting::OnJoinedRoom() {
    if (!Client().InRoom()) return;
    Log::Info("[UIReconnecting] Joined or rejoined room '{}' successfully as actor '{}'", Client().CurrentRoom()->Name,
              Client().LocalPlayer().ActorNumber);
    auto& room = Sibling<UIRoom>();
    // Set before the room screen is shown, so that it already holds when that screen starts.
    room.IsRejoining = true;
    room.ShowScreen();
}

void UIReconnecting::OnJoinRoomFailed(relay::RefusalCode code, std::string_view message) {
    if (code == relay::RefusalCode::NoInactivePlayer) return JoinOrRejoin(false);
    // The counter goes up before it is compared: refusals 1 to 10 each lead to another try, and
    // the eleventh falls through to the dialog. Other codes leave it alone.
    if (code == relay::RefusalCode::PlayerStillActive && ++rejoinIterations_ <= kMaxRejoinIterations) {
        Log::Info("[UIReconnecting] Rejoining failed, player is still marked active in the room. Trying again ({}/{})",
                  rejoinIterations_, kMaxRejoinIterations);
        RejoinLater();
        return;
    }
    Log::Error("[UIReconnecting] Joining or rejoining room failed with error '{}': {}", static_cast<int>(code),
               message);
    Fail(Term("Connect.JoiningFailed"), Term::Literal(QString::fromUtf8(message.data(), std::ssize(message))));
}

Routine UIReconnecting::RejoinLater() {
    co_await Wait::RealSeconds(kRejoinDelaySeconds);
    OnConnectedToMaster();
}

void UIReconnecting::OnDisconnected(relay::DisconnectCause cause) {
    // A RejoinLater that is still waiting would otherwise wake up and send a join over the lost
    // connection.
    StopRoutines();
    // Only the hub lets go here. This screen keeps its own share of the client until it is hidden,
    // so ReturnAfter can still unregister from it.
    Sibling<UIMain>().SetClient(nullptr);
    ReconnectInformation::Reset();
    ReturnAfter(cause, Term("Connect.ReconnectingFailed"));
}

}  // namespace zovu::client

#include "moc_UIReconnecting.cpp"
