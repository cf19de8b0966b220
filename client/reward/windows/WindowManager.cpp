/*
 * Keeps the open windows in order and turns the top one's wish into show and hide events for the
 * banners. Opening, closing, a scene change, regained focus and the ads switch lead to
 * UpdateAdsForTopWindow or RestoreDefaultAdsIfNeeded; the first follows the top window, the second
 * cleans the stack and falls back to the default state when nothing is left. Two flags stop these
 * methods from entering themselves again, since each may call the other. The ad layer's answers
 * come back separately through the Invoke methods, which alone change the banner type held as
 * shown.
 */
#include "client/reward/windows/WindowManager.h"

#include <QGuiApplication>
#include <QMetaMethod>

#include <boost/describe/enum_to_string.hpp>

#include "client/reward/windows/BaseWindowView.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The restore after a start or a scene change waits for the scene to settle.
constexpr float kRestoreDelaySeconds = 0.1f;

// Reads the stack only after the wait, so a window opened or closed during the 0.1 seconds counts
// in the decision.
Task<> RestoreAfterDelay(WindowManager* manager) {
    co_await Wait::Seconds(kRestoreDelaySeconds);
    manager->RestoreDefaultAdsIfNeeded();
}

/// Clears a guard on every way out.
struct Guard {
    // The destructor sets the flag to false rather than to its former value, so callers must test
    // the flag before making a guard; a second guard on the same flag would release it too early.
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard() { flag_ = false; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& flag_;
};

}  // namespace

QString WindowManager::NameOf(const BaseWindowView* window) {
    if (!window || window->Object().Name().isEmpty()) return "UnknownWindow";
    return window->Object().Name();
}

// Null entries keep their places, so the result has as many elements as GetActiveWindowCount
// reports and its last element is the top.
std::vector<BaseWindowView*> WindowManager::Stack() const {
    std::vector<BaseWindowView*> stack;
    for (const QPointer<BaseWindowView>& window : activeWindows_) stack.push_back(window.data());
    return stack;
}

// Only asks for the banner: currentShownBanner_ stays as it is until the ad layer reports through
// InvokeBannerShow. A request made while nobody listens is not stored for later.
void WindowManager::Show(WindowBannerType type) {
    if (isSignalConnected(QMetaMethod::fromSignal(&WindowManager::OnBannerShow))) emit OnBannerShow(type);
}

void WindowManager::Hide(WindowBannerType type) {
    if (isSignalConnected(QMetaMethod::fromSignal(&WindowManager::OnBannerHide))) emit OnBannerHide(type);
}

// Addresses both banner types, so the outcome does not depend on which one was up before. The hide
// goes first, so the large banner is told to leave before the small one is asked for.
void WindowManager::ShowDefault() {
    Hide(WindowBannerType::MediumRectangle);
    if (showBannerWhenNoWindows) {
        Show(WindowBannerType::Banner);
    } else {
        Hide(WindowBannerType::Banner);
    }
}

void WindowManager::UpdateAdsForTopWindow() {
    // A directly connected listener of the banner events runs inside the emit; if it called
    // ForceRefreshAds, control would come back here and, without this test, could go round without
    // end.
    if (isUpdatingAds_) return Log::Warning("[WindowManager] Preventing recursive call to UpdateAdsForTopWindow");
    const Guard guard(isUpdatingAds_);
    if (!shouldShowAds_) {
        Hide(WindowBannerType::Banner);
        Hide(WindowBannerType::MediumRectangle);
        return;
    }
    if (activeWindows_.empty()) {
        // Whatever showBannerWhenNoWindows says.
        Hide(WindowBannerType::MediumRectangle);
        Show(WindowBannerType::Banner);
        return;
    }
    try {
        const BaseWindowView* top = activeWindows_.back();
        if (!top) {
            Log::Warning("[WindowManager] Top window is null, showing default banner");
            CleanupInvalidWindows();
            if (!isRestoringAds_) {
                RestoreDefaultAdsIfNeeded();
            } else {
                Hide(WindowBannerType::MediumRectangle);
                Show(WindowBannerType::Banner);
            }
            return;
        }
        // Each case settles both types, hiding before showing. When a MediumRectangle window
        // closes above a Banner window, the events are hide MediumRectangle, then show Banner.
        switch (top->AdOptions()) {
            case WindowAdOptions::None:
                Hide(WindowBannerType::Banner);
                Hide(WindowBannerType::MediumRectangle);
                break;
            case WindowAdOptions::Banner:
                Hide(WindowBannerType::MediumRectangle);
                Show(WindowBannerType::Banner);
                break;
            case WindowAdOptions::MediumRectangle:
                Hide(WindowBannerType::Banner);
                Show(WindowBannerType::MediumRectangle);
                break;
        }
    } catch (const std::exception& error) {
        Log::Error("[WindowManager] Error in UpdateAdsForTopWindow: {}", error.what());
        if (!isRestoringAds_) {
            RestoreDefaultAdsIfNeeded();
        } else {
            ShowDefault();
        }
    }
}

// The cleanup comes first, so a closed or hidden window cannot decide the banner. The flag stays
// set while UpdateAdsForTopWindow runs, which tells that method not to call back here from its own
// fallbacks.
void WindowManager::RestoreDefaultAdsIfNeeded() {
    if (isRestoringAds_) return Log::Warning("[WindowManager] Preventing recursive call to RestoreDefaultAdsIfNeeded");
    const Guard guard(isRestoringAds_);
    CleanupInvalidWindows();
    if (!activeWindows_.empty() && activeWindows_.back()) {
        if (isUpdatingAds_)
            return Log::Warning("[WindowManager] Skipping UpdateAdsForTopWindow call to prevent recursion");
        return UpdateAdsForTopWindow();
    }
    if (!activeWindows_.empty()) Log::Warning("[WindowManager] Top window is null, showing default banner");
    ShowDefault();
}

// Rebuilds the stack from the windows that still exist and are active, in their old order: with B
// hidden and C deleted, A, B, C, D becomes A, D. It raises neither OnWindowClose nor a banner
// event, so callers refresh the banner themselves.
void WindowManager::CleanupInvalidWindows() {
    if (activeWindows_.empty()) return;
    std::vector<QPointer<BaseWindowView>> survivors;
    int dropped = 0;
    for (const QPointer<BaseWindowView>& window : activeWindows_) {
        // The null test has to come first, since IsDestroyed needs an object to be called on.
        if (!window || window->IsDestroyed()) {
            Log::Warning("[WindowManager] Found null window reference in stack. Removing it.");
            ++dropped;
        } else if (!window->Object().IsActiveInHierarchy()) {
            Log::Warning("[WindowManager] Found inactive window in stack: {}. Removing it.", NameOf(window));
            ++dropped;
        } else {
            survivors.push_back(window);
        }
    }
    activeWindows_ = std::move(survivors);
    if (dropped > 0) {
        Log::Info("[WindowManager] Cleaned up {} invalid windows. Remaining: {}", dropped, activeWindows_.size());
    }
}

// Does not look for duplicates: a window registered twice holds two entries and needs two closes
// to leave the stack. The banner is decided before OnWindowOpen goes out, so its listeners run
// after the ad requests.
void WindowManager::RegisterWindowOpen(BaseWindowView* window) {
    if (!window) return;
    activeWindows_.emplace_back(window);
    Log::Info("[WindowManager] Window registered as open: {}, AdOptions: {}, Total windows: {}, shouldShowAds: {}",
              NameOf(window), boost::describe::enum_to_string(window->AdOptions(), "?"), activeWindows_.size(),
              shouldShowAds_);
    UpdateAdsForTopWindow();
    emit OnWindowOpen(window);
}

void WindowManager::RegisterWindowClose(BaseWindowView* window) {
    if (!window) return Log::Warning("[WindowManager] RegisterWindowClose called with null window!");
    if (activeWindows_.empty())
        return Log::Warning("[WindowManager] RegisterWindowClose called but activeWindows is empty!");
    try {
        if (activeWindows_.back() == window) {
            activeWindows_.pop_back();
            Log::Info("[WindowManager] Top window closed: {}, Remaining windows: {}, shouldShowAds: {}", NameOf(window),
                      activeWindows_.size(), shouldShowAds_);
            // The last close goes through the restore because that path honours
            // showBannerWhenNoWindows, while UpdateAdsForTopWindow shows the small banner on an
            // empty stack regardless.
            if (activeWindows_.empty()) {
                RestoreDefaultAdsIfNeeded();
            } else {
                UpdateAdsForTopWindow();
            }
        } else {
            // Only the uppermost occurrence goes; the others keep their order, and the top, its banner.
            const auto uppermost = std::find(activeWindows_.rbegin(), activeWindows_.rend(), window);
            if (uppermost == activeWindows_.rend()) {
                Log::Warning("[WindowManager] Window {} was not found in the stack!", NameOf(window));
            } else {
                // A reverse iterator's base() lies one element further on, hence the step before
                // converting. For A, B, C and a close of B, uppermost.base() points at C and
                // next(uppermost).base() at B, the entry to erase.
                activeWindows_.erase(std::next(uppermost).base());
            }
        }
        emit OnWindowClose(window);
    } catch (const std::exception& error) {
        Log::Error("[WindowManager] Error in RegisterWindowClose: {}", error.what());
    }
}

// For a window whose AdOptions changed while it was open. A window lower in the stack can be
// skipped, as its options are read afresh once it becomes the top.
void WindowManager::UpdateAdsForWindow(BaseWindowView* window) {
    if (!window) return Log::Warning("[WindowManager] UpdateAdsForWindow called with null window");
    if (activeWindows_.empty()) return Log::Warning("[WindowManager] UpdateAdsForWindow: no windows in stack");
    if (activeWindows_.back() != window) {
        return Log::Info("[WindowManager] UpdateAdsForWindow: {} is not the top window, skipping", NameOf(window));
    }
    try {
        UpdateAdsForTopWindow();
    } catch (const std::exception& error) {
        Log::Error("[WindowManager] Error in UpdateAdsForWindow: {}", error.what());
    }
}

// The flag must be stored before the update, which reads it: false hides both banners, true
// decides again from the stack.
void WindowManager::SetAdsEnabled(bool enabled) {
    shouldShowAds_ = enabled;
    Log::Info("[WindowManager] SetAdsEnabled called: {}", enabled);
    UpdateAdsForTopWindow();
}

void WindowManager::ForceShowDefaultBanner() {
    // Without the cleanup, a deleted or hidden window left in the stack would block the default
    // banner.
    CleanupInvalidWindows();
    if (!activeWindows_.empty()) {
        return Log::Info("[WindowManager] ForceShowDefaultBanner: Cannot force banner, active window present ({})",
                         NameOf(activeWindows_.back()));
    }
    ShowDefault();
}

void WindowManager::ForceRefreshAds() {
    // Logged before the cleanup, so that the entries about to be dropped still appear.
    LogWindowStack();
    CleanupInvalidWindows();
    UpdateAdsForTopWindow();
}

void WindowManager::LogWindowStack() const {
    if (activeWindows_.empty()) return Log::Info("[WindowManager] Window stack is empty");
    QString lines = QString("[WindowManager] Current window stack (count: %1):").arg(activeWindows_.size());
    // Tests and then decrements, so the unsigned index stops at 0 without wrapping in the body.
    // Three windows are listed as TOP, #2, #1.
    for (std::size_t i = activeWindows_.size(); i-- > 0;) {
        const BaseWindowView* window = activeWindows_[i];
        const QString place = i + 1 == activeWindows_.size() ? "TOP" : "#" + QString::number(i + 1);
        lines +=
            QString("\n  %1: %2 (AdOptions: %3, Active: %4)")
                .arg(place, NameOf(window), window ? boost::describe::enum_to_string(window->AdOptions(), "?") : "?",
                     window && window->Object().IsActiveInHierarchy() ? "True" : "False");
    }
    Log::Info("{}", lines);
}

// The size is set before the type, so a directly connected listener of OnCurrentBannerSizeChanged
// that asks IsBannerShown still gets the previous type.
void WindowManager::InvokeBannerShow(WindowBannerType type, QVector2D size) {
    SetCurrentBannerSize(size);
    currentShownBanner_ = type;
}

void WindowManager::InvokeBannerHide(WindowBannerType type, QVector2D size) {
    // A late report must not overwrite the size of the banner that took over: once MediumRectangle
    // is reported shown, a hide of Banner is ignored.
    if (type != currentShownBanner_) return;
    SetCurrentBannerSize(size);
    currentShownBanner_ = WindowBannerType::Banner;
}

void WindowManager::InvokeBannerLoaded(QVector2D size) {
    emit OnBannerLoaded(size);
}

void WindowManager::SetCurrentBannerSize(QVector2D size) {
    // The squared length is compared, so 1e-10 means a change shorter than 0.00001. The stored
    // size is left alone then, so small drifts add up against it until they are large enough to
    // announce.
    if ((size - currentBannerSize_).lengthSquared() < 1e-10f) return;
    currentBannerSize_ = size;
    emit OnCurrentBannerSizeChanged(size);
}

void WindowManager::RestoreLater() {
    RestoreAfterDelay(this);
}

void WindowManager::OnCreate() {
    // A duplicate leaves before the connections below are made, so it does not react to scene or
    // focus changes.
    if (Instance() != this) {
        Log::Warning("[WindowManager] Multiple instances of WindowManager detected! Destroying duplicate.");
        Object().Destroy();
        return;
    }
    Log::Info("[WindowManager] Initialized");
    // Stale windows go at once, while the banner waits for the delayed restore. Passing this as
    // the context ends the connection together with the manager.
    connect(&SceneManager::Instance(), &SceneManager::ActiveSceneChanged, this, [this] {
        CleanupInvalidWindows();
        RestoreLater();
    });
    // The cast gives null when the application is not a GUI one; focus changes are then not
    // followed.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) return;
            Log::Info("[WindowManager] Application focus gained, shouldShowAds: {}", shouldShowAds_);
            RestoreDefaultAdsIfNeeded();
        });
    }
}

void WindowManager::OnStart() {
    Log::Info("[WindowManager] Start called, invoking initial ad setup.");
    RestoreLater();
}

}  // namespace zovu::client::reward::windows

#include "moc_WindowManager.cpp"
