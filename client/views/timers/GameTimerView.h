#pragma once

#include "platform/engine/storage/Record.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Shows how long a timed match has left.
class GameTimerView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(int, Top)
    ZOVU_PROPERTY(QString, Text)
    ZOVU_PROPERTY(bool, IsRunningOut)

public:
    struct Settings {
        int Top = 14;  // layout units below the screen's edge
        ZOVU_RECORD(Settings, Top)
    };

    explicit GameTimerView(const Settings& settings) { SetTop(settings.Top); }

private:
    void OnCreate() override;
    void ShowTime(int seconds);
};

}  // namespace zovu::client
