/*
 * Starts the game, runs it and sees it out. RunGame prepares Qt, the application, the window, the
 * sound and the services, then registers the features, calls the caller's hook and starts the
 * game. It stays in the window's loop until that ends, and FinishUploads may then hold the exit
 * back while a save goes up. The start-up steps lean on each other, so their order matters more
 * than it shows.
 */
#include "client/app/Game.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include "client/ads/Ads.h"
#include "client/ads/RewardedAdStatus.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/RewardWindows.h"
#include "client/session/RegisterMatch.h"
#include "client/session/connect/RegisterConnect.h"
#include "client/shell/RegisterShellUi.h"
#include "client/shell/analytics/AnalyticsStartup.h"
#include "client/shell/assets/RegisterAssets.h"
#include "client/shell/audio/AudioController.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/audio/ButtonSoundPlayer.h"
#include "client/shell/audio/RegisterAudio.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/loading/RegisterLoading.h"
#include "client/shell/menu/RegisterLevelStart.h"
#include "client/shell/notifications/NotificationsManager.h"
#include "client/shell/save/RegisterSave.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/shop/payment/RegisterPayment.h"
#include "client/shop/screen/RegisterShop.h"
#include "client/skins/RegisterSkins.h"
#include "client/steal/RegisterStealWindows.h"
#include "client/steal/RegisterStealWorld.h"
#include "client/tutorial/RegisterTutorial.h"
#include "client/views/arenas/RegisterArenas.h"
#include "client/views/courses/RegisterCourses.h"
#include "client/views/emotes/RegisterEmotes.h"
#include "client/views/karts/RegisterKarts.h"
#include "client/views/toasts/RegisterToasts.h"
#include "client/views/weapons/RegisterWeapons.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/render/RegisterRender.h"
#include "platform/engine/scene/RegisterScene.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/services/local/LocalServices.h"

namespace zovu::client {

using namespace engine;

void RegisterFeatures() {
    RegisterScene();
    RegisterRender();
    RegisterAssets();
    RegisterSave();
    RegisterAudio();
    // QML that imports Zovu.Ads can only load once this type is registered.
    RewardedAdStatus::Register();
    RegisterSkins();
    RegisterShop();
    RegisterPayment();
    RegisterLoading();
    RegisterLevelStart();
    RegisterShellUi();
    RegisterEmotes();
    RegisterToasts();
    RegisterCourses();
    RegisterStealWindows();
    RegisterConnect();
    RegisterMatch();
    RegisterWeapons();
    RegisterKarts();
    RegisterStealWorld();
    RegisterArenas();
    RegisterTutorial();
    reward::windows::RegisterRewardWindows();
}

void StartGame() {
    AppMetricaActivator::Activate();
    TenjinInitializer::Initialize();
    AudioSystem::Initialize();
    AudioController::Initialize();
    ButtonSoundPlayer::Instance();
    NotificationsManager::Instance();
    // Must come before the reward services: they look for Ads once, while being built, and without
    // it they make no revenue adapter and no ad source.
    Ads::FindOrCreate();
    reward::AdsRewardServices::Instance();
    // The device has one account: the one that the crystals' sign-in chose serves the cloud's saves as well.
    if (const reward::AuthManager* auth = reward::AuthManager::Instance()) {
        QObject::connect(auth, &reward::AuthManager::OnAuthSuccess, &GooglePlaySaveManager::Instance(),
                         &GooglePlaySaveManager::FollowDeviceAccount);
    }
    reward::windows::CreateRewardWindows();
    // Connected before the first Load, so that the opening scene synchronizes the time as well,
    // like each scene after it.
    QObject::connect(&SceneManager::Instance(), &SceneManager::SceneLoaded, &ServerTimeManager::Instance(),
                     &ServerTimeManager::Synchronize);

    SceneManager::Instance().Load("AwaitInit");
}

/// The last upload began when the game quit, and a desktop waits for it a little; a phone may end it at any moment,
/// and the next start uploads what did not go up.
void FinishUploads() {
    constexpr int kLongestWaitMs = 6'000;
    constexpr int kFrameMs = 16;
    // Null when there is no save manager, in which case there is nothing to wait for.
    const GooglePlaySaveManager* cloud = App().Find<GooglePlaySaveManager>();
    if (!cloud || !cloud->IsUploading()) return;

    QEventLoop loop;
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer frames;
    // The window's loop has ended by now, so this timer steps the application in its place,
    // letting the upload move on and report its end. Each step gets the time really measured, in
    // seconds: 16,000,000 ns becomes 0.016, and a late tick gives a longer step.
    QObject::connect(&frames, &QTimer::timeout, &loop, [&] {
        App().Step(static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9);
        sinceLastFrame.start();
        // Checked after each step, so the wait ends with the upload and seldom lasts the full
        // time.
        if (!cloud->IsUploading()) loop.quit();
    });
    frames.start(kFrameMs);
    // Caps the wait at 6 seconds, about 375 frames of 16 ms. The loop is the timer's context, so
    // if the upload ends sooner, the pending call is dropped with the loop.
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

int RunGame(int argc, char** argv, const std::function<void()>& prepare) {
    // Comes before QGuiApplication, which takes some platform settings only while it is being
    // constructed.
    GameWindow::ConfigurePlatform();
    const QGuiApplication qt(argc, argv);
    // Declared after qt and so destroyed before it: what the application owns can still use Qt as
    // it goes.
    Application application;
    GameWindow& window = GameWindow::Instance();

    // The mixer and the services must be in place before StartGame, whose first steps already
    // start the audio and the analytics.
    application.Provide<AudioMixer>(AudioOutput::Speakers);
    services::ProvideLocalServices(services::LoadLocalSettings());

    RegisterFeatures();
    // An empty function is skipped. At this point the features are registered but nothing has
    // started, so the hook can still affect the first scene.
    if (prepare) prepare();
    StartGame();
    const int exitCode = window.Run();
    // Runs while the application is still alive, since it steps it; the exit code was taken
    // beforehand and is not changed by the wait.
    FinishUploads();
    return exitCode;
}

}  // namespace zovu::client
