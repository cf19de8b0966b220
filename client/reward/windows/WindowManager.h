#pragma once

#include <QPointer>
#include <vector>

#include <QVector2D>

#include "client/reward/windows/WindowAdOptions.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client::reward::windows {

class BaseWindowView;

/// The stack of open reward windows. From the top window it decides which banner the ad layer should show, relays
/// the banner's size so that windows can clear it, and relays the windows' sound names. Everything it decides goes
/// out as events; an ad layer or a sound player attaches by listening. Not the match's window counter.
class WindowManager : public engine::Component, public engine::SceneSingleton<WindowManager> {
    Q_OBJECT

public:
    void RegisterWindowOpen(BaseWindowView* window);
    void RegisterWindowClose(BaseWindowView* window);
    void UpdateAdsForWindow(BaseWindowView* window);

    void UpdateAdsForTopWindow();
    void RestoreDefaultAdsIfNeeded();
    void CleanupInvalidWindows();

    int GetActiveWindowCount() const { return static_cast<int>(activeWindows_.size()); }
    bool HasActiveWindows() const { return !activeWindows_.empty(); }
    /// From the bottom; a window gone since reads as null.
    std::vector<BaseWindowView*> Stack() const;

    void SetAdsEnabled(bool enabled);
    void ForceShowDefaultBanner();
    void ForceRefreshAds();
    void LogWindowStack() const;

    // Reports of the ad layer.
    void InvokeBannerShow(WindowBannerType type, QVector2D size);
    void InvokeBannerHide(WindowBannerType type, QVector2D size);
    void InvokeBannerLoaded(QVector2D size);
    bool IsBannerShown(WindowBannerType type) const { return type == currentShownBanner_; }

    QVector2D CurrentBannerSize() const { return currentBannerSize_; }
    void SetCurrentBannerSize(QVector2D size);

    void InvokeSound(const QString& soundEvent) { emit OnWindowSound(soundEvent); }

    bool showBannerWhenNoWindows = true;

signals:
    void OnWindowOpen(BaseWindowView* window);
    void OnWindowClose(BaseWindowView* window);
    /// A sound's name; empty for none.
    void OnWindowSound(const QString& soundEvent);
    void OnBannerLoaded(QVector2D size);
    void OnBannerShow(WindowBannerType type);
    void OnBannerHide(WindowBannerType type);
    void OnCurrentBannerSizeChanged(QVector2D size);

private:
    void OnCreate() override;
    void OnStart() override;

    void Show(WindowBannerType type);
    void Hide(WindowBannerType type);
    /// The default state: no medium rectangle, and the small banner as `showBannerWhenNoWindows` says.
    void ShowDefault();
    void RestoreLater();
    static QString NameOf(const BaseWindowView* window);

    std::vector<QPointer<BaseWindowView>> activeWindows_;
    bool shouldShowAds_ = true;
    WindowBannerType currentShownBanner_ = WindowBannerType::Banner;
    QVector2D currentBannerSize_;
    bool isUpdatingAds_ = false;
    bool isRestoringAds_ = false;
};

}  // namespace zovu::client::reward::windows
