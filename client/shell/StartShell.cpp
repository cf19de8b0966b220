/*
 * Starts analytics and attribution, then sound with its stored volumes, and finally ties the
 * synchronisation of server time to scene loading.
 */
#include "client/shell/StartShell.h"

#include "client/shell/analytics/AnalyticsStartup.h"
#include "client/shell/audio/AudioController.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/time/ServerTimeManager.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client {

using namespace engine;

void StartShell() {
    AppMetricaActivator::Activate();
    TenjinInitializer::Initialize();
    AudioSystem::Initialize();
    AudioController::Initialize();
    // Synchronisation happens on the signal, not at this point, so it repeats after every scene
    // load. Calling StartShell twice would connect twice and synchronise twice per load.
    QObject::connect(&SceneManager::Instance(), &SceneManager::SceneLoaded, &ServerTimeManager::Instance(),
                     &ServerTimeManager::Synchronize);
}

}  // namespace zovu::client
