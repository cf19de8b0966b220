#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/async/Tween.h"
#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Says that the match waits for the other players, counts down to its start, and then removes itself.
class StartCountdownView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(float, WaitingAlpha)
    ZOVU_PROPERTY(QString, GoText)
    ZOVU_PROPERTY(bool, IsGo)
    ZOVU_PROPERTY(float, GoScale)
    ZOVU_PROPERTY(float, GoAlpha)

private:
    void OnCreate() override;

    engine::Routine ShowWaiting();
    void FadeWaiting(float alpha);
    void ShowTick(int secondsLeft);

    bool isCountdown_ = false;
    engine::Tween waitingFade_;
    engine::Tween pop_;
};

}  // namespace zovu::client
