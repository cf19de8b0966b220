/*
 * Leads every exit from a match through one static function, whether a failed session or the
 * settings window asks for it. The branch depends on whether a relay client is still connected.
 */
#include "client/session/ConnectionManager.h"

#include "client/session/SimSession.h"
#include "client/shell/settings/UIGameSettings.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::client {

using namespace engine;

void ConnectionManager::Disconnect() {
    SimSession& session = SimSession::Instance();
    // A client that exists but has already lost its link takes the lower branch too, since there
    // is nothing left to disconnect and the session must still end.
    if (relay::RealtimeClient* client = session.Client(); client && client->IsConnected()) {
        Log::Info("[ConnectionManager] Online disconnect");
        return client->Disconnect();
    }
    Log::Info("[ConnectionManager] Offline disconnect");
    session.Shutdown();
    SceneManager::Instance().Load("Menu");
}

void ConnectionManager::OnCreate() {
    // Disconnect takes no arguments, so Qt drops the signal's reason.
    connect(&SimSession::Instance(), &SimSession::OnFailed, this, &ConnectionManager::Disconnect);
    connect(&Object().Scene().Require<UIGameSettings>(), &UIGameSettings::OnDisconnectRequested, this,
            &ConnectionManager::Disconnect);
    if (!SimSession::Instance().IsOnline()) return;

    // The keep-alive, which runs from the start of an online session to its end, bridges a pause.
    connect(&App(), &Application::PauseChanged, this,
            [](bool paused) { Log::Info("[ConnectionManager] Game {}", paused ? "collapsed" : "expanded"); });
}

}  // namespace zovu::client
