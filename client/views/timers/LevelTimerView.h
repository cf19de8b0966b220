#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Shows the time of the scene's `LevelTimer`.
class LevelTimerView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Text)

    void OnStart() override;
    void ShowTime(int seconds);
};

}  // namespace zovu::client
