#pragma once

#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Counts the match's time down, and leaves an online match when it is over. Not for a scene with a result screen.
class GameTimerHud : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, TimerText)

private:
    void OnUpdate() override;
};

}  // namespace zovu::client
