#pragma once

#include <QTemporaryDir>

#include "platform/engine/core/Application.h"

namespace zovu {

/// What a benchmark of what the player sees stands on: a fresh application of the game with a data folder of its
/// own, on the process's one Qt application, which has the window system when there is a display. Check for a
/// display first.
class WindowedApplication {
public:
    WindowedApplication() : application_({.DataFolder = data_.path()}) {}

    engine::Application& Get() { return application_; }

private:
    QTemporaryDir data_;
    engine::Application application_;
};

/// Gives the application the local services and starts the game for a player who has been here before: past the
/// first-login gift, on its way to the menu.
void StartForAReturningPlayer();

/// Steps the application by frames of 1/60 s, handling Qt's events before each.
void StepFrames(int frames = 1);

}  // namespace zovu
