/*
 * Accompanies a match from the menu's side: it hides the loading tips when the simulation is
 * ready, lists the players by height, and turns failures into dialogs. Closing such a dialog
 * disconnects, and the end of the connection then arrives in OnConnectionEnded, which shuts the
 * session down and returns to the connect screen. A loss that the player did not ask for leaves a
 * short-lived snapshot of the match behind.
 */
#include "client/session/connect/room/UIGame.h"

#include <cmath>

#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/session/connect/UIConnect.h"
#include "client/session/connect/UIMain.h"
#include "client/shell/windows/UILoadingTutorial.h"
#include "client/views/SimMath.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "platform/lockstep/session/SimRunner.h"
#include "platform/lockstep/session/Snapshot.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/CharacterComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr double kSnapshotSeconds = 20;

}  // namespace

const UIGame::FrameSnapshot* UIGame::RecentSnapshot() const {
    // The present is rounded to whole seconds: a timeout of 30.4 still holds at 30.45, which
    // counts as 30, but not at 30.6, which counts as 31. The pointer leads into snapshot_ and is
    // void once that is reset.
    return snapshot_ && snapshot_->Timeout > std::nearbyint(Time::RealNow()) ? &*snapshot_ : nullptr;
}

void UIGame::OnPluginDisconnect(std::string_view reason) {
    if (UIGame* screen = Instance()) screen->HideLoadingTips();
    Fail(Term("Connect.PluginDisconnect"), Term::Literal(QString::fromUtf8(reason.data(), std::ssize(reason))));
}

void UIGame::OnCreate() {
    // A session begins before its scene is there to show this screen, and may end before that too.
    connect(&Sibling<UIMain>(), &UIMain::OnConnectionEnded, this, &UIGame::OnConnectionEnded);
    // These connections also work while the screen is hidden, unlike the client's callbacks, which
    // UIScreen ends on hiding.
    connect(&SimSession::Instance(), &SimSession::OnFailed, this, &UIGame::OnSessionFailed);
    SetShown(false);
}

void UIGame::OnShowScreen() {
    // Until the session has caught up, the scene shows the map as it was at the start of the match, not as it stands.
    WaitForSimAndInitialize(this, [this](SimGame&) { HideLoadingTips(); });
    KeepPlayersListed();
}

void UIGame::OnUpdate() {
    const auto& runner = SimSession::Instance().Runner();
    if (!runner || !runner->HasGameStartTimedOut()) return;
    HideLoadingTips();
    // Reached again in each frame while the timeout lasts. UIDialog::Show turns the repeats down
    // as long as the dialog is open.
    Fail(Term("Connect.StartTimedOut"));
}

void UIGame::OnConnectionEnded(relay::DisconnectCause cause) {
    SimSession& session = SimSession::Instance();
    // The signal also comes for connections that end in the menu, where there is no online session
    // to close.
    if (!session.IsOnline()) return;
    Log::Info("[UIGame] Disconnected: {}", NameOf(cause));

    // Cleared first, so that a snapshot of an earlier match does not survive when none is taken
    // now.
    snapshot_.reset();
    // The frame has to be copied before Shutdown ends the session it comes from.
    if (const SimFrame* frame = ZovuSim::Verified(); frame && cause != relay::DisconnectCause::ClientRequest) {
        snapshot_ = {Snapshot::Write(*frame), frame->Number(), Time::RealNow() + kSnapshotSeconds};
        Log::Info("[UIGame] Created frame snapshot at tick {}", frame->Number());
    }
    // The client is reached through the session, so this comes before Shutdown.
    session.Client()->StopKeepAlive();
    session.Shutdown();
    HideLoadingTips();
    Sibling<UIConnect>().ShowScreen();
}

void UIGame::OnSessionFailed(const QString& reason) {
    HideLoadingTips();
    Fail(Term::Literal(reason));
}

void UIGame::HideLoadingTips() const {
    Sibling<UILoadingTutorial>().SetShown(false);
}

Routine UIGame::KeepPlayersListed() {
    while (true) {
        ListPlayers();
        co_await Wait::RealSeconds(1);
    }
}

void UIGame::ListPlayers() {
    const SimFrame* frame = ZovuSim::Verified();
    if (!frame) return Players().Clear();

    // Sorted from the highest down. A multimap keeps players at exactly the same height, where a
    // map would drop all but one.
    std::multimap<float, UIGamePlayer, std::greater<>> byHeight;
    for (const auto& [entity, link, transform, mover] : frame->Each<PlayerLink, EntityTransform, CharacterMover>()) {
        const RuntimePlayer* data = link.Player ? frame->PlayerData<RuntimePlayer>(link.Player) : nullptr;
        // Characters without a player, or whose player has no data, are left out.
        if (!data) continue;
        const float height = ToVector(transform.Position).y();
        byHeight.emplace(height, UIGamePlayer{.Name = QString::fromStdString(data->PlayerName),
                                              .Height = static_cast<int>(height),
                                              .IsLocal = ZovuSim::IsLocalPlayer(link.Player)});
    }

    std::vector<UIGamePlayer> rows;
    for (auto& [height, row] : byHeight) rows.push_back(std::move(row));
    Players().Assign(std::move(rows));
}

void UIGameController::OnStart() {
    // The menu may not be loaded, and there is then no screen to show.
    if (UIGame* screen = UIGame::Instance()) screen->ShowScreen();
}

}  // namespace zovu::client

#include "moc_UIGame.cpp"
