#pragma once

#include <QObject>

namespace zovu::client {

/// An ad source for the reward windows.
class IAdProvider : public QObject {
    Q_OBJECT

public:
    virtual bool CanEarnMore() const = 0;
    virtual bool IsClickBlocked() const = 0;
    virtual bool IsReadyInterstitial() const = 0;
    virtual bool IsReadyRewarded() const = 0;
    /// Seconds left of the interstitial cooldown.
    virtual float InterstitialCooldownRemaining() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded(const QString& placement) = 0;

signals:
    /// An ad has gone, whether or not no-ads was bought: the player asked for it, and only a shown ad earns.
    void OnAdShown();
};

/// The reward windows' way to ads, and the flag that marks the revenue reports of the hidden ad-watching window.
class AdProviderLocator {
public:
    /// Null until the reward feature has made its source.
    static IAdProvider* Instance();
    static void SetInstance(IAdProvider* provider);

    static bool IsMacrosEnabled();
    static void SetIsMacrosEnabled(bool enabled);
};

/// The source over the game's ads and the revenue tracker. It shows only ads that are ready.
class AdsAdProvider final : public IAdProvider {
    Q_OBJECT

public:
    AdsAdProvider();
    ~AdsAdProvider() override;

    bool CanEarnMore() const override;
    bool IsClickBlocked() const override;
    bool IsReadyInterstitial() const override;
    bool IsReadyRewarded() const override;
    float InterstitialCooldownRemaining() const override;
    void ShowInterstitial() override;
    void ShowRewarded(const QString& placement) override;
};

}  // namespace zovu::client
