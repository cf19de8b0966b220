/*
 * Opens and closes a window by tweening the properties that QML binds to, and reports both to the
 * reward WindowManager and to the match's window counter. The state that orders it all is
 * closing_, which holds a completion just while a close runs: another close or a new opening
 * awaits it, so neither starts in the middle. The body's height above a banner is worked out apart
 * from the animations, when the window is enabled or opened and when the banner or screen size
 * changes.
 */
#include "client/reward/windows/BaseWindowView.h"

#include <cmath>

#include "client/reward/windows/SO_WindowSettings.h"
#include "client/reward/windows/WindowManager.h"
#include "client/shell/windows/WindowManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client::reward::windows {

using namespace engine;

BaseWindowView::BaseWindowView(UiLayer layer) : View(layer), settings(&SO_WindowSettings::Instance()) {
    // The new scene may bring a counter that was not there when the window opened, or replace one
    // that is gone. If the window is still counted, CountWithMatch does nothing.
    connect(&SceneManager::Instance(), &SceneManager::ActiveSceneChanged, this, [this] {
        if (isOpen_) CountWithMatch();
    });
}

BaseWindowView::~BaseWindowView() {
    // A window destroyed while open never gets to the end of RunClose, so its count is given back
    // here.
    StopCountingWithMatch();
}

QString BaseWindowView::Name() const {
    return Object().Name();
}

QSize BaseWindowView::CurrentScreenSize() const {
    if (screenSize) return screenSize();
    const GameWindow* window = App().Find<GameWindow>();
    if (!window) return {};
    // The window's size is in layout units: 960 by 540 at 2 pixels per unit gives 1920 by 1080.
    const QSizeF pixels = window->Size() * window->PixelsPerUnit();
    return {qRound(pixels.width()), qRound(pixels.height())};
}

void BaseWindowView::Wake() {
    // The tweens overwrite BackgroundAlpha, so the authored alpha is kept apart as the value that
    // each opening fades to. A window with no backdrop keeps 1.
    originalBackgroundAlpha_ = 1;
    if (hasBackground) {
        originalBackgroundAlpha_ = backgroundAlpha;
    } else {
        Log::Warning("[{}] The backdrop image is missing", Name());
    }
    if (!hasWindowContainer) Log::Error("[{}] windowContainer is missing!", Name());
    if (!hasWindowCanvasGroup) Log::Error("[{}] windowCanvasGroup is missing!", Name());
    if (!settings) Log::Error("[{}] Window settings (SO_WindowSettings) are missing!", Name());
    prevResolution_ = CurrentScreenSize();
}

void BaseWindowView::OnEnable() {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return;
    // Unique, so enabling the window again can't connect the slot twice and move the body twice
    // per change.
    connect(manager, &WindowManager::OnCurrentBannerSizeChanged, this, &BaseWindowView::UpdateWindowPosition,
            Qt::UniqueConnection);
    // Banner changes were not heard while the window was disabled, so the current size is applied
    // at once.
    UpdateWindowPosition(manager->CurrentBannerSize());
}

void BaseWindowView::OnDisable() {
    if (WindowManager* manager = WindowManager::Instance()) {
        disconnect(manager, &WindowManager::OnCurrentBannerSizeChanged, this, &BaseWindowView::UpdateWindowPosition);
    }
}

void BaseWindowView::OnUpdate() {
    const QSize screen = CurrentScreenSize();
    if (screen == prevResolution_) return;
    if (Object().IsActiveInHierarchy()) {
        if (const WindowManager* manager = WindowManager::Instance())
            UpdateWindowPosition(manager->CurrentBannerSize());
    }
    // Stored even if the window was inactive and did not move, as OnEnable works out the position
    // anew.
    prevResolution_ = screen;
}

// Y counts upwards from the middle of the screen. With a screen 1920 high, a banner of 250 and an
// offset of 100, the body must stay above 100 + 250 - 960 = -610. A body 1600 high ends at -800,
// so it moves up by -610 + 800 = 190. One 1000 high ends at -500, clears the limit and stays at 0.
// With no banner it returns to 0.
void BaseWindowView::UpdateWindowPosition(QVector2D adSize) {
    if (!hasWindowContainer) return Log::Error("[{}] UpdateWindowPosition: windowContainer is null", Name());
    float desiredY = 0;
    // The layout of QML is current whenever C++ runs, so there is nothing to refresh first.
    if (applyAdPositioning && adSize.y() > 0) {
        // Screen pixels and layout units mix here, as the banner reports its size in pixels.
        const float bottomLimit = adOffset + adSize.y() - static_cast<float>(CurrentScreenSize().height()) / 2;
        const float halfHeight = bodyHeight_ / 2;
        if (bottomLimit > -halfHeight) desiredY = bottomLimit + halfHeight;
    }
    // Differences up to 0.01 are skipped, so float rounding does not make QML lay out again.
    if (std::abs(desiredY - BodyY()) > 0.01f) SetBodyY(desiredY);
}

void BaseWindowView::SetAdOptions(WindowAdOptions options) {
    adOptions = options;
    // An inactive window just stores the options; an active one has its banner brought up to date
    // now.
    if (!Object().IsActiveInHierarchy()) return;
    if (WindowManager* manager = WindowManager::Instance()) manager->UpdateAdsForWindow(this);
}

void BaseWindowView::SetBodyScale(QVector3D scale) {
    SetBodyScaleX(scale.x());
    SetBodyScaleY(scale.y());
}

void BaseWindowView::SetOpenLook() {
    SetBodyScale({1, 1, 1});
    SetBodyOpacity(1);
    SetBackgroundAlpha(originalBackgroundAlpha_);
}

void BaseWindowView::SetClosedLook() {
    if (settings) SetBodyScale(settings->windowEndScale);
    SetBodyOpacity(0);
    SetBackgroundAlpha(0);
}

void BaseWindowView::CountWithMatch() {
    // A counter held means that this window is already counted. The pointer clears itself when the
    // counter is destroyed, which lets a later one be joined.
    if (counter_) return;
    client::WindowManager* counter = client::WindowManager::Instance();
    if (!counter) return;
    counter_ = counter;
    counter->RegisterWindow();
}

void BaseWindowView::StopCountingWithMatch() {
    // The pointer is emptied as it is read, so a second call, such as the destructor's after a
    // normal close, does not take the count down twice.
    if (client::WindowManager* counter = std::exchange(counter_, nullptr)) counter->UnregisterWindow();
}

Task<> BaseWindowView::FinishClosing() {
    // Awaits a copy, because RunClose empties closing_ before it sets the completion.
    if (closing_) co_await Completion<>(*closing_);
}

Task<> BaseWindowView::ShowWindowAsync() {
    co_await FinishClosing();
    Object().SetActive(true);
    isOpen_ = true;
    CountWithMatch();
    WindowManager* manager = WindowManager::Instance();
    if (manager) manager->InvokeSound(OpenSoundEvent());
    if (manager) {
        manager->RegisterWindowOpen(this);
        UpdateWindowPosition(manager->CurrentBannerSize());
    } else {
        Log::Warning("[{}] WindowManager.Instance is null! Cannot register window.", Name());
    }
    // With no settings there are no durations or scales to animate with, so the window appears
    // whole at once.
    if (!settings) co_return SetOpenLook();

    // The start look is set now, as the object is already active and could otherwise be drawn
    // whole before the first tween step.
    SetBackgroundAlpha(0);
    SetBodyScale(settings->windowStartScale);
    SetBodyOpacity(0);
    // The joined tweens run side by side, so the opening lasts as long as the longest of them. A
    // part that the window lacks adds none.
    Tween sequence = Tween::Sequence(this);
    if (hasWindowContainer) {
        sequence = sequence.Join(Tween::To<QVector3D>(this, settings->windowStartScale, {1, 1, 1},
                                                      settings->windowStartScaleDuration,
                                                      [this](QVector3D scale) { SetBodyScale(scale); })
                                     .SetEase(settings->windowStartScaleEase));
    }
    if (hasWindowCanvasGroup) {
        sequence =
            sequence.Join(Tween::To(this, 0.0f, 1.0f, settings->windowStartAlphaFadeDuration, [this](float alpha) {
                              SetBodyOpacity(alpha);
                          }).SetEase(settings->windowStartAlphaFadeEase));
    }
    if (hasBackground) {
        sequence =
            sequence.Join(Tween::To(this, 0.0f, originalBackgroundAlpha_, settings->backgroundStartAlphaFadeDuration,
                                    [this](float alpha) { SetBackgroundAlpha(alpha); })
                              .SetEase(settings->backgroundStartAlphaFadeEase));
    }
    try {
        co_await sequence;
    } catch (const std::exception& error) {
        Log::Error("[{}] Error during open animation: {}", Name(), error.what());
        // A tween that failed may have stopped halfway; the window is put in its final look so
        // that it can be used.
        SetOpenLook();
    }
}

Task<> BaseWindowView::CloseWindowAsync(bool playSound) {
    // A second close plays no sound and no animation of its own: its playSound is ignored.
    if (closing_) co_return co_await Completion<>(*closing_);
    // Set ahead of RunClose, so that handlers of OnWindowStartClosing already see IsClosing as
    // true.
    closing_.emplace();
    co_await RunClose(playSound);
}

Task<> BaseWindowView::RunClose(bool playSound) {
    emit OnWindowStartClosing();
    WindowManager* manager = WindowManager::Instance();
    if (playSound && manager) manager->InvokeSound(CloseSoundEvent());

    if (settings) {
        Tween sequence = Tween::Sequence(this);
        if (hasWindowContainer) {
            // Starts from the present scale, as the fades below start from the present opacity, so
            // a window that is not fully open does not jump before it shrinks.
            sequence = sequence.Join(Tween::To<QVector3D>(this, {BodyScaleX(), BodyScaleY(), 1},
                                                          settings->windowEndScale, settings->windowEndScaleDuration,
                                                          [this](QVector3D scale) { SetBodyScale(scale); })
                                         .SetEase(settings->windowEndScaleEase));
        }
        if (hasWindowCanvasGroup) {
            sequence = sequence.Join(
                Tween::To(this, BodyOpacity(), 0.0f, settings->windowEndAlphaFadeDuration, [this](float alpha) {
                    SetBodyOpacity(alpha);
                }).SetEase(settings->windowEndAlphaFadeEase));
        }
        if (hasBackground) {
            sequence = sequence.Join(
                Tween::To(this, BackgroundAlpha(), 0.0f, settings->backgroundEndAlphaFadeDuration, [this](float alpha) {
                    SetBackgroundAlpha(alpha);
                }).SetEase(settings->backgroundEndAlphaFadeEase));
        }
        try {
            co_await sequence;
        } catch (const std::exception& error) {
            Log::Error("[{}] Error during close animation: {}", Name(), error.what());
            SetClosedLook();
        }
    }

    // Fetched again, since the manager may have gone while the animation ran.
    manager = WindowManager::Instance();
    if (manager) {
        // An exception must not leave this coroutine here: closing_ would stay set, and each later
        // opening or close would wait for a completion that never comes.
        try {
            manager->RegisterWindowClose(this);
        } catch (const std::exception& error) {
            Log::Error("[{}] Error when unregistering window: {}", Name(), error.what());
        }
    } else {
        Log::Warning("[{}] WindowManager.Instance is null! Cannot unregister window.", Name());
    }
    // The look for the next opening, in the same frame as the deactivation, so no frame shows the window whole.
    SetOpenLook();
    Object().SetActive(false);
    isOpen_ = false;
    StopCountingWithMatch();
    // The close is over before anyone hears of it: with closing_ empty, a handler of
    // OnWindowClosed can open the window again without waiting for this close. Those who await the
    // completion resume after the signal has gone out.
    const Completion<> closed = *std::exchange(closing_, std::nullopt);
    emit OnWindowClosed();
    closed.Set();
}

}  // namespace zovu::client::reward::windows

#include "moc_BaseWindowView.cpp"
