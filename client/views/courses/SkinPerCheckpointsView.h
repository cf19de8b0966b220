#pragma once

#include "client/ads/AdPresenters.h"
#include "client/shell/windows/MatchWindow.h"
#include "client/views/courses/SkinIconReveal.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

class SkinPerCheckpointsProvider;

/// Shows how much of the checkpoints' skin is earned. A full one is offered for a rewarded ad, and once that is
/// watched the player says whether to wear it.
class SkinPerCheckpointsView : public MatchWindow {
    Q_OBJECT
    Q_PROPERTY(QObject* Reveal READ Reveal CONSTANT)
    ZOVU_PROPERTY(QString, SkinModel)
    ZOVU_PROPERTY(int, CheckpointsLeft)
    ZOVU_PROPERTY(bool, IsEarned)

public:
    struct Settings {
        bool ShowAd = true;  // an interstitial on Continue and Deny
        ZOVU_RECORD(Settings, ShowAd)
    };

    explicit SkinPerCheckpointsView(const Settings& settings);

    QObject* Reveal() { return &reveal_; }

    Q_INVOKABLE void Continue();
    Q_INVOKABLE void Deny();
    Q_INVOKABLE void WatchAd();
    Q_INVOKABLE void TakeSkin(bool wear);

private:
    void OnCreate() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void AfterInterstitial(std::function<void()> action);
    engine::Routine HoldPlayer();

    bool showAd_;
    SkinPerCheckpointsProvider* provider_ = nullptr;
    SkinIconReveal reveal_;
    InterstitialAdProvider interstitial_;
    RewardedAdProvider skinAd_;
};

}  // namespace zovu::client
