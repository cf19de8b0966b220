#pragma once

#include <QObject>
#include <functional>

namespace zovu::client {

/// What a window's two kinds of ad have in common. A window holds one as a member, and its wait ends with it.
class AdPresenter : public QObject {
public:
    /// Optional hooks: before every Present, and before one that shows an ad.
    std::function<void()> BeforePresent;
    std::function<void()> BeforePresentAd;

protected:
    void StopWaiting();
};

/// Shows an interstitial when one may be shown, and continues after it, or else at once.
class InterstitialAdProvider : public AdPresenter {
public:
    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    void Present();

private:
    void Finish();

    std::function<void()> handler_;
};

/// Shows a rewarded ad and calls the handler if that very ad, of the placement asked for, earns its reward. With
/// no-ads bought, the reward is granted at once; without ads at all, nothing is earned.
class RewardedAdProvider : public AdPresenter {
public:
    void SetHandler(std::function<void(bool earned)> handler) { handler_ = std::move(handler); }

    /// Does not check that an ad is ready: offer the button only while one is.
    void Present(const QString& placement);

private:
    void Finish(bool earned);

    std::function<void(bool)> handler_;
};

}  // namespace zovu::client
