#include "client/reward/backend/AdsRewardServices.h"

#include "client/ads/AdProviderLocator.h"
#include "client/ads/AdRevenueAdapter.h"
#include "client/ads/AdRevenueTracker.h"
#include "client/ads/Ads.h"
#include "client/reward/backend/AdsRewardSettings.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/GoogleTokenManager.h"
#include "client/reward/backend/PromocodeProvider.h"
#include "client/reward/backend/Providers.h"
#include "client/reward/backend/ServerProvider.h"
#include "client/reward/backend/TokenManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/JsonReader.h"

namespace zovu::client::reward {

using namespace engine;

AdsRewardServices::AdsRewardServices()
    : balance_(std::make_unique<CrystalBalanceSO>()), referrer_(std::make_unique<SO_ReferrerChannel>()) {
    try {
        Build(RewardBackendSettings::Load());
        GameVersion::Current();
    } catch (const JsonError& error) {
        Log::Error("[AdsRewardServices] The reward feature is off: {}", error.what());
        server_.reset();
    }
}

AdsRewardServices::AdsRewardServices(const RewardBackendSettings& settings)
    : balance_(std::make_unique<CrystalBalanceSO>()), referrer_(std::make_unique<SO_ReferrerChannel>()) {
    Build(settings);
}

AdsRewardServices::~AdsRewardServices() = default;

void AdsRewardServices::Build(const RewardBackendSettings& settings) {
    settings_ = std::make_unique<AdsRewardSettings>(settings.IsBalanceHidden);
    google_ = std::make_unique<GoogleTokenManager>(settings.WebClientId);
    tokens_ = std::make_unique<TokenManager>(google_.get());
    server_ = std::make_unique<ServerProvider>(settings, *tokens_, google_.get());
    auth_ = std::make_unique<AuthManager>(*tokens_, balance_.get());
    games_ = std::make_unique<GamesProvider>();
    history_ = std::make_unique<HistoryAdsProvider>();
    leaderboards_ = std::make_unique<LeaderboardsProvider>();
    referrals_ = std::make_unique<ReferralsProvider>();
    register_ = std::make_unique<RegisterProvider>();
    user_ = std::make_unique<UserProvider>();
    withdrawal_ = std::make_unique<WithdrawalProvider>();
    promocodes_ = std::make_unique<PromocodeProvider>(settings.HiddenPromoCode, settings.HiddenPromoWord);
    // The promo answer's balance is the balance's news; the provider itself leaves it alone.
    connect(promocodes_.get(), &PromocodeProvider::OnPromocodeRedeemed, this,
            [this](float, float newBalance) { balance_->SetCurrentBalance(newBalance); });
    tracker_ = std::make_unique<AdRevenueTracker>(balance_.get(), settings.ClickFlushDelay);
    if (Ads* ads = Ads::Instance()) {
        adapter_ = std::make_unique<AdRevenueAdapter>(*ads, *tracker_);
        adSource_ = std::make_unique<AdsAdProvider>();
        AdProviderLocator::SetInstance(adSource_.get());
    } else {
        Log::Error("[AdsRewardServices] No ads to earn from");
    }
    if (AuthManager::HasLoggedInBefore()) auth_->TrySilentAuthenticationAsync();
}

}  // namespace zovu::client::reward

#include "moc_AdsRewardServices.cpp"
