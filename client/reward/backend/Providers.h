#pragma once

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/BackendRecords.h"
#include "client/reward/backend/RequestResult.h"

namespace zovu::client::reward {

/// The backend's areas, one call each, with fixed paths; the answer is the caller's to read. Each is a part of the
/// reward services, so `Instance` is null only outside the game or while the feature is off.
template <class Provider>
class BackendProvider {
public:
    static Provider* Instance() { return AdsRewardServices::Find<Provider>(); }
};

/// Sends through the live transport; without one the call fails at once, as a configuration fault.
void SendToBackend(const QByteArray& method, const QString& endpoint, const QString& json, RequestCallback callback,
                   bool requireAuth = true);

class GamesProvider : public BackendProvider<GamesProvider> {
public:
    void RequestGamesSync(const std::vector<GameSyncRequest>& requests, RequestCallback callback);
};

class HistoryAdsProvider : public BackendProvider<HistoryAdsProvider> {
public:
    void RequestUserAdsHistory(RequestCallback callback);
    void RequestReferralsAdsHistory(RequestCallback callback);
    void RequestReferralsUserData(RequestCallback callback);
};

class ReferralsProvider : public BackendProvider<ReferralsProvider> {
public:
    void RequestReferrals(RequestCallback callback);
};

class LeaderboardsProvider : public BackendProvider<LeaderboardsProvider> {
public:
    void RequestWeeklyLeaderboard(RequestCallback callback);
    void RequestAllTimeLeaderboard(RequestCallback callback);
    void RequestReferralsBattleLeaderboard(RequestCallback callback);
    void RequestUnviewedRewards(RequestCallback callback);
    /// A POST without a body.
    void MarkAllRewardsAsViewed(RequestCallback callback);
};

class RegisterProvider : public BackendProvider<RegisterProvider> {
public:
    void ValidateNickname(const QString& nickname, RequestCallback callback);
    void ValidateReferralCode(const QString& referralCode, RequestCallback callback);
};

class UserProvider : public BackendProvider<UserProvider> {
public:
    void RequestUserBalance(RequestCallback callback);
};

class WithdrawalProvider : public BackendProvider<WithdrawalProvider> {
public:
    void RequestAvailableMethods(RequestCallback callback);
    /// `methodId` is one of the game's own method ids, and goes into the path as it is.
    void RequestWithdrawalMethodDetails(const QString& methodId, RequestCallback callback);
    void RequestWithdrawal(const QString& methodId, float crystalAmount, const std::map<QString, QString>& fields,
                           const std::optional<QString>& outputCurrency, RequestCallback callback);
    void RequestUserTransactions(RequestCallback callback);
};

}  // namespace zovu::client::reward
