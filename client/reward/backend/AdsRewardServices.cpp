/*
 * Builds the reward services in the order in which they need each other and takes them down in
 * exact reverse. Build hands earlier parts to later ones as pointers or references, so a new part
 * needs its right place in both lists. The balance and the referrer channel stand apart: they are
 * made before Build and exist even when the feature is off, which lets their getters return
 * references.
 */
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
    // Only a JsonError is handled here; any other exception leaves the constructor.
    try {
        Build(RewardBackendSettings::Load());
        GameVersion::Current();
    } catch (const JsonError& error) {
        Log::Error("[AdsRewardServices] The reward feature is off: {}", error.what());
        // IsAvailable looks at server_ alone, so dropping it marks the feature as off.
        server_.reset();
    }
}

// Takes settings that are already loaded and catches nothing, so an error in Build reaches the
// caller.
AdsRewardServices::AdsRewardServices(const RewardBackendSettings& settings)
    : balance_(std::make_unique<CrystalBalanceSO>()), referrer_(std::make_unique<SO_ReferrerChannel>()) {
    Build(settings);
}

AdsRewardServices::~AdsRewardServices() {
    // Newest first, each found as null from the moment that it goes, since its parts find each other through this.
    adSource_.reset();
    // The adapter holds on to the tracker it was given, so it goes first. The same holds further
    // down: the sign-in goes before the transport, and the transport before the tokens.
    adapter_.reset();
    tracker_.reset();
    promocodes_.reset();
    withdrawal_.reset();
    user_.reset();
    register_.reset();
    referrals_.reset();
    leaderboards_.reset();
    history_.reset();
    games_.reset();
    auth_.reset();
    server_.reset();
    tokens_.reset();
    google_.reset();
    // The balance outlives this list, so it must let go of the settings before they are destroyed.
    balance_->UseSettings(nullptr);
    settings_.reset();
}

AdsRewardServices* AdsRewardServices::Running() {
    // Asks for the application first, as there may be none, and only looks the services up without
    // making them.
    const Application* app = RunningApp();
    return app ? app->Find<AdsRewardServices>() : nullptr;
}

void AdsRewardServices::Build(const RewardBackendSettings& settings) {
    settings_ = std::make_unique<AdsRewardSettings>(settings.IsBalanceHidden);
    google_ = std::make_unique<GoogleTokenManager>(settings.WebClientId);
    tokens_ = std::make_unique<TokenManager>(google_.get());
    balance_->UseSettings(settings_.get());
    // The transport renews an expired session through the sign-in, which sends through the transport.
    server_ = std::make_unique<ServerProvider>(settings, *tokens_, [this] { return auth_->RenewSessionAsync(); });
    // The function given to the transport reads auth_ when it is called, not when it is made. It
    // was still null then, so no session may need renewing before this line has run.
    auth_ = std::make_unique<AuthManager>(*server_, *tokens_, balance_.get());
    games_ = std::make_unique<GamesProvider>();
    history_ = std::make_unique<HistoryAdsProvider>();
    leaderboards_ = std::make_unique<LeaderboardsProvider>();
    referrals_ = std::make_unique<ReferralsProvider>();
    register_ = std::make_unique<RegisterProvider>();
    user_ = std::make_unique<UserProvider>();
    withdrawal_ = std::make_unique<WithdrawalProvider>();
    promocodes_ =
        std::make_unique<PromocodeProvider>(*server_, *auth_, settings.HiddenPromoCode, settings.HiddenPromoWord);
    // The promo answer's balance is the balance's news; the provider itself leaves it alone.
    connect(promocodes_.get(), &PromocodeProvider::OnPromocodeRedeemed, this,
            [this](float, float newBalance) { balance_->SetCurrentBalance(newBalance); });
    // Dereferences the transport, the sign-in and the settings, so all three must exist by now.
    tracker_ =
        std::make_unique<AdRevenueTracker>(*server_, *auth_, *settings_, balance_.get(), settings.ClickFlushDelay);
    // Looked up only this once: ads made later would not be linked to the tracker.
    if (Ads* ads = Ads::Instance()) {
        adapter_ = std::make_unique<AdRevenueAdapter>(*ads, *tracker_);
        adSource_ = std::make_unique<AdsAdProvider>();
        // The locator gets a plain pointer, while adSource_ stays the owner.
        AdProviderLocator::SetInstance(adSource_.get());
    } else {
        Log::Error("[AdsRewardServices] No ads to earn from");
    }
    // Comes last, so that every part is in place before a sign-in can begin. A device that has
    // never signed in is left alone.
    if (AuthManager::HasLoggedInBefore()) auth_->TrySilentAuthenticationAsync();
}

}  // namespace zovu::client::reward

#include "moc_AdsRewardServices.cpp"
