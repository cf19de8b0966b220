#pragma once

#include <QVector3D>

#include "client/shell/settings/ControlsController.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::simulation {
struct Input;
}

namespace zovu::client {

class OnScreenInputState;
class WeaponSprintInput;

/// Answers the session's poll for the local player's controls. Directions are relative to the camera, or in a
/// race to the kart.
class LocalInput : public engine::Component, public LocalControls, public engine::SceneSingleton<LocalInput> {
    Q_OBJECT

public:
    OnScreenInputState& GetOnScreenInputState() const { return *state_; }

signals:
    /// In each tick in which the player moves, jumps or holds sprint.
    void OnActivity();

private:
    void OnCreate() override;
    void PollInput(simulation::Input* input);
    QVector3D MoveDirection() const;

    OnScreenInputState* state_ = nullptr;
    WeaponSprintInput* sprint_ = nullptr;
};

}  // namespace zovu::client
