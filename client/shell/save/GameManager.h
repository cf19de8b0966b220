#pragma once

#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Saves whenever the application is paused or loses focus: a phone may end it without another word.
class GameManager : public engine::Component, public engine::SceneSingleton<GameManager> {
protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zovu::client
