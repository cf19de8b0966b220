/*
 * Takes a client from connecting to being in a room. Reaching the master server starts random
 * matchmaking for the selected map, and joining a room shows UIRoom. If the first attempt was
 * refused, FallBack runs further attempts as a task kept in fallback_, and the connection
 * callbacks check that task to tell its attempts from an ordinary connection. Refusals become a
 * Term with code and message and end in Fail.
 */
#include "client/session/connect/UIConnecting.h"

#include "client/session/connect/UIConnect.h"
#include "client/session/connect/UIDialog.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/link/RealtimeConnectionHelper.h"
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "client/session/connect/link/RoomProtocol.h"
#include "client/session/connect/room/UIRoom.h"
#include "client/views/levels/LevelSelection.h"
#include "platform/lockstep/frame/PlayerSlot.h"

namespace zovu::client {

using namespace engine;

namespace {

relay::Properties SelectedMapFilter() {
    return {{kMapGuidProperty, static_cast<std::int64_t>(LevelSelection::Instance().SelectedGuid())}};
}

// The map guid is both a custom property and a lobby property, under the same key that
// SelectedMapFilter uses for joining. A level must be selected, since its mapping is read here.
relay::EnterRoomParams NewRoom() {
    const RealtimeServerSettings& server = RealtimeServerSettings::Instance();
    const bool hides = LevelSelection::Instance().SelectedMapping->Level.HideSessionAfterStart;
    return {.Access = {.MaxPlayers = lockstep::kMaxPlayers},
            .PlayerTtl = std::chrono::seconds(server.PlayerTtlInSeconds),
            .EmptyRoomTtl = std::chrono::seconds(server.EmptyRoomTtlInSeconds),
            .CustomProperties = relay::Merged(SelectedMapFilter(), {{kHideRoomProperty, hides}}),
            .LobbyProperties = {kMapGuidProperty}};
}

Term Refusal(const char* key, relay::RefusalCode code, std::string_view message) {
    // The length is passed along because a string_view need not end in a null character.
    return Term(key)
        .With("CODE", static_cast<std::int64_t>(code))
        .With("MESSAGE", QString::fromUtf8(message.data(), std::ssize(message)));
}

}  // namespace

void UIConnecting::FallBack(const relay::AppSettings& settings, const std::string& nickname) {
    fallback_ = RunFallback(settings, nickname);
}

// The parameters are taken by value because the coroutine goes on after FallBack has returned,
// when references to the caller's settings could be dangling.
Task<> UIConnecting::RunFallback(relay::AppSettings settings, std::string nickname) {
    if (co_await RealtimeConnectionHelper::ConnectWithFallback(this, UIMain::Client(), settings, nickname)) co_return;
    Log::Error("[UIConnecting] All connection attempts failed");
    UIDialog::Show(Term("Connect.Failed"), Term("Connect.Unreachable"));
    OnDisconnectClicked();
}

void UIConnecting::OnDisconnectClicked() {
    // Between two attempts of the fallback there is no connection whose end would be reported.
    UIMain::Disconnect();
    Sibling<UIConnect>().ShowScreen();
}

void UIConnecting::OnConnectedToMaster() {
    if (fallback_.IsRunning()) {
        // Stopped before matchmaking, so that the task cannot go on to further attempts or to its
        // failure dialog.
        fallback_.Stop();
        Log::Info("[UIConnecting] Successfully connected using fallback strategy");
    }
    if (Client().CloudRegion().empty()) {
        Log::Info("[UIConnecting] Connected to master server '{}'", Client().MasterServerAddress());
    } else {
        Log::Info("[UIConnecting] Connected to master server in region '{}'", Client().CloudRegion());
    }
    Log::Info("[UIConnecting] UserId: {}", Client().UserId());

    Log::Info("[UIConnecting] Starting random matchmaking");
    // A true result means only that the request was sent; its outcome arrives in the callbacks
    // below. Otherwise the client disconnects, as it has nothing to wait for.
    if (Client().JoinRandomOrCreateRoom(SelectedMapFilter(), NewRoom())) return;
    Client().Disconnect();
    Log::Error("[UIConnecting] Failed to send join random operation");
}

void UIConnecting::OnJoinedRoom() {
    if (!Client().InRoom()) return;
    Log::Info("[UIConnecting] Entered room '{}' as actor '{}'", Client().CurrentRoom()->Name,
              Client().LocalPlayer().ActorNumber);
    Sibling<UIRoom>().ShowScreen();
}

void UIConnecting::OnJoinRandomFailed(relay::RefusalCode code, std::string_view message) {
    // Finding no room is no error: the player opens one for the same map. Other refusals end the
    // attempt.
    if (code != relay::RefusalCode::NoMatchingRoom) return Fail(Refusal("Connect.JoinRandomFailed", code, message));
    if (!Client().CreateRoom(NewRoom())) Fail(Term("Connect.CreateNotSent"));
}

void UIConnecting::OnCreateRoomFailed(relay::RefusalCode code, std::string_view message) {
    Fail(Refusal("Connect.CreateFailed", code, message));
}

void UIConnecting::OnJoinRoomFailed(relay::RefusalCode code, std::string_view message) {
    Fail(Refusal("Connect.JoinFailed", code, message));
}

void UIConnecting::OnLeftRoom() {
    Fail(Term("Connect.LeftRoom"));
}

void UIConnecting::OnDisconnected(relay::DisconnectCause cause) {
    // The fallback expects its attempts to fail, and reports only the last.
    if (fallback_.IsRunning() && cause != relay::DisconnectCause::ClientRequest) return;
    ReturnAfter(cause, Term("Connect.Failed"));
}

}  // namespace zovu::client

#include "moc_UIConnecting.cpp"
