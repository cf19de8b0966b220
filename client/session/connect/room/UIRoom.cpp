/*
 * Runs the waiting room from the screen's opening to the handover to a match. The master's
 * countdown and the start button both raise a start event, which reaches the master too, so every
 * peer enters StartGame through OnEvent. The master then marks the room as started, and a peer
 * that missed the event starts from that mark, either in OnShowScreen or in
 * OnRoomPropertiesUpdate. The room's properties are the shared truth about map, hiding and start;
 * UpdateUI copies them to the view. levels_ has to be filled before RoomLevel can find the room's
 * map.
 */
#include "client/session/connect/room/UIRoom.h"

#include "client/session/SimSession.h"
#include "client/session/connect/UIConnect.h"
#include "client/session/connect/UIDialog.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/link/RealtimeNetwork.h"
#include "client/session/connect/link/ReconnectInformation.h"
#include "client/session/connect/link/RoomProtocol.h"
#include "client/session/connect/room/UIGame.h"
#include "client/session/join/CustomCallbacks.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/windows/UILoadingTutorial.h"
#include "client/views/levels/LevelSelection.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/lockstep/frame/RuntimeConfig.h"
#include "platform/relay/client/OnlineTickSource.h"

namespace zovu::client {

using namespace engine;
using relay::ClientState;
using relay::FindProperty;

namespace {

// Key under which the master's last chosen map guid is stored as decimal text.
constexpr const char* kLastMapKey = "Sim.Demo.UIRoom.LastMapSelected";
// The countdown is cut short at exactly this many players, not at this many or more.
constexpr int kPlayersForEarlyStart = 4;
constexpr std::chrono::minutes kReconnectLifetime(1);

// A missing flag counts as false, so callers need not tell an unset property from one that was
// turned off.
bool IsSet(const relay::Properties& properties, const char* key) {
    const bool* flag = FindProperty<bool>(properties, key);
    return flag && *flag;
}

// In a state that isn't listed here, OnFocusLost leaves the connection alone.
bool IsInRoomOrOnTheWay(ClientState state) {
    return state == ClientState::ConnectingToNameServer || state == ClientState::ConnectingToMasterServer ||
           state == ClientState::Authenticating || state == ClientState::ConnectingToGameServer ||
           state == ClientState::Joined;
}

// Passes on how many frames the error names, not the frames themselves.
void ReportChecksumError(const relay::ChecksumError& error) {
    CustomCallbacks::OnChecksumError(error.Message, static_cast<int>(error.Frames.size()));
}

}  // namespace

void UIRoom::OnCreate() {
    // Connected for the life of this object, so a timeout is still reported after the screen has
    // been hidden, when the room callbacks have ended.
    connect(&Sibling<UIMain>(), &UIMain::OnConnectionEnded, this, &UIRoom::OnConnectionEnded);
    connect(&App(), &Application::FocusChanged, this, [this](bool focused) {
        if (!focused) OnFocusLost();
    });
    connect(&App(), &Application::PauseChanged, this, [this](bool paused) {
        if (paused) OnFocusLost();
    });
    SetShown(false);
}

// The levels are loaded before HasStarted is acted on, because StartGame looks up the room's map
// in them. A room already in its match skips the map list and the countdown.
void UIRoom::OnShowScreen() {
    SetIsAuto(IsSet(Client().LocalPlayer().CustomProperties, kIsAutoProperty));
    AnalyticsManager::ReportEvent(IsAuto() ? "timer_10" : "timer_60");
    levels_ = LevelSelection::Instance().GetLevelAssetMappings();
    // What remains fixes the map indices: MapOptions is built in this order, and MapIndex and
    // OnMapSelectionChanged count in it.
    std::erase_if(levels_, [](const LevelAssetMapping& each) { return !each.Level.IsAvailableOnline; });

    if (HasStarted()) {
        Log::Info("[UIRoom] Game already running");
        return StartGame();
    }
    QVariantList maps;
    for (const LevelAssetMapping& each : levels_) maps.push_back(QVariant::fromValue(each.Level.LevelName));
    SetMapOptions(maps);
    // Has to precede CountDown, whose first tick subtracts from this value without waiting.
    SetCurrentTimer(settings_.StartTimer);
    UpdateUI();
    CountDown();
}

void UIRoom::OnHideScreen() {
    // The flag holds for one showing. StartGame hides the screen only after StartSimGame has read
    // it.
    IsRejoining = false;
    AnalyticsManager::ReportEvent("room_hide");
}

// Rebuilds the whole view from the client's current room, so callers needn't say what changed.
// Without a room there is nothing to show, and the connection is closed instead.
void UIRoom::UpdateUI() {
    const relay::RoomInfo* room = Client().CurrentRoom();
    if (!room) return Client().Disconnect();

    SetIsMaster(Client().IsMasterClient());
    SetRoomName(QString::fromStdString(room->Name));
    SetRegion(QString::fromStdString(Client().CloudRegion()).toUpper());
    SetHidesOnStart(IsSet(room->CustomProperties, kHideRoomProperty));
    SetPlayerCount(room->PlayerCount());
    SetMaxPlayers(room->Access.MaxPlayers);

    const LevelAssetMapping* level = RoomLevel();
    // RoomLevel points into levels_, so the distance from its first element is the index: the
    // third level gives 2. A room without a known map gives -1.
    SetMapIndex(level ? static_cast<int>(level - levels_.data()) : -1);
    SetMapTitle(level ? level->Level.LevelName : Term());
    SetMapImage(level ? level->Level.PreviewLevelImage : QString());

    std::vector<UIRoomPlayer> rows;
    for (const relay::PlayerInfo& player : room->Players) {
        // Inactive players remain in the room's list but get no row.
        if (player.IsInactive) continue;
        const bool isMaster = player.ActorNumber == room->Master;
        // A nickname is literal text and must not be looked up as a term key.
        const Term name = Term::Literal(QString::fromStdString(player.Nickname));
        rows.push_back({.Name = isMaster ? Term("Room.Master").With("NAME", name) : name, .IsMaster = isMaster});
    }
    Players().Assign(std::move(rows));
}

// Runs on every peer, not just the master. The others pass through TimerTick without effect each
// second, so one that becomes master later carries on from the last time it received.
Routine UIRoom::CountDown() {
    while (!TimerTick()) co_await Wait::RealSeconds(1);
}

// One second of the master's countdown. With a StartTimer of 1, the first tick goes from 1 to 0,
// sends 0 and calls the start at once; with 60, it sends 59 and goes on. A closed room doesn't
// count.
bool UIRoom::TimerTick() {
    if (!Client().IsMasterClient() || !Client().CurrentRoom()->Access.IsOpen) return false;

    SetCurrentTimer(CurrentTimer() - 1);
    Log::Info("[UIRoom] CurrentTimer: {}", CurrentTimer());
    // Goes to the others only, since the master has already set its own timer. A lost tick is
    // merely logged, because the next one carries the full value again.
    if (!Client().RaiseEvent(kTimerRoomEvent, CurrentTimer(), relay::Receivers::Others)) {
        Log::Error("[UIRoom] Failed to send tick");
    }

    const bool isOver = CurrentTimer() <= 0;
    if (!isOver && Client().CurrentRoom()->PlayerCount() != kPlayersForEarlyStart) return false;
    OnStartClicked();
    // If the time runs out just as the fourth player is there, the timer is what gets reported.
    AnalyticsManager::ReportEvent(isOver ? "timer_end" : "room_4_players");
    return true;
}

// Only asks for the start. The master's own session begins when this event comes back to it
// through OnEvent, the same way as for the others.
void UIRoom::OnStartClicked() {
    if (!Client().IsMasterClient() || !Client().CurrentRoom()->Access.IsOpen) return;
    const bool isSent = Client().RaiseEvent(kStartRoomEvent, {}, relay::Receivers::All);
    if (!isSent) Log::Error("[UIRoom] Failed to send start game event");
    AnalyticsManager::ReportEvent(isSent ? "start_game" : "start_game_error");
}

// The index counts from 0 and the limit from 1: index 3 allows 4 players, while the analytics
// event carries the 3.
void UIRoom::OnPlayerCountChanged(int index) {
    Client().SetMaxPlayers(index + 1);
    AnalyticsManager::ReportEvent(QString("player_count_changed_%1").arg(index));
}

// Only records the wish in the room; MarkStarted acts on it when the match starts.
void UIRoom::OnHideRoomOnStartChanged(bool hides) {
    if (Client().IsMasterClient()) Client().SetRoomProperties({{kHideRoomProperty, hides}});
}

void UIRoom::OnMapSelectionChanged(int index) {
    if (!Client().IsMasterClient()) return;
    // The property holds a signed 64-bit number. RoomLevel casts it back, so a guid above the
    // signed range, negative in the property, still matches. An index outside levels_ throws here.
    const auto guid = static_cast<std::int64_t>(levels_.at(index).MapInfo.Guid);
    Client().SetRoomProperties({{kMapGuidProperty, guid}});
    App().Get<Preferences>().SetString(kLastMapKey, QString::number(guid));
}

void UIRoom::OnEvent(const relay::RoomEvent& event) {
    const relay::RoomInfo* room = Client().CurrentRoom();
    // Only the current master may start the match or set the timer; events from anyone else are
    // dropped.
    if (!room || event.Sender != room->Master) return;

    if (event.Code == kStartRoomEvent) {
        StartGame();
    } else if (const auto* seconds = std::get_if<std::int32_t>(&event.Content);
               seconds && event.Code == kTimerRoomEvent) {
        // A StartTimer of 0 would make the master's first tick send -1, which the others show as
        // 0.
        SetCurrentTimer(std::max(*seconds, 0));
    }
}

void UIRoom::OnPlayerEnteredRoom(const relay::PlayerInfo& player) {
    if (const auto* skin = FindProperty<std::string>(player.CustomProperties, kSavedCharacterProperty)) {
        Log::Info("[UIRoom] Player {} joined with next skin data: {}", player.Nickname, *skin);
    } else {
        Log::Warning("[UIRoom] Player {} has no skin data", player.Nickname);
    }
    UpdateUI();
}

void UIRoom::OnPlayerPropertiesUpdate(const relay::PlayerInfo& player, const relay::Properties& changes) {
    if (const auto* skin = FindProperty<std::string>(changes, kSavedCharacterProperty)) {
        Log::Info("[UIRoom] Player {} changed skin data: {}", player.Nickname, *skin);
    }
}

void UIRoom::OnRoomPropertiesUpdate(const relay::Properties&) {
    // Whoever entered between the start event and this mark has missed the event.
    if (HasStarted()) return StartGame();
    UpdateUI();
}

void UIRoom::OnMasterClientSwitched(const relay::PlayerInfo& master) {
    Log::Info("[UIRoom] Master client switched to: {} (Actor Number: {}, User ID: {})", master.Nickname,
              master.ActorNumber, master.UserId);
    UpdateUI();
}

void UIRoom::OnDisconnected(relay::DisconnectCause cause) {
    AnalyticsManager::ReportEvent(QString::fromStdString(fmt::format("disconnected_{}", NameOf(cause))));
    ReturnAfter(cause, Term("Connect.Disconnected"));
}

void UIRoom::OnConnectionEnded(relay::DisconnectCause cause) {
    // Other causes get no dialog from this handler.
    if (cause != relay::DisconnectCause::ClientTimeout) return;
    UIDialog::Show(Term("Connect.Error"), Term("Connect.Timeout"), [this] { Sibling<UIConnect>().ShowScreen(); });
}

// Losing focus or being paused means leaving the room, but not a running online match. The client
// can be null here, before a connection exists.
void UIRoom::OnFocusLost() {
    const auto client = UIMain::Client();
    if (client && IsInRoomOrOnTheWay(client->State()) && !SimSession::Instance().IsOnline()) {
        Leave("disconnected_lost_focus");
    }
}

void UIRoom::Leave(const QString& analyticsEvent) {
    AnalyticsManager::ReportEvent(analyticsEvent);
    UIMain::Disconnect();
}

// InRoom is tested first, so the room's properties are read only when there is a room.
bool UIRoom::HasStarted() const {
    return Client().InRoom() && IsSet(Client().CurrentRoom()->CustomProperties, kStartedProperty);
}

// Null if the room names no map, or one that isn't among the online levels. The result points into
// levels_ and lasts until that list is refilled.
const LevelAssetMapping* UIRoom::RoomLevel() const {
    const auto* guid = FindProperty<std::int64_t>(Client().CurrentRoom()->CustomProperties, kMapGuidProperty);
    const auto level = std::ranges::find_if(levels_, [guid](const LevelAssetMapping& each) {
        return guid && each.MapInfo.Guid == static_cast<std::uint64_t>(*guid);
    });
    return level == levels_.end() ? nullptr : &*level;
}

// Does nothing for other peers, or in a room that bears the mark, so a master who rejoins doesn't
// set it twice.
void UIRoom::MarkStarted() {
    if (!Client().IsMasterClient() || HasStarted()) return;
    Client().SetRoomProperties({{kStartedProperty, true}});
    if (IsSet(Client().CurrentRoom()->CustomProperties, kHideRoomProperty)) Client().SetRoomVisible(false);
    // The others should not have to wait for this device to load the map.
    Client().Flush();
}

/// Hiding the screen ends its callbacks, so a session starts once however often the start is called.
void UIRoom::StartGame() {
    const LevelAssetMapping* mapping = RoomLevel();
    if (!mapping) return Fail(Term("Connect.NoMap"));

    // After a restart, or when the master chose another map, this is not the level that was selected here.
    LevelSelection::Instance().SelectedMapping = *mapping;
    // Comes before the session is built, so that late entrants can see the mark while this device
    // is still loading.
    MarkStarted();
    if (RealtimeNetwork::Instance().ServesThreads) Client().StartKeepAlive();
    // A failure to build the session is shown as an error, and neither the hiding nor the loading
    // screen below is reached.
    try {
        StartSimGame(mapping->MapInfo);
    } catch (const std::exception& error) {
        Log::Error("[UIRoom] Cannot start {}: {}", mapping->MapInfo.Scene, error.what());
        return Fail(Term::Literal(error.what()));
    }
    SetShown(false);

    auto& loading = Sibling<UILoadingTutorial>();
    loading.UpdateData({mapping->Level.LevelName, mapping->Level.GameMode, mapping->Level.LevelImage});
    loading.SetShown(true);
}

void UIRoom::StartSimGame(const MapInfo& map) {
    UIGame& gameScreen = Sibling<UIGame>();
    // Asks for the room's limit, not the number present: in a room for 4 that holds 2, the session
    // is made for 4, leaving places for those who join later.
    relay::OnlineSession session{.PlayerCount = Client().CurrentRoom()->Access.MaxPlayers,
                                 .Spectate = settings_.Spectate,
                                 .OnGameResync = CustomCallbacks::OnGameResync,
                                 .OnChecksumError = ReportChecksumError,
                                 .OnPluginDisconnect = UIGame::OnPluginDisconnect};
    // Both conditions are needed: a rejoin whose snapshot is gone starts without an initial frame,
    // as a first join does.
    if (const UIGame::FrameSnapshot* snapshot = IsRejoining ? gameScreen.RecentSnapshot() : nullptr) {
        session.InitialFrame = snapshot->Frame;
        session.InitialFrameNumber = snapshot->Number;
    }

    // Has to stay above StartOnline, which moves the session away.
    Log::Info("[UIRoom] Starting SimRunner with map guid '{}' and requesting {} player(s).", map.Guid,
              session.PlayerCount);
    SimSession& simulation = SimSession::Instance();
    simulation.StartOnline(simulation.NewConfig(map.Scene),
                           std::make_unique<relay::OnlineTickSource>(UIMain::Client(), std::move(session)),
                           UIMain::Client());
    // Reached only if StartOnline didn't throw, so a failed start leaves the reconnect data as it
    // was.
    ReconnectInformation::Refresh(Client(), kReconnectLifetime);
}

}  // namespace zovu::client

#include "moc_UIRoom.cpp"
