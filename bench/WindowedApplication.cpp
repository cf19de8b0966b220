/*
 * Starts and steps the game for benchmarks, and times frames on the main thread. The local
 * services and the returning player's flags are set before the game starts. HandOverTimer notes
 * both clocks in Start, and its signal handler stores how far they have run.
 */
#include "bench/WindowedApplication.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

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

HandOverTimer::HandOverTimer(QQuickWindow& window) {
    // The handler captures this, so the destructor has to cut the connection.
    handedOver_ = QObject::connect(&window, &QQuickWindow::afterSynchronizing, [this] {
        wall_ = timer_.nsecsElapsed();
        cpu_ = ThreadNanoseconds() - cpuStart_;
    });
}

HandOverTimer::~HandOverTimer() {
    QObject::disconnect(handedOver_);
}

void HandOverTimer::Start() {
    timer_.start();
    cpuStart_ = ThreadNanoseconds();
}

void HandOverTimer::Report(benchmark::State& state) const {
    // Nanoseconds become milliseconds per frame: 240,000,000 over 60 frames gives 4. With nothing
    // counted there is no division and no counter.
    if (counted_ > 0) state.counters["cpu_ms"] = static_cast<double>(cpuTotal_) / 1e6 / counted_;
}

qint64 HandOverTimer::ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace zovu
