#pragma once

#include <QObject>
#include <memory>
#include <type_traits>

#include "platform/engine/core/Application.h"

namespace zovu::client {

class AdRevenueAdapter;
class AdRevenueTracker;
class AdsAdProvider;

namespace reward {

class AuthManager;
class CrystalBalanceSO;
class GamesProvider;
class GoogleTokenManager;
class HistoryAdsProvider;
class LeaderboardsProvider;
class PromocodeProvider;
class ReferralsProvider;
class RegisterProvider;
class ServerProvider;
class TokenManager;
class UserProvider;
class WithdrawalProvider;
class AdsRewardSettings;
struct SO_ReferrerChannel;
struct RewardBackendSettings;

/// The reward feature's services, made once at start after the ads and kept for the whole run, so that the ads of
/// every scene earn: the transport, both token managers and the sign-in, the settings, the balance, the providers,
/// and the revenue tracker with its adapter. On a device that has signed in before, it signs in silently.
class AdsRewardServices : public QObject, public engine::Singleton<AdsRewardServices> {
    Q_OBJECT

public:
    /// Reads content/resources/RewardBackendSettings.json; bad settings leave the feature off, with an error.
    AdsRewardServices();
    explicit AdsRewardServices(const RewardBackendSettings& settings);
    ~AdsRewardServices() override;

    bool IsAvailable() const { return server_ != nullptr; }
    CrystalBalanceSO& Balance() const { return *balance_; }
    SO_ReferrerChannel& ReferrerChannel() const { return *referrer_; }
    /// Null while the feature is off.
    GoogleTokenManager* Google() const { return google_.get(); }

    /// The running game's services, or null outside a game and while they are made: whatever they make hands its
    /// parts on to what it makes after.
    static AdsRewardServices* Running();

    /// One of the parts, or null while the feature is off.
    template <class T>
    T* Part() const {
        if constexpr (std::is_same_v<T, AdsRewardSettings>)
            return settings_.get();
        else if constexpr (std::is_same_v<T, GoogleTokenManager>)
            return google_.get();
        else if constexpr (std::is_same_v<T, ServerProvider>)
            return server_.get();
        else if constexpr (std::is_same_v<T, AuthManager>)
            return auth_.get();
        else if constexpr (std::is_same_v<T, GamesProvider>)
            return games_.get();
        else if constexpr (std::is_same_v<T, HistoryAdsProvider>)
            return history_.get();
        else if constexpr (std::is_same_v<T, LeaderboardsProvider>)
            return leaderboards_.get();
        else if constexpr (std::is_same_v<T, ReferralsProvider>)
            return referrals_.get();
        else if constexpr (std::is_same_v<T, RegisterProvider>)
            return register_.get();
        else if constexpr (std::is_same_v<T, UserProvider>)
            return user_.get();
        else if constexpr (std::is_same_v<T, WithdrawalProvider>)
            return withdrawal_.get();
        else if constexpr (std::is_same_v<T, PromocodeProvider>)
            return promocodes_.get();
        else if constexpr (std::is_same_v<T, AdRevenueTracker>)
            return tracker_.get();
        else
            static_assert(sizeof(T) == 0, "not a part of the reward services");
    }

    /// `Part` of the running game's services.
    template <class T>
    static T* Find() {
        const AdsRewardServices* services = Running();
        return services ? services->Part<T>() : nullptr;
    }

private:
    void Build(const RewardBackendSettings& settings);

    std::unique_ptr<CrystalBalanceSO> balance_;
    std::unique_ptr<SO_ReferrerChannel> referrer_;
    std::unique_ptr<AdsRewardSettings> settings_;
    std::unique_ptr<GoogleTokenManager> google_;
    std::unique_ptr<TokenManager> tokens_;
    std::unique_ptr<ServerProvider> server_;
    std::unique_ptr<AuthManager> auth_;
    std::unique_ptr<GamesProvider> games_;
    std::unique_ptr<HistoryAdsProvider> history_;
    std::unique_ptr<LeaderboardsProvider> leaderboards_;
    std::unique_ptr<ReferralsProvider> referrals_;
    std::unique_ptr<RegisterProvider> register_;
    std::unique_ptr<UserProvider> user_;
    std::unique_ptr<WithdrawalProvider> withdrawal_;
    std::unique_ptr<PromocodeProvider> promocodes_;
    std::unique_ptr<AdRevenueTracker> tracker_;
    std::unique_ptr<AdRevenueAdapter> adapter_;
    std::unique_ptr<AdsAdProvider> adSource_;
};

}  // namespace reward
}  // namespace zovu::client
