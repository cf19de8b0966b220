#pragma once

#include "client/ads/AdPresenters.h"
#include "client/shell/windows/MatchWindow.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

class PlayerViewProvider;
class RespawnPointsProvider;

/// Opens when the local character dies. The player goes on from the current checkpoint, skips to the next one for a
/// rewarded ad, or leaves.
class RespawnWindow : public MatchWindow {
    Q_OBJECT
    ZOVU_PROPERTY(bool, CanSkip)

public:
    struct Settings {
        bool NoAds = false;  // continuing shows no interstitial, and is not reported
        bool ShowSkipButton = true;
        ZOVU_RECORD(Settings, NoAds, ShowSkipButton)
    };

    explicit RespawnWindow(const Settings& settings);

    void Show();
    void Hide();

    Q_INVOKABLE void Continue();
    Q_INVOKABLE void SkipCheckpoint();
    Q_INVOKABLE void BackToMenu();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Respawn();
    void RespawnAtNextCheckpoint();
    void Report(const QString& event) const;

    Settings settings_;
    PlayerViewProvider* player_ = nullptr;
    RespawnPointsProvider* checkpoints_ = nullptr;  // null in a scene without any
    InterstitialAdProvider respawnAd_;
    InterstitialAdProvider menuAd_;
    RewardedAdProvider skipAd_;
};

}  // namespace zovu::client
