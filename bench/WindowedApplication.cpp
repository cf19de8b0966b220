#include "bench/WindowedApplication.h"

#include <QCoreApplication>

#include "client/app/Game.h"
#include "client/shell/save/ApplicationManager.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/services/local/LocalServices.h"

namespace zovu {

void StartForAReturningPlayer() {
    services::ProvideLocalServices(services::LoadLocalSettings());
    engine::App().Get<engine::Preferences>().SetInt("Menu_FirstSkinClaimed", 1);
    engine::App().Get<engine::Preferences>().SetInt("ReferralRequested", 1);
    client::ApplicationManager::SetIsFirstLogin(false);
    client::RegisterFeatures();
    client::StartGame();
}

void StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        QCoreApplication::processEvents();
        engine::App().Step(1.0 / 60);
    }
}

}  // namespace zovu
