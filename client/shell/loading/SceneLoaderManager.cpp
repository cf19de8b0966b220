/*
 * Runs a scene change as a chain of coroutines: services, background load, the rest of the bar,
 * activation. Load awaits these stages in order, while EnforceTimeLimit runs beside it and may
 * complete the load first. Both hold the same Run, whose TimedOut flag tells Load whether ending
 * the load is still its job. isLoading_ admits one load at a time, and BeginLoading and EndLoading
 * switch it together with the screen.
 */
#include "client/shell/loading/SceneLoaderManager.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/loading/LoadingController.h"
#include "client/shell/loading/LoadingProgressbar.h"
#include "client/shell/loading/LoadingScreen.h"
#include "client/shell/save/GameManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr int kSettleSteps = 10;
constexpr float kPostLoadPauseSeconds = 0.3f;
constexpr float kBeforeGameManagerSeconds = 0.2f;
constexpr float kAfterGameManagerSeconds = 0.1f;
// Affects only the wording of the log: a longer limit is still enforced.
constexpr float kEndlessTimeLimitSeconds = 1000;

}  // namespace

// services_ is built from log_, so log_ must stay declared before it in the class.
SceneLoaderManager::SceneLoaderManager(const Settings& settings)
    : settings_(settings), log_{settings.EnableDebugLogs}, services_(log_) {}

void SceneLoaderManager::OnCreate() {
    // An instance that cannot claim the singleton stops here, before it is kept across scenes or
    // touches a screen.
    if (!ClaimInstance()) return;
    Object().KeepAcrossScenes();

    screen_ = Object().GetInChildren<LoadingScreen>();
    progressbar_ = Object().GetInChildren<LoadingProgressbar>();
    caption_ = Object().GetInChildren<LoadingController>();
    EndLoading();
}

void SceneLoaderManager::LoadScene(const QString& sceneName, LoadSceneMode mode) {
    if (isLoading_) {
        Log::Warning("[SceneLoaderManager] Scene loading already in progress. Cannot load {}", sceneName);
        return;
    }
    log_.Debug("Starting to load scene: {} with mode: {}", sceneName,
               mode == LoadSceneMode::Single ? "Single" : "Additive");
    // Shared, because Load and EnforceTimeLimit each keep the run alive and signal each other
    // through it.
    Load(std::make_shared<Run>(Run{sceneName}), mode);
}

Task<> SceneLoaderManager::Load(std::shared_ptr<Run> run, LoadSceneMode mode) {
    const double startTime = Time::Now();
    AnalyticsManager::ReportEvent("scene_load_start");
    BeginLoading();
    emit OnSceneLoadStarted(run->SceneName);
    log_.Debug("Timeout set to {}s{}", settings_.MaxLoadingTime,
               settings_.MaxLoadingTime > kEndlessTimeLimitSeconds ? " (effectively disabled)" : "");

    co_await InitializeServices();

    run->Load = SceneManager::Instance().Load(run->SceneName, mode);
    // Stays off until Activate or EnforceTimeLimit turns it on.
    run->Load->AllowActivation = false;
    log_.Debug("Scene activation disabled, will activate after progress animation completion");
    // Time spent on the services, such as the wait for authentication, does not count towards this
    // limit.
    const Task<> timeLimit = EnforceTimeLimit(run);

    co_await FollowBackgroundLoad(*run);
    if (run->Load->Failed) {
        // Left running, the limit would later try to force a load that has already failed.
        timeLimit.Stop();
        EndLoading();
        emit OnSceneLoadFailed(run->SceneName);
        co_return;
    }

    co_await FillRestOfBar(*run);
    co_await Activate(*run);

    log_.Debug("Total loading time: {:.2f}s", Time::Now() - startTime);
    emit OnSceneLoadCompleted(run->SceneName);

    // The forced completion has ended this load, and by now the screen may belong to a newer one.
    if (run->TimedOut) co_return;

    timeLimit.Stop();
    EndLoading();
    log_.Debug("Scene {} loading process completed successfully", run->SceneName);
    AnalyticsManager::ReportEvent("scene_load_success");
}

// Moves the bar before each wait: with the default band of 0 to 0.3 it is sent to 0.075, 0.15,
// 0.225 and 0.3. It uses SetBar alone, so listeners of OnSceneLoadProgress hear nothing during
// this stage.
Task<> SceneLoaderManager::InitializeServices() {
    const ProgressBand band = settings_.SystemsInitProgress;
    services_.CheckDebugConsole();
    SetBar(band.At(0.25f));
    co_await services_.InitializeCloud();
    SetBar(band.At(0.5f));
    co_await services_.InitializePreferences();
    SetBar(band.At(0.75f));
    co_await services_.InitializeWallet();
    SetBar(band.End);
    co_await services_.InitializeSettings();
}

Task<> SceneLoaderManager::FollowBackgroundLoad(Run run) {
    while (run.Load->Progress < SceneLoad::kReady) {
        // A failed load may never become ready, so the loop must leave here; Load then checks
        // Failed itself.
        if (run.Load->Failed) co_return;
        // With the default band, a load at 0.5 puts the bar at 0.3 + 0.4 * 0.5 = 0.5.
        ReportProgress(run, settings_.SceneLoadProgress.At(run.Load->Progress));
        co_await Wait::NextFrame();
    }
    log_.Debug("Scene loading completed, updating progress to {:.0f}%", settings_.SceneLoadProgress.End * 100);
    ReportProgress(run, settings_.SceneLoadProgress.End);
}

Task<> SceneLoaderManager::FillRestOfBar(Run run) {
    log_.Debug("Waiting additional time: {}s", settings_.AdditionalWaitTime);
    for (int step = 0; step < kSettleSteps; ++step) {
        co_await Wait::Seconds(settings_.AdditionalWaitTime / kSettleSteps);
        // The last step reports 9/10 of the band, by default 0.7 + 0.15 * 0.9 = 0.835; the next
        // stage's start closes the gap.
        ReportProgress(run, settings_.AdditionalWaitProgress.At(static_cast<float>(step) / kSettleSteps));
    }

    ReportProgress(run, settings_.PostInitProgress.Start);
    co_await Wait::Seconds(kPostLoadPauseSeconds);
    ReportProgress(run, settings_.PostInitProgress.End);

    const ProgressBand runUp = settings_.FinalAnimation;
    // The step must be above zero or the loop never ends. By default it reports about 0.95, 0.975
    // and perhaps 1, as rounding decides whether the last one still fits; hence the separate
    // report of the end.
    for (float progress = runUp.Start; progress <= runUp.End; progress += settings_.FinalAnimationStep) {
        ReportProgress(run, progress);
        co_await Wait::Seconds(settings_.FinalAnimationDelay);
    }
    ReportProgress(run, runUp.End);

    if (!progressbar_) co_return;
    // The bar trails its target, so this lets the animation finish before the scene appears. It
    // relies on FinalAnimation ending at 1; with a lower end the wait lasts until the time limit
    // fills the bar.
    co_await Wait::Until([this] { return !progressbar_->IsAnimating() && progressbar_->IsProgressComplete(); });
}

Task<> SceneLoaderManager::Activate(Run run) {
    co_await Wait::Seconds(settings_.FinalDelayTime);
    run.Load->AllowActivation = true;
    // The reference is to this coroutine's own copy of the run, which lives as long as the wait.
    co_await Wait::Until([&run] { return run.Load->IsDone; });

    co_await Wait::Seconds(kBeforeGameManagerSeconds);
    EnsureGameManager();
    co_await Wait::Seconds(kAfterGameManagerSeconds);
}

Task<> SceneLoaderManager::EnforceTimeLimit(std::shared_ptr<Run> run) {
    co_await Wait::Seconds(settings_.MaxLoadingTime);
    Log::Warning(
        "[SceneLoaderManager] Loading timed out after {}s! Forcing scene activation to prevent infinite loading.",
        settings_.MaxLoadingTime);
    // Set before the wait below, so that Load, if it resumes first, already leaves the ending to
    // this coroutine.
    run->TimedOut = true;

    log_.Debug("Force completing loading process");
    ReportProgress(*run, 1);
    // The scene may be in already, with Activate still in its closing pauses.
    if (!run->Load->IsDone) {
        log_.Debug("Forcing scene activation");
        run->Load->AllowActivation = true;
        co_await Wait::Until([&run] { return run->Load->IsDone; });
    }
    EnsureGameManager();

    emit OnSceneLoadCompleted(run->SceneName);
    EndLoading();
    log_.Debug("Force loading completion finished");
    AnalyticsManager::ReportEvent("scene_load_fail_force_loaded");
}

void SceneLoaderManager::EnsureGameManager() {
    if (GameManager::Instance()) return log_.Debug("GameManager already exists");
    log_.Debug("GameManager not found, creating new instance");
    GameManager::FindOrCreate();
    log_.Debug("GameManager created successfully");
}

void SceneLoaderManager::BeginLoading() {
    isLoading_ = true;
    if (screen_) {
        log_.Debug("Activating loading panel");
        screen_->SetShown(true);
    }
    if (progressbar_) {
        progressbar_->ResetProgress();
        progressbar_->SetAnimationSettings(settings_.ProgressbarAnimationDuration, settings_.ProgressbarAnimationEase);
    }
    if (caption_) caption_->StartLoadingAnimation();
}

// Also sets the resting state in OnCreate, so it must work when no load has run.
void SceneLoaderManager::EndLoading() {
    isLoading_ = false;
    if (caption_) caption_->StopLoadingAnimation();
    if (screen_) screen_->SetShown(false);
}

void SceneLoaderManager::SetBar(float progress) {
    if (progressbar_) progressbar_->SetProgress(progress);
}

void SceneLoaderManager::ReportProgress(const Run& run, float progress) {
    SetBar(progress);
    emit OnSceneLoadProgress(run.SceneName, progress);
}

}  // namespace zovu::client

#include "moc_SceneLoaderManager.cpp"
