#pragma once

#include <QDateTime>
#include <QObject>
#include <map>

#include "platform/engine/async/Task.h"
#include "platform/engine/storage/Record.h"
#include "platform/services/AdNetwork.h"

namespace zovu::client {

namespace reward {
class AdsRewardSettings;
class AuthManager;
class CrystalBalanceSO;
class ServerProvider;
struct RequestResult;
}  // namespace reward

/// Reports every paid interstitial and rewarded impression of a signed-in player, and the clicks on them, to the
/// reward backend, and turns its answers into the crystal balance, the day's earning limit, click warnings and blocks.
/// A report that cannot be sent is dropped, never sent later; clicks leave only after a revenue answer.
class AdRevenueTracker : public QObject {
    Q_OBJECT

public:
    struct AdRevenuePayload {
        QString AppMetricaId;
        float Revenue = 0;
        QString Currency;
        QString AdNetwork;
        QString AdPlacementId;
        QString AdUnitName;
        QString AdType;
        bool IsMacros = false;
        ZOVU_RECORD(AdRevenuePayload, AppMetricaId, Revenue, Currency, AdNetwork, AdPlacementId, AdUnitName, AdType,
                    IsMacros)
        /// Without the device hash.
        QString ToString() const;
    };
    struct ClickInfo {
        QString AdType;  // "I" or "R"
        int Click = 1;
    };
    struct AdRevenueResponse {
        float userBalanceCrystals = 0;
        float crystalRevenue = 0;
        std::optional<bool> canEarnMore;
        int maxDailyAdViews = 0;
        float maxDailyCrystalRevenue = 0;
        bool showWarning = false;
        bool isAdBlocked = false;
        std::optional<bool> showCaptcha;
        std::optional<QString> blockAdUntil;
        float currentClickRatio = 0;
        float warningThresholdRatio = 0;
        float blockThresholdRatio = 0;
        QString adType;
        ZOVU_RECORD(AdRevenueResponse, userBalanceCrystals, crystalRevenue, canEarnMore, maxDailyAdViews,
                    maxDailyCrystalRevenue, showWarning, isAdBlocked, showCaptcha, blockAdUntil, currentClickRatio,
                    warningThresholdRatio, blockThresholdRatio, adType)
    };
    struct AdClickResponse {
        bool showWarning = false;
        bool isBlocked = false;
        std::optional<QString> blockAdUntil;
        float currentClickRatio = 0;
        float warningThresholdRatio = 0;
        float blockThresholdRatio = 0;
        ZOVU_RECORD(AdClickResponse, showWarning, isBlocked, blockAdUntil, currentClickRatio, warningThresholdRatio,
                    blockThresholdRatio)
    };
    struct CaptchaStatus {
        bool showCaptcha = false;
        ZOVU_RECORD(CaptchaStatus, showCaptcha)
    };

    AdRevenueTracker(reward::ServerProvider& server, reward::AuthManager& auth,
                     const reward::AdsRewardSettings& settings, reward::CrystalBalanceSO* balance,
                     float clickFlushDelay);
    ~AdRevenueTracker() override;
    static AdRevenueTracker* Instance();

    void SendRevenuePayload(AdRevenuePayload payload);
    void SendClick(const ClickInfo& click);
    void FetchData();
    void FetchClickStatus();
    void FetchShowCaptcha();
    void CheckAdLimits();
    void HandleAuthSuccess(const QString& token);

    bool CanEarnMore() const { return canEarnMore_; }
    bool ShowCaptcha() const { return showCaptcha_; }
    /// Compares instants, so that a change of the device's clock or time zone does not move the block's end.
    bool IsClickBlocked() const;

signals:
    void OnClickWarning(float currentRatio, float warningThreshold, float blockThreshold);
    /// Without an end from the server, the block lasts until the next UTC midnight.
    void OnClickBlocked(std::optional<QDateTime> blockUntilUtc, float currentRatio, float blockThreshold);
    void OnCanEarnMoreChanged(bool canEarnMore);
    void OnAdsLimited();
    void OnAdRewarded(zovu::services::AdFormat type);

private:
    engine::Task<> StartUp();
    engine::Task<> Report(AdRevenuePayload payload);
    engine::Task<bool> UpdateDeviceHash();
    void HandleRevenueAnswer(const reward::RequestResult& result);
    void HandleClickAnswer(const reward::RequestResult& result);
    void HandleCaptchaAnswer(const reward::RequestResult& result);
    void ProcessClickStatus(bool showWarning, bool isBlocked, const std::optional<QString>& blockAdUntil,
                            float currentRatio, float warningThreshold, float blockThreshold);
    void FlushClicks();
    bool IsSignedIn() const;

    reward::ServerProvider& server_;
    reward::AuthManager& auth_;
    const reward::AdsRewardSettings& settings_;
    reward::CrystalBalanceSO* balance_;
    float clickFlushDelay_;
    QString deviceHash_;  // Never logged.
    bool canEarnMore_ = true;
    bool showCaptcha_ = true;
    QDateTime clickBlockUntil_;
    std::map<QString, int> clickBuffer_;
};

}  // namespace zovu::client
