#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/engine/core/Application.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu {

/// What a benchmark of what the player sees stands on: Qt's application for a display, and a fresh application of
/// the game with a data folder of its own. Check for a display first.
class WindowedApplication {
public:
    WindowedApplication() : gui_(Configured(argumentCount_), arguments_), application_({.DataFolder = data_.path()}) {}

    engine::Application& Get() { return application_; }

private:
    static int& Configured(int& argumentCount) {
        engine::GameWindow::ConfigurePlatform();
        return argumentCount;
    }

    int argumentCount_ = 1;
    char name_[11] = "zovu-bench";
    char* arguments_[1] = {name_};
    QGuiApplication gui_;
    QTemporaryDir data_;
    engine::Application application_;
};

/// Gives the application the local services and starts the game for a player who has been here before: past the
/// first-login gift, on its way to the menu.
void StartForAReturningPlayer();

/// Steps the application by frames of 1/60 s, handling Qt's events before each.
void StepFrames(int frames = 1);

}  // namespace zovu
