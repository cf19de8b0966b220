/*
 * Drives the ads from `Ads` and its presenters down to a fake network, whose signals and calls
 * such as `Finish`, `Skip` and `FailToDisplay` play the part of a real one. Time moves only
 * through `Step` and `Advance`, so cooldowns and retry delays can be checked to a fraction of a
 * second. The tests cover readiness, cooldown, retries, who gets a reward, the no-ads purchase and
 * the reports of revenue and clicks.
 */
#include "client/ads/AdPresenters.h"
#include "client/ads/AdProviderLocator.h"
#include "client/ads/Ads.h"
#include "client/ads/AdsController.h"
#include "client/ads/mediation/BaseAdsProvider.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "tests/client/support/ClientTest.h"
#include "tests/support/services/FakeAdNetwork.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::AdFormat;
using services::FakeAdNetwork;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class AdsTest : public ClientTest {
protected:
    static FakeAdNetwork& Network() { return FakeAdNetwork::Instance(); }

    Ads& Start() {
        // The steps give the freshly created ads a few frames to start before a test uses them.
        Ads& ads = Ads::FindOrCreate();
        Step(3);
        return ads;
    }

    // Makes a handler that notes its name when called. It takes any arguments, so it fits rewarded
    // and interstitial presenters alike, and it holds `this`, so it must not be called after the
    // fixture is gone.
    auto Recorder(const char* name) {
        return [this, name](auto...) { continued_.emplace_back(name); };
    }

    // The names of the handlers called so far, in order; a name that appears twice means that its
    // handler ran twice.
    std::vector<std::string> continued_;
};

TEST_F(AdsTest, NothingIsReadyOrShownUntilTheNetworkIs) {
    Network().BecomesReady = false;
    Ads& ads = Start();
    ads.ShowRewarded("shop");
    EXPECT_FALSE(ads.IsReadyRewarded() || ads.IsReadyInterstitial() || Network().Showing);
    EXPECT_THAT(services::FakeAnalytics::Instance().Events, ElementsAre("Rewarded_OnAdLoaded", "RewardedShow"));

    // The network reports itself ready only now, and both full-screen formats must follow without
    // another call to `Ads`.
    emit Network().Initialized();
    EXPECT_TRUE(ads.IsReadyRewarded() && ads.IsReadyInterstitial());
    EXPECT_EQ(Network().UserId, "device");
    EXPECT_THAT(Network().Banners, IsEmpty());
}

TEST_F(AdsTest, AnInterstitialStartsACooldownThatARewardedAdEnds) {
    Ads& ads = Start();
    EXPECT_EQ(ads.InterstitialCooldownRemaining(), 0);
    ads.ShowInterstitial();
    Network().Finish();
    // The cooldown lasts 120 seconds: after 119 about one is left, with some tolerance for the
    // length of a frame, and 1.1 more goes safely past the end.
    Advance(119);
    EXPECT_FALSE(ads.IsReadyInterstitial());
    EXPECT_NEAR(ads.InterstitialCooldownRemaining(), 1, 0.05);
    Advance(1.1);
    EXPECT_TRUE(ads.IsReadyInterstitial());
    EXPECT_EQ(ads.InterstitialCooldownRemaining(), 0);

    ads.ShowInterstitial();
    Network().Finish();
    Step();
    // This ad is never finished: showing it is enough to end the cooldown that the second
    // interstitial has just begun.
    ads.ShowRewarded("shop");
    EXPECT_TRUE(ads.IsReadyInterstitial());
    EXPECT_EQ(ads.InterstitialCooldownRemaining(), 0);
}

TEST_F(AdsTest, TheImpressionsAndClicksOfFullScreenAdsReachTheRewardBackend) {
    Start();
    auto& http = services::FakeHttpClient::Instance();
    // The balance of 5 in this answer is what the last check expects the reward services to hold.
    http.Route("/api/", 200, R"({"userBalanceCrystals":5,"adType":"Rewarded"})");
    http.Route("/api/auth/google-login", 200, R"({"token":"session"})");
    reward::AdsRewardServices& rewards = App().Provide<reward::AdsRewardServices>();
    Step(3);
    const Task<bool> login = reward::AuthManager::Instance()->AuthGoogleAsync("id");
    // The login needs time to pass before it is done. `Result` is read only after that, as `&&`
    // stops at a failed wait.
    ASSERT_TRUE(AdvanceUntil([&] { return login.IsDone(); }) && login.Result());
    IAdProvider& source = *AdProviderLocator::Instance();
    int shown = 0;
    QObject::connect(&source, &IAdProvider::OnAdShown, &source, [&] { ++shown; });
    // Forgets the requests of the start and the login, so that the counts below cover the ads
    // alone.
    http.Requests.clear();

    source.ShowRewarded("myReward");
    emit Network().Clicked(AdFormat::Rewarded);
    Network().Finish();
    Step(3);
    source.ShowInterstitial();
    Network().Finish();
    Step(3);
    source.ShowInterstitial();  // cooling down: shows nothing
    EXPECT_FALSE(Network().Showing);
    EXPECT_GT(source.InterstitialCooldownRemaining(), 100);
    // Revenue from a banner must add no request, which keeps the expected count at two: one
    // rewarded ad and one interstitial.
    emit Network().RevenuePaid(AdFormat::Banner, Network().Ad);
    Advance(2);

    std::vector<QString> sent;
    // Keeps what follows "/api/", so a URL ending in "/api/AdClick" counts as "AdClick".
    for (const auto& request : http.Requests) sent.push_back(request.Url.section("/api/", 1));
    EXPECT_EQ(std::ranges::count(sent, "AdRevenue"), 2) << "and none for the banner";
    EXPECT_EQ(std::ranges::count(sent, "AdClick"), 1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(rewards.Balance().ServerBalance(), 5.f);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    Network().HasAds = false;
    Ads& ads = Start();
    // The delay doubles from 2 to 64 seconds and then stays there, hence the second 64. Nothing
    // may load half a second before the time; right after it there must be two loads, one for each
    // full-screen format.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) {
        Network().Loads.clear();
        Advance(delay - 0.5);
        EXPECT_THAT(Network().Loads, IsEmpty());
        Advance(0.5);
        Step(2);
        EXPECT_EQ(Network().Loads.size(), 2) << delay;
    }
    Network().HasAds = true;
    // The next retry is up to 64 seconds away, so a limit of 70 is enough.
    ASSERT_TRUE(AdvanceUntil([&] { return ads.IsReadyRewarded(); }, 70));
    log_.Clear();
    // A failure after a success must start again from 2 seconds, not go on from 64.
    emit Network().LoadFailed(AdFormat::Rewarded);
    EXPECT_THAT(log_.Warnings(), ElementsAre("Rewarded ad failed to load. Retrying in 2 seconds."));
}

TEST_F(AdsTest, AWindowContinuesOnceWhateverBecomesOfItsInterstitial) {
    InterstitialAdProvider presenter;
    presenter.SetHandler(Recorder("window"));
    Start();
    presenter.Present();
    EXPECT_THAT(continued_, IsEmpty());
    // An ad that cannot be displayed still lets the window go on, so the handler must run just as
    // it would after a finished ad.
    Network().FailToDisplay();
    EXPECT_EQ(continued_.size(), 1);

    Step();
    presenter.Present();  // Within the cooldown.
    EXPECT_EQ(continued_.size(), 2);
    // This ad is shown without the presenter, whose two requests are already answered, so its end
    // must not call the handler a third time.
    Ads::Instance()->ShowInterstitial();
    Network().Finish();
    EXPECT_EQ(continued_.size(), 2);
}

TEST_F(AdsTest, ASkippedAdNeverPaysLater) {
    RewardedAdProvider skipper;
    RewardedAdProvider watcher;
    skipper.SetHandler(Recorder("skipper"));
    watcher.SetHandler(Recorder("watcher"));
    Start();
    // Both presenters ask for the same placement and both ads are skipped. The watcher's next ad,
    // seen to the end, must pay the watcher once and not the skipper as well. The ad shown
    // directly after that must pay neither, or an old request would have been kept.
    for (RewardedAdProvider* presenter : {&watcher, &skipper}) {
        presenter->Present("bonus");
        Network().Skip();
        Step();
    }
    watcher.Present("bonus");
    Network().Finish();
    Step();
    Ads::Instance()->ShowRewarded("other");
    Network().Finish();
    EXPECT_THAT(continued_, ElementsAre("watcher"));
}

TEST_F(AdsTest, NoAdsIsKeptAndGrantsRewardsWithoutAnAd) {
    QObject::connect(&Start(), &Ads::OnAdSkipPurchased, [this] { continued_.emplace_back("bought"); });
    Ads::Instance()->PurchaseAds();
    // The second purchase must raise no signal: "bought" is expected only once.
    Ads::Instance()->PurchaseAds();
    // After the restart the purchase can only be known from what was stored, and both handlers
    // must then run at once with no ad showing.
    RestartApplication();
    Start();

    RewardedAdProvider rewarded;
    InterstitialAdProvider interstitial;
    rewarded.SetHandler(Recorder("rewarded"));
    interstitial.SetHandler(Recorder("interstitial"));
    rewarded.Present("bonus");
    interstitial.Present();
    EXPECT_THAT(continued_, ElementsAre("bought", "rewarded", "interstitial"));
    EXPECT_FALSE(Network().Showing);
}

TEST_F(AdsTest, EachUnitReportsItsOwnImpressionsUnlessTheRevenueIsUnknown) {
    const BaseAdsProvider& mediation = *Start().Controller().Provider()->Mediation();
    std::vector<AdRevenuePayload> payloads;
    const auto record = [&](const AdRevenuePayload& payload) { payloads.push_back(payload); };
    QObject::connect(&mediation.Rewarded(), &FullScreenAd::OnAdImpression, record);
    QObject::connect(&mediation.Banner(), &BannerAd::OnAdImpression, record);
    // Turns the banner unit into a medium rectangle, so the `Mrec` revenue below belongs to it.
    mediation.Banner().ApplySettings({.ShowMediumRectangle = true});

    // A revenue of -1 counts as unknown and is dropped, while 0 is a known amount and is reported.
    // The interstitial's 1 must not turn up at either of the units recorded here.
    emit Network().RevenuePaid(AdFormat::Rewarded, {-1});
    emit Network().RevenuePaid(AdFormat::Interstitial, {1});
    emit Network().RevenuePaid(AdFormat::Rewarded, {0, "net", "place", "creative"});
    emit Network().RevenuePaid(AdFormat::Mrec, {2});
    EXPECT_THAT(Network().Banners, ElementsAre(AdFormat::Mrec));
    EXPECT_THAT(payloads, ElementsAre(FieldsAre(0, "USD", "net", "place", "creative", AdFormat::Rewarded),
                                      FieldsAre(2, "USD", "", "", "", AdFormat::Mrec)));
}

TEST_F(AdsTest, ASecondControllerLeavesTheFirstAtWork) {
    Ads& ads = Start();
    // The copy must neither replace the instance nor disturb the ads that are already loaded.
    SceneObject::Create("Copy").Add<AdsController>();
    Step(2);
    EXPECT_EQ(AdsController::Instance(), &ads.Controller());
    EXPECT_TRUE(ads.IsReadyRewarded());
}

}  // namespace
}  // namespace zovu::client
