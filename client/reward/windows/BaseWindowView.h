#pragma once

#include <QPointer>
#include <QSize>
#include <functional>

#include <QVector2D>
#include <QVector3D>

#include "client/reward/windows/WindowAdOptions.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/async/Tween.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {
class WindowManager;
}

namespace zovu::client::reward::windows {

struct SO_WindowSettings;

/// The base of every reward window's view: its look, its pop-in and pop-out, and its place above a banner. C++ runs
/// the animations; the QML file binds the backdrop to `BackgroundAlpha` and the body to `BodyScale`, `BodyOpacity`
/// and `BodyY` (a `RewardWindowFrame` does that) and reports the body's height. Over a match an open window counts
/// once with the match's window counter, so the cursor is free and the controls rest.
class BaseWindowView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(float, BackgroundAlpha, 1)
    ZOVU_PROPERTY(float, BodyScaleX, 1)
    ZOVU_PROPERTY(float, BodyScaleY, 1)
    ZOVU_PROPERTY(float, BodyOpacity, 1)
    ZOVU_PROPERTY(float, BodyY, 0)

public:
    explicit BaseWindowView(engine::UiLayer layer = engine::UiLayer::Window);
    ~BaseWindowView() override;

    virtual QString OpenSoundEvent() const { return "OpenWindow"; }
    virtual QString CloseSoundEvent() const { return "CloseWindow"; }

    /// Completes when the open animation has ended. An opening asked for while the window closes waits for the close.
    virtual engine::Task<> ShowWindowAsync();
    void ShowWindow() { ShowWindowAsync(); }
    /// Completes after `OnWindowClosed`. A close asked for while one runs waits for that one.
    engine::Task<> CloseWindowAsync(bool playSound);
    void CloseWindow(bool playSound) { CloseWindowAsync(playSound); }
    Q_INVOKABLE void Close() { CloseWindow(true); }

    bool IsClosing() const { return closing_.has_value(); }
    /// Completes at once when no close runs.
    engine::Task<> FinishClosing();

    void SetAdOptions(WindowAdOptions options);
    WindowAdOptions AdOptions() const { return adOptions; }
    float WindowAdOffset() const { return adOffset; }
    bool ApplyAdPositioning() const { return applyAdPositioning; }
    bool ShouldShowBanner() const { return adOptions == WindowAdOptions::Banner; }
    bool ShouldShowMediumBanner() const { return adOptions == WindowAdOptions::MediumRectangle; }
    float OriginalBackgroundAlpha() const { return originalBackgroundAlpha_; }

    /// Moves the body up, untweened, until its bottom clears a banner of that size.
    void UpdateWindowPosition(QVector2D adSize);

    /// The body's height in layout units, which the QML file reports.
    Q_INVOKABLE void SetBodyHeight(float height) { bodyHeight_ = height; }

    // Authored. The backdrop, the body and its opacity are parts of the QML file; a window that lacks one says so,
    // and its animations leave that part out.
    bool hasBackground = true;
    /// The backdrop's alpha as authored.
    float backgroundAlpha = 1;
    bool hasWindowContainer = true;
    bool hasWindowCanvasGroup = true;
    /// Shared by all windows; null when missing.
    const SO_WindowSettings* settings;
    WindowAdOptions adOptions = WindowAdOptions::Banner;
    /// Layout units between the banner's top and the body's bottom.
    float adOffset = 100;
    bool applyAdPositioning = true;
    /// The screen in pixels; the game window's by default.
    std::function<QSize()> screenSize;

signals:
    void OnWindowStartClosing();
    void OnWindowClosed();

protected:
    /// Once, when the object is first active. An override calls this first.
    virtual void Wake();

    void OnCreate() final { Wake(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    QString Name() const;
    QSize CurrentScreenSize() const;
    void SetBodyScale(QVector3D scale);
    void SetOpenLook();
    void SetClosedLook();
    /// Counts with the match's window counter while open, once.
    void CountWithMatch();
    void StopCountingWithMatch();
    engine::Task<> RunClose(bool playSound);

    float originalBackgroundAlpha_ = 1;
    QSize prevResolution_;
    float bodyHeight_ = 0;
    bool isOpen_ = false;
    std::optional<engine::Completion<>> closing_;
    QPointer<client::WindowManager> counter_;
};

}  // namespace zovu::client::reward::windows
