#pragma once

#include "client/shell/settings/SettingsSystem.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// What the menu's and the match's settings windows share. The properties are the working copies: loaded when the
/// panel is enabled, applied as they change, and saved when it is disabled.
class SettingsPanel : public engine::View {
    Q_OBJECT
    Q_PROPERTY(float MinVolume MEMBER kMinVolume CONSTANT)
    Q_PROPERTY(float MinSensitivity MEMBER kMinSensitivity CONSTANT)
    Q_PROPERTY(float MaxSensitivity MEMBER kMaxSensitivity CONSTANT)
    ZOVU_PROPERTY(float, MusicVolume)
    ZOVU_PROPERTY(float, SFXVolume)
    ZOVU_PROPERTY(float, Sensitivity)
    ZOVU_PROPERTY(bool, InvertX)
    ZOVU_PROPERTY(bool, InvertY)
    ZOVU_PROPERTY(bool, ShowNicknames)

public:
    static constexpr float kMinVolume = 0.0001f;
    static constexpr float kMinSensitivity = 0.2f;
    static constexpr float kMaxSensitivity = 3;

protected:
    SettingsPanel();

    virtual void Load();
    virtual void Save();

private:
    void OnEnable() final;
    void OnDisable() final;
    void ApplyControls() const;
    ControlSettings Controls() const;
};

}  // namespace zovu::client
