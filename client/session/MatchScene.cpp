/*
 * Runs a match from inside its own scene: it joins or starts the session, builds the map's
 * objects, steps the simulation in each update and closes the session at the end. The copied
 * runner tells it later whether the current session is still its own.
 */
#include "client/session/MatchScene.h"

#include "client/session/ConnectionManager.h"
#include "client/session/SimSession.h"
#include "client/session/binding/EntityViews.h"
#include "client/session/binding/MapColliders.h"
#include "client/session/binding/MapViews.h"
#include "client/views/scenery/MapScenery.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client {

using namespace engine;

void MatchScene::OnCreate() {
    try {
        JoinSession();
        ShowMap();
    } catch (const std::exception& error) {
        Log::Error("[MatchScene] Cannot play {}: {}", Object().Scene().Name(), error.what());
        // The rest of the scene counts on a map, so it is never created.
        Object().Scene().SetActive(false);
        ConnectionManager::Disconnect();
    }
}

void MatchScene::JoinSession() {
    SimSession& session = SimSession::Instance();
    if (session.IsOnline()) {
        // An online scene lies over the menu, so it has to remove itself when the game ends.
        // Offline, loading the menu does the leaving.
        connect(&session, &SimSession::OnGameDestroyed, this, [this] { Object().Scene().Destroy(); });
    } else {
        session.StartOffline(Object().Scene().Name());
    }
    runner_ = session.Runner();
}

void MatchScene::ShowMap() {
    const lockstep::SceneMap& map = SimSession::Instance().Map();
    // The order follows the references: the scenery is handed to the map views, and those to the
    // entity views.
    SceneObject& stage = Object().CreateChild("Map");
    auto& scenery = stage.Add<MapScenery>(map);
    stage.CreateChild("Colliders").Add<MapColliders>(map);
    auto& views = stage.Add<MapViews>(map, scenery);
    stage.CreateChild("Entities").Add<EntityViews>(runner_, views);
}

void MatchScene::OnStart() {
    SceneManager::Instance().SetActiveScene(Object().Scene());
}

void MatchScene::OnUpdate() {
    SimSession::Instance().Update();
}

void MatchScene::OnDestroy() {
    SimSession& session = SimSession::Instance();
    // If another session has started by now, its runner differs from the kept one and must not be
    // shut down by this old scene.
    if (session.Runner() == runner_) session.Shutdown();
}

}  // namespace zovu::client
