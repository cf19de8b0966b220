/*
 * Two sources drive the view. The end of the intro starts a routine that shows the waiting text
 * for as long as the verified match is in its start state, and each tick of the countdown fades
 * that text out and plays one number. The first tick also sets a flag, so that an intro ending
 * later does not bring the waiting text up. The tick of 0 plays the go text and destroys the
 * object when the animation completes.
 */
#include "client/session/hud/StartCountdownView.h"

#include "client/session/SimEvents.h"
#include "client/session/SimSession.h"
#include "client/session/camera/CameraTimelineController.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/text/Term.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void StartCountdownView::OnCreate() {
    Subscribe<EventOnStartingTimerTick>(this, [this](const auto& event) { ShowTick(event.CurrentValue); });
    if (const auto* intro = CameraTimelineController::Instance()) {
        connect(intro, &CameraTimelineController::OnAnimationOver, this, [this] { ShowWaiting(); });
    }
}

Routine StartCountdownView::ShowWaiting() {
    // No event is to come in a match that starts without a countdown, or that was joined late.
    const auto isOver = [] {
        const SimFrame* frame = ZovuSim::Verified();
        return !frame || GlobalsOf(*frame).GameController.State != GameState::Start;
    };
    // A countdown that began during the intro, or an offline match, gets no waiting text.
    if (isOver() || isCountdown_ || !SimSession::Instance().IsOnline()) co_return;
    FadeWaiting(1);
    // A verified frame that goes missing ends the wait too, so the text cannot stay up after the
    // simulation is gone.
    co_await Wait::Until(isOver);
    FadeWaiting(0);
}

void StartCountdownView::FadeWaiting(float alpha) {
    // A fade still running would go on writing the alpha against the new one. The new fade starts
    // from the present alpha, so a change midway does not jump.
    waitingFade_.Stop();
    waitingFade_ = Tween::To(this, WaitingAlpha(), alpha, 0.2f, [this](float value) {
                       SetWaitingAlpha(value);
                   }).SetEase(Ease::Linear);
}

void StartCountdownView::ShowTick(int secondsLeft) {
    isCountdown_ = true;
    FadeWaiting(0);
    SetIsGo(secondsLeft == 0);
    SetGoText(IsGo() ? Term("Match.Go").Text().toUpper() : QString::number(secondsLeft));

    const float size = IsGo() ? 1.2f : 1;
    const auto scale = [this](float from, float to, float seconds) {
        return Tween::To(this, from, to, seconds, [this](float value) { SetGoScale(value); });
    };
    const auto fade = [this](float from, float to, float seconds) {
        return Tween::To(this, from, to, seconds, [this](float value) { SetGoAlpha(value); });
    };
    SetGoScale(0);
    pop_.Stop();
    // A joined tween runs beside the one before it, so a number lasts 0.3 + 0.5 + 0.2 = 1 second
    // and the go text 0.3 + 1 + 0.2 = 1.5 seconds.
    pop_ = Tween::Sequence(this)
               .Append(scale(0, size, 0.3f).SetEase(Ease::OutBack))
               .Join(fade(0, 1, 0.1f))
               .AppendInterval(IsGo() ? 1 : 0.5f)
               .Append(scale(size, 0, 0.2f).SetEase(Ease::OutSine))
               .Join(fade(1, 0, 0.2f));
    if (IsGo()) pop_.OnComplete([this] { Object().Destroy(); });
}

}  // namespace zovu::client

#include "moc_StartCountdownView.cpp"
