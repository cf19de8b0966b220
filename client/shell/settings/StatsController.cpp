/*
 * Keeps the overlay's line of figures up to date with the switches in `modules_`. OnUpdate counts
 * frames and real time and, about twice a second, turns them into a frame rate. Whatever changes a
 * switch or the rate ends in Refresh, which builds the whole text anew. The switches set here are
 * not stored: that is left to the caller.
 */
#include "client/shell/settings/StatsController.h"

#include <QFile>
#include <QSysInfo>
#include <algorithm>

#include <unistd.h>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kSampleSeconds = 0.5f;

qint64 ResidentMegabytes() {
    QFile file("/proc/self/statm");
    if (!file.open(QIODevice::ReadOnly)) return 0;
    // The second field of statm is the resident set in pages: 51200 pages of 4096 bytes give 200
    // MB. A missing field reads as 0.
    return file.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

QString DeviceSummary() {
    const GameWindow& window = GameWindow::Instance();
    const QSize pixels = (window.Size() * window.PixelsPerUnit()).toSize();
    return QString("%1x%2 %3").arg(pixels.width()).arg(pixels.height()).arg(QSysInfo::currentCpuArchitecture());
}

}  // namespace

void StatsController::Initialize() {
    SetStatsSettings(SettingsSystem::GetStatsSettings());
}

void StatsController::SetStatsSettings(const StatsSettings& settings) {
    modules_ = settings;
    Refresh();
}

void StatsController::OnCreate() {
    // Without the claim, the object is neither kept across scenes nor given the stored settings.
    if (!ClaimInstance()) return;
    Object().KeepAcrossScenes();
    Initialize();
}

void StatsController::OnUpdate() {
    ++frames_;
    seconds_ += Time::RealDelta();
    if (seconds_ < kSampleSeconds) return;
    // Reading the two counts also resets them, so the next sample starts from zero. 30 frames in
    // 0.5 s show as 60.
    frameRate_ = qRound(static_cast<float>(std::exchange(frames_, 0)) / std::exchange(seconds_, 0));
    Refresh();
}

void StatsController::SetModule(bool StatsSettings::* module, bool visible) {
    modules_.*module = visible;
    Refresh();
}

void StatsController::Refresh() {
    QStringList figures;
    if (modules_.ShowFPS) figures << QString("%1 FPS").arg(frameRate_);
    if (modules_.ShowRAM) figures << QString("%1 MB").arg(ResidentMegabytes());
    if (modules_.ShowAudio) {
        figures << QString("%1 SFX").arg(std::ranges::count_if(FindComponents<AudioSource>(), &AudioSource::IsPlaying));
    }
    if (modules_.ShowAdvanced) figures << DeviceSummary();
    SetFigures(figures.join("   "));
}

}  // namespace zovu::client

#include "moc_StatsController.cpp"
