/*
 * Reports ad revenue and click counts to the reward server and turns the answers into a balance,
 * limits, warnings and blocks. A payload passes from SendRevenuePayload through Report to
 * HandleRevenueAnswer, which schedules FlushClicks. Until then clicks gather in clickBuffer_, and
 * a failed revenue answer empties it. Revenue and click answers meet in ProcessClickStatus, which
 * sets the end of a block.
 */
#include "client/ads/AdRevenueTracker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include "client/ads/AdProviderLocator.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AdsRewardSettings.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/ServerProvider.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/Analytics.h"

namespace zovu::client {

using namespace engine;
using reward::RequestResult;
using reward::ServerProvider;

namespace {

// The result is marked as UTC, so that its date, used for the midnight fallback of a block, is the
// UTC date.
QDateTime DeviceNowUtc() {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Time::DeviceUtc().time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(since.count(), Qt::UTC);
}

}  // namespace

QString AdRevenueTracker::AdRevenuePayload::ToString() const {
    // The last arg call fills %2 to %7 in one pass, so a percent sign inside a network or unit
    // name is not taken for a placeholder.
    return QString(
               "Revenue: %1, Currency: %2, AdNetwork: %3, AdPlacementId: %4, AdUnitName: %5, AdType: %6, IsMacros: %7")
        .arg(Revenue)
        .arg(Currency, AdNetwork, AdPlacementId, AdUnitName, AdType, IsMacros ? "True" : "False");
}

AdRevenueTracker::AdRevenueTracker(ServerProvider& server, reward::AuthManager& auth,
                                   const reward::AdsRewardSettings& settings, reward::CrystalBalanceSO* balance,
                                   float clickFlushDelay)
    : server_(server), auth_(auth), settings_(settings), balance_(balance), clickFlushDelay_(clickFlushDelay) {
    StartUp();
}

AdRevenueTracker::~AdRevenueTracker() = default;

AdRevenueTracker* AdRevenueTracker::Instance() {
    return reward::AdsRewardServices::Find<AdRevenueTracker>();
}

bool AdRevenueTracker::IsSignedIn() const {
    return auth_.IsAuthenticated();
}

// An invalid end means that no block was ever set. A block lapses by itself when the clock passes
// its end; no signal tells of that.
bool AdRevenueTracker::IsClickBlocked() const {
    return clickBlockUntil_.isValid() && DeviceNowUtc() < clickBlockUntil_;
}

Task<> AdRevenueTracker::StartUp() {
    // A failure here does not stop the start: Report asks for the hash again when it needs it.
    co_await UpdateDeviceHash();
    connect(&auth_, &reward::AuthManager::OnAuthSuccess, this, &AdRevenueTracker::HandleAuthSuccess);
    // A sign-in during the wait for the hash came before the connection above, so it is picked up
    // here.
    if (IsSignedIn()) FetchData();
}

Task<bool> AdRevenueTracker::UpdateDeviceHash() {
    const QString hash = co_await services::Analytics::Instance().RequestDeviceIdHash();
    if (hash.isEmpty()) {
        Log::Error("[AdRevenueTracker] The analytics service gave no device hash");
        co_return false;
    }
    deviceHash_ = hash;
    co_return true;
}

void AdRevenueTracker::SendRevenuePayload(AdRevenuePayload payload) {
    if (payload.AdType != "Interstitial" && payload.AdType != "Rewarded") return;
    if (!IsSignedIn()) return;
    Report(std::move(payload));
}

// The payload is taken by value because the coroutine may suspend, and a reference could then
// outlive the caller's object.
Task<> AdRevenueTracker::Report(AdRevenuePayload payload) {
    if (deviceHash_.isEmpty()) co_await UpdateDeviceHash();
    if (deviceHash_.isEmpty()) {
        Log::Error("AppMetrica Device Hash is empty!");
        co_return;
    }
    payload.AppMetricaId = deviceHash_;
    // Read at sending time, after any wait for the hash, and not when the impression happened.
    payload.IsMacros = AdProviderLocator::IsMacrosEnabled();
    Log::Info("[AdRevenueTracker] Reporting {}", payload.ToString().toStdString());
    HandleRevenueAnswer(co_await server_.Send("POST", "/api/AdRevenue", ToJson(payload), true));
}

void AdRevenueTracker::HandleRevenueAnswer(const RequestResult& result) {
    if (!result.Succeeded() || result.Response.isEmpty()) {
        // Clicks leave only on the back of a good answer, so those gathered so far are dropped
        // rather than added to a later report.
        clickBuffer_.clear();
        return;
    }
    QString error;
    const auto answer = TryFromJson<AdRevenueResponse>(result.Response, &error);
    if (!answer) {
        Log::Error("[AdRevenueTracker] Failed to parse the revenue answer: {}", error.toStdString());
        clickBuffer_.clear();
        return;
    }
    // Everything below, the limits and the click flush included, happens only with a balance
    // object.
    if (!balance_) return;
    balance_->SetCurrentBalance(answer->userBalanceCrystals);
    if (settings_.IsBalanceHidden()) balance_->GainWinnableCrystals(answer->crystalRevenue);

    // An answer without the field counts as no limit.
    const bool canEarnMore = answer->canEarnMore.value_or(true);
    // The new value is stored before the signal, so a slot that calls CanEarnMore already sees it.
    // With answers true, false, false, OnCanEarnMoreChanged fires once, at the first false, while
    // OnAdsLimited fires at both.
    if (std::exchange(canEarnMore_, canEarnMore) != canEarnMore) emit OnCanEarnMoreChanged(canEarnMore);
    if (!canEarnMore) emit OnAdsLimited();
    // Any type but "Interstitial", an empty one included, is announced as rewarded.
    emit OnAdRewarded(answer->adType == "Interstitial" ? services::AdFormat::Interstitial
                                                       : services::AdFormat::Rewarded);
    showCaptcha_ = answer->showCaptcha.value_or(true);
    Log::Info("[AdRevenueTracker] canEarnMore: {}, maxDailyAdViews: {}, maxDailyCrystalRevenue: {}", canEarnMore,
              answer->maxDailyAdViews, answer->maxDailyCrystalRevenue);
    ProcessClickStatus(answer->showWarning, answer->isAdBlocked, answer->blockAdUntil, answer->currentClickRatio,
                       answer->warningThresholdRatio, answer->blockThresholdRatio);
    // Clicks made during the delay go along. If two answers schedule two flushes, the first
    // empties the buffer and the second finds nothing to send unless new clicks have come.
    After(this, clickFlushDelay_, [this] { FlushClicks(); });
}

void AdRevenueTracker::SendClick(const ClickInfo& click) {
    if (!IsSignedIn()) return;
    // Clicks add up by type: two of {"R", 1} leave one entry of 2, sent as one request with a
    // clickCount of 2.
    clickBuffer_[click.AdType] += click.Click;
}

void AdRevenueTracker::FlushClicks() {
    Log::Info("[AdRevenueTracker] Flushing {} click entries", clickBuffer_.size());
    // When signed out, the entries stay in the buffer.
    if (clickBuffer_.empty() || !IsSignedIn()) return;
    for (const auto& [type, count] : clickBuffer_) {
        const QString body = QString::fromUtf8(
            QJsonDocument(QJsonObject{{"adType", type}, {"clickCount", count}}).toJson(QJsonDocument::Compact));
        // The answer may come after the tracker is destroyed, so the callback holds a QPointer and
        // checks it; the fetches below do the same.
        server_.Post(
            "/api/AdClick", body,
            [self = QPointer(this)](const RequestResult& result) {
                if (self) self->HandleClickAnswer(result);
            },
            true);
    }
    // Cleared without waiting for the answers, so a failed post is not repeated.
    clickBuffer_.clear();
}

// Serves both the posted clicks and the status fetch, so both answers must have the same fields.
void AdRevenueTracker::HandleClickAnswer(const RequestResult& result) {
    if (!result.Succeeded() || result.Response.isEmpty()) return;
    QString error;
    if (const auto answer = TryFromJson<AdClickResponse>(result.Response, &error)) {
        ProcessClickStatus(answer->showWarning, answer->isBlocked, answer->blockAdUntil, answer->currentClickRatio,
                           answer->warningThresholdRatio, answer->blockThresholdRatio);
    } else {
        Log::Error("[AdRevenueTracker] Failed to parse the click answer: {}", error.toStdString());
    }
}

void AdRevenueTracker::HandleCaptchaAnswer(const RequestResult& result) {
    // On failure the last known value stays, which is true at first.
    if (!result.Succeeded() || result.Response.isEmpty()) return;
    QString error;
    if (const auto answer = TryFromJson<CaptchaStatus>(result.Response, &error)) {
        showCaptcha_ = answer->showCaptcha;
    } else {
        Log::Error("[AdRevenueTracker] Failed to parse the captcha answer: {}", error.toStdString());
    }
}

// A block outranks a warning: with both flags set, only OnClickBlocked is raised. With neither
// set, an earlier block still runs to its end.
void AdRevenueTracker::ProcessClickStatus(bool showWarning, bool isBlocked, const std::optional<QString>& blockAdUntil,
                                          float currentRatio, float warningThreshold, float blockThreshold) {
    if (isBlocked) {
        std::optional<QDateTime> until;
        if (blockAdUntil) {
            // An end with an offset is converted: 01:00+03:00 becomes 22:00 UTC of the day before.
            // A text that does not parse counts as no end.
            const QDateTime parsed = QDateTime::fromString(*blockAdUntil, Qt::ISODateWithMs);
            if (parsed.isValid()) until = parsed.toUTC();
        }
        const QDateTime today = DeviceNowUtc();
        // The fallback is the next UTC midnight, so a block that arrives at 23:50 UTC without an
        // end lasts ten minutes.
        clickBlockUntil_ = until.value_or(QDateTime(today.date().addDays(1), QTime(0, 0), Qt::UTC));
        // Passes the server's end and not the fallback, so listeners can tell when none was given.
        emit OnClickBlocked(until, currentRatio, blockThreshold);
    } else if (showWarning) {
        emit OnClickWarning(currentRatio, warningThreshold, blockThreshold);
    }
}

void AdRevenueTracker::FetchData() {
    FetchClickStatus();
    FetchShowCaptcha();
}

void AdRevenueTracker::FetchClickStatus() {
    if (!IsSignedIn()) return;
    server_.Get(
        "/api/AdClick/status",
        [self = QPointer(this)](const RequestResult& result) {
            if (self) self->HandleClickAnswer(result);
        },
        true);
}

void AdRevenueTracker::FetchShowCaptcha() {
    if (!IsSignedIn()) return;
    server_.Get(
        "/api/games/" + server_.GameName() + "/captcha-status",
        [self = QPointer(this)](const RequestResult& result) {
            if (self) self->HandleCaptchaAnswer(result);
        },
        true);
}

void AdRevenueTracker::CheckAdLimits() {
    // Repeats the last known answer without asking the server.
    if (!canEarnMore_) emit OnAdsLimited();
}

void AdRevenueTracker::HandleAuthSuccess(const QString&) {
    // The fetches check the sign-in themselves, so auth_ must already report it when its signal is
    // raised.
    FetchData();
}

}  // namespace zovu::client

#include "moc_AdRevenueTracker.cpp"
