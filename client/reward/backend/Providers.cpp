#include "client/reward/backend/Providers.h"

#include "client/reward/backend/ServerProvider.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward {

using namespace engine;

void SendToBackend(const QByteArray& method, const QString& endpoint, const QString& json, RequestCallback callback,
                   bool requireAuth) {
    ServerProvider* server = ServerProvider::Instance();
    if (!server) {
        Log::Error("[Providers] No transport for {}", endpoint.toStdString());
        if (callback)
            callback({RequestState::Failed, {}, ErrorResponse{ErrorType::Unknown, "No transport to the server"}});
        return;
    }
    if (method == "POST") {
        server->Post(endpoint, json, std::move(callback), requireAuth);
    } else {
        server->Get(endpoint, std::move(callback), requireAuth);
    }
}

void GamesProvider::RequestGamesSync(const std::vector<GameSyncRequest>& requests, RequestCallback callback) {
    SendToBackend("POST", "/api/games/sync", ToJson(requests), std::move(callback));
}

void HistoryAdsProvider::RequestUserAdsHistory(RequestCallback callback) {
    SendToBackend("GET", "/api/ads/history/user", {}, std::move(callback));
}
void HistoryAdsProvider::RequestReferralsAdsHistory(RequestCallback callback) {
    SendToBackend("GET", "/api/ads/history/referrals", {}, std::move(callback));
}
void HistoryAdsProvider::RequestReferralsUserData(RequestCallback callback) {
    SendToBackend("GET", "/api/referral/data/user", {}, std::move(callback));
}

void ReferralsProvider::RequestReferrals(RequestCallback callback) {
    SendToBackend("GET", "/api/referral/data/user", {}, std::move(callback));
}

void LeaderboardsProvider::RequestWeeklyLeaderboard(RequestCallback callback) {
    SendToBackend("GET", "/api/Leaderboard/weekly?limit=20", {}, std::move(callback));
}
void LeaderboardsProvider::RequestAllTimeLeaderboard(RequestCallback callback) {
    SendToBackend("GET", "/api/Leaderboard/all-time?limit=20", {}, std::move(callback));
}
void LeaderboardsProvider::RequestReferralsBattleLeaderboard(RequestCallback callback) {
    SendToBackend("GET", "/api/Leaderboard/referrals-battle?limit=20", {}, std::move(callback));
}
void LeaderboardsProvider::RequestUnviewedRewards(RequestCallback callback) {
    SendToBackend("GET", "/api/Leaderboard/rewards/unviewed", {}, std::move(callback));
}
void LeaderboardsProvider::MarkAllRewardsAsViewed(RequestCallback callback) {
    SendToBackend("POST", "/api/Leaderboard/rewards/mark-all-viewed", {}, std::move(callback));
}

void RegisterProvider::ValidateNickname(const QString& nickname, RequestCallback callback) {
    SendToBackend("POST", "/api/auth/validate-nickname", ToJson(NicknameValidationRequest{nickname}),
                  std::move(callback), false);
}
void RegisterProvider::ValidateReferralCode(const QString& referralCode, RequestCallback callback) {
    SendToBackend("POST", "/api/auth/validate-referral", ToJson(ReferralValidationRequest{referralCode}),
                  std::move(callback), false);
}

void UserProvider::RequestUserBalance(RequestCallback callback) {
    SendToBackend("GET", "/api/user/balance", {}, std::move(callback));
}

void WithdrawalProvider::RequestAvailableMethods(RequestCallback callback) {
    SendToBackend("GET", "/api/withdrawal/methods/available", {}, std::move(callback));
}
void WithdrawalProvider::RequestWithdrawalMethodDetails(const QString& methodId, RequestCallback callback) {
    SendToBackend("GET", "/api/withdrawal/methods/" + methodId + "/details", {}, std::move(callback));
}
void WithdrawalProvider::RequestWithdrawal(const QString& methodId, float crystalAmount,
                                           const std::map<QString, QString>& fields,
                                           const std::optional<QString>& outputCurrency, RequestCallback callback) {
    SendToBackend("POST", "/api/withdrawal/request",
                  ToJson(WithdrawalRequest{methodId, crystalAmount, fields, outputCurrency}), std::move(callback));
}
void WithdrawalProvider::RequestUserTransactions(RequestCallback callback) {
    SendToBackend("GET", "/api/withdrawal/user-transactions", {}, std::move(callback));
}

}  // namespace zovu::client::reward
