/*
 * Connects the panel's working copies to the running game. A changed property goes straight to the
 * audio, the controls or the nicknames through its signal, while the store receives the values
 * only when the panel is disabled. `Load` sets the same properties, so values that arrive with a
 * cloud save take effect through the same signals.
 */
#include "client/shell/settings/SettingsPanel.h"

#include "client/shell/audio/AudioController.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/settings/ControlsController.h"
#include "client/shell/settings/NicknamesSettingsProvider.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

SettingsPanel::SettingsPanel() : View(UiLayer::Window) {
    connect(this, &SettingsPanel::MusicVolumeChanged, [this] { AudioController::SetMusicVolume(MusicVolume()); });
    connect(this, &SettingsPanel::SFXVolumeChanged, [this] { AudioController::SetSFXVolume(SFXVolume()); });
    connect(this, &SettingsPanel::SensitivityChanged, this, &SettingsPanel::ApplyControls);
    connect(this, &SettingsPanel::InvertXChanged, this, &SettingsPanel::ApplyControls);
    connect(this, &SettingsPanel::InvertYChanged, this, &SettingsPanel::ApplyControls);
    connect(this, &SettingsPanel::ShowNicknamesChanged,
            [this] { NicknamesSettingsProvider::Instance().ToggleVisibility(ShowNicknames()); });

    // Otherwise the stale working copies would overwrite the downloaded settings when the panel closes.
    connect(&GooglePlaySaveManager::Instance(), &GooglePlaySaveManager::OnLoadComplete, this,
            [this](const GameSaveData* record) {
                // A hidden panel can ignore the download, since it loads again when it is next
                // enabled.
                if (record && IsShown()) Load();
            });
}

void SettingsPanel::Load() {
    const AudioSettings audio = SettingsSystem::GetAudioSettings();
    const ControlSettings controls = SettingsSystem::GetControlSettings();
    SetMusicVolume(audio.MusicVolume);
    SetSFXVolume(audio.SFXVolume);
    // One slider stands for both axes, and X decides. With X 1 and Y 2 in the store, the panel
    // shows 1, and the next save writes 1 to both.
    SetSensitivity(controls.SensitivityX);
    SetInvertX(controls.InvertX);
    SetInvertY(controls.InvertY);
    SetShowNicknames(SettingsSystem::GetNicknamesSettings().IsVisible);
}

void SettingsPanel::Save() {
    // The panel has no property for the master volume, so the stored one is read back and passed
    // through; otherwise this save would replace it.
    SettingsSystem::SaveAudioSettings({SettingsSystem::GetAudioSettings().MasterVolume, MusicVolume(), SFXVolume()});
    SettingsSystem::SaveControlSettings(Controls());
    SettingsSystem::SaveNicknamesSettings({ShowNicknames()});
}

void SettingsPanel::OnEnable() {
    Load();
}

void SettingsPanel::OnDisable() {
    Save();
    Log::Info("[SettingsPanel] Settings saved");
}

void SettingsPanel::ApplyControls() const {
    // Sends the whole set even when one property changed. During `Load` the controls can therefore
    // hold a mix of old and new values until the last property is set.
    if (auto* controls = FindComponent<ControlsController>()) controls->SetControlSettings(Controls());
}

ControlSettings SettingsPanel::Controls() const {
    return {Sensitivity(), Sensitivity(), InvertX(), InvertY()};
}

}  // namespace zovu::client

#include "moc_SettingsPanel.cpp"
