/*
 * Declares an overlay whose text comes from its own copy of the switches and the last measured
 * frame rate. A change through any of the setters shows at once, without waiting for the next
 * sample.
 */
#pragma once

#include "client/shell/settings/SettingsSystem.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The performance overlay. It stays across scenes, and starts from the stored settings.
class StatsController : public engine::View, public engine::SceneSingleton<StatsController> {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Figures)

public:
    StatsController() : View(engine::UiLayer::Top) {}

    void Initialize();
    void SetStatsSettings(const StatsSettings& settings);
    void SetFPSVisibility(bool visible) { SetModule(&StatsSettings::ShowFPS, visible); }
    void SetRAMVisibility(bool visible) { SetModule(&StatsSettings::ShowRAM, visible); }
    void SetAudioVisibility(bool visible) { SetModule(&StatsSettings::ShowAudio, visible); }
    void SetAdvancedVisibility(bool visible) { SetModule(&StatsSettings::ShowAdvanced, visible); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    // Takes a pointer to member, so the four visibility setters share one path and none can leave
    // out the refresh.
    void SetModule(bool StatsSettings::* module, bool visible);
    void Refresh();

    StatsSettings modules_;
    int frames_ = 0;
    float seconds_ = 0;
    // Stays 0 until the first sample is complete.
    int frameRate_ = 0;
};

}  // namespace zovu::client
