#include <QGuiApplication>

#include "client/app/Game.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/services/local/LocalServices.h"

int main(int argc, char** argv) {
    using namespace zovu;

    engine::GameWindow::ConfigurePlatform();
    const QGuiApplication qt(argc, argv);
    engine::Application application;
    engine::GameWindow& window = engine::GameWindow::Instance();

    application.Provide<engine::AudioMixer>(engine::AudioOutput::Speakers);
    services::ProvideLocalServices(services::LoadLocalSettings());

    client::RegisterFeatures();
    client::StartGame();
    return window.Run();
}
