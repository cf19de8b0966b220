/*
 * Checks when the limit windows and the hidden ad window open, what they show and what they leave
 * behind. The tests play the tracker's and the ad source's part by emitting their signals, or type
 * the promo word and sign in, then advance the time and read the windows, the sent requests, the
 * preferences and the files. The windows are created once for each test and found by their
 * controller type, so a test that shows a window twice works with the same object and sees what
 * the first showing left in it.
 */
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

#include "client/ads/AdProviderLocator.h"
#include "client/ads/AdRevenueTracker.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/GamesCacheProvider.h"
#include "client/reward/backend/PromocodeProvider.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/windows/RewardWindows.h"
#include "client/reward/windows/limits/AdClickWindows.h"
#include "client/reward/windows/limits/AdLimitedWindowController.h"
#include "client/reward/windows/macros/MacrosWindowController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/text/Localization.h"
#include "tests/client/reward/windows/FakeAdProvider.h"
#include "tests/client/reward/windows/RewardWindowsHome.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

QString Png() {
    QByteArray png;
    // The buffer is not opened here, since saving the image opens it for writing.
    QBuffer buffer(&png);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

/// The limit windows and the hidden window in the game's home of reward windows, over scripted answers and an ad
/// source of the test's own.
class LimitWindowsTest : public UiTest {
protected:
    // Both doubles are provided in the initialiser list, so they stand before the body creates the
    // reward services and the windows that use them.
    LimitWindowsTest() : http_(services::FakeHttpClient::Provide()), shell_(services::FakeSystemShell::Provide()) {
        services::FakeSignIn::Provide();
        services::FakeAnalytics::Provide();
        RewardBackendSettings settings = ScriptedBackendSettings();
        // The word is set in lower case while the tests also type KESTUN, so the match must ignore
        // case.
        settings.HiddenPromoWord = "kestun";
        // The cached game with this code counts as the running one and is not offered in the limit
        // window.
        settings.GameName = "M";
        App().Provide<AdsRewardServices>(settings);
        // The member is registered before the windows are created, and its own destructor takes it
        // out of the locator again.
        AdProviderLocator::SetInstance(&ads_);
        http_.Route("/api/user/balance", 200, R"({"crystals":10})");
        http_.Route("/api/games/sync", 200, "[]");
        RegisterRewardWindows();
        CreateRewardWindows();
        Step(3);
    }

    // The flag is static and outlives the fixture, so a test that ends with the hidden window open
    // would pass it on to the next.
    ~LimitWindowsTest() override { AdProviderLocator::SetIsMacrosEnabled(false); }

    template <class Controller>
    static Controller& Find() {
        return *FindComponent<Controller>(Inactive::Include);
    }

    void SignIn() {
        http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        // The task is not awaited; the second of time below carries the sign-in through, along
        // with what it sets off, such as the games sync.
        AuthManager::Instance()->AuthGoogleAsync("id-token");
        Advance(1);
    }

    // Matches any part of the address, so a request to a longer path that contains this one counts
    // too.
    int RequestsTo(const QString& path) const {
        return static_cast<int>(std::ranges::count_if(
            http_.Requests, [&](const HttpRequest& request) { return request.Url.contains(path); }));
    }

    /// The IsMacros of each revenue report sent so far.
    std::vector<bool> ReportedMacros() const {
        std::vector<bool> flags;
        for (const HttpRequest& request : http_.Requests) {
            // Anything but a JSON true reads as false here, a missing IsMacros included.
            if (request.Url.endsWith("/api/AdRevenue"))
                flags.push_back(QJsonDocument::fromJson(request.Body).object().value("IsMacros").toBool());
        }
        return flags;
    }

    void Report() {
        AdRevenueTracker::Instance()->SendRevenuePayload({.Revenue = 0.01f, .AdType = "Interstitial"});
        // Leaves time for the report to go out before the test looks at the requests.
        Advance(0.5);
    }

    static void Cache(const QString& code, const QString& bundleId, const QString& image) {
        GamesCacheProvider::SaveOrUpdateGame({code, "1", true, code + " game", bundleId, image});
    }

    // A view that is closing can still be shown, so both are asked.
    static bool IsOpen(const BaseWindowView* view) { return view->IsShown() && !view->IsClosing(); }

    services::FakeHttpClient& http_;
    services::FakeSystemShell& shell_;
    FakeAdProvider ads_;
};

// Each round sets the whole state anew, so no row depends on the one before. The panels rank as
// blocked, timer, notReady, ready, and the first whose condition holds wins.
TEST_F(LimitWindowsTest, TheHiddenWindowShowsTheFirstPanelThatApplies) {
    struct Case {
        bool CanEarnMore, IsClickBlocked;
        float Cooldown;
        bool IsReady;
        QString Panel;
        QString Text;
    };
    // The second row is blocked by clicks although an ad is ready and a cooldown runs, so the
    // block comes first. Seconds are rounded up: 0.2 gives 1 and 59.01 gives 60, so the timer does
    // not show 0 while time is left. A cooldown hides readiness as well, as the fourth row shows.
    const Case cases[] = {
        {false, false, 30, false, "blocked", "Ads earn no crystals right now."},
        {true, true, 30, true, "blocked", "Ads earn no crystals right now."},
        {true, false, 0.2f, false, "timer", "The next ad in 1\u00a0s"},
        {true, false, 59.01f, true, "timer", "The next ad in 60\u00a0s"},
        {true, false, 0, false, "notReady", "The next ad is still loading…"},
        {true, false, 0, true, "ready", "An ad is ready. Tap the button to watch it."},
    };
    auto& controller = Find<MacrosWindowController>();
    controller.ShowAsync();
    Advance(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Panel.toStdString() + " " + std::to_string(c.Cooldown));
        ads_.canEarnMore = c.CanEarnMore;
        ads_.isClickBlocked = c.IsClickBlocked;
        ads_.cooldown = c.Cooldown;
        // Both kinds change together, because the window waits for a kind drawn at random and this
        // test does not script the draw.
        ads_.isReadyInterstitial = ads_.isReadyRewarded = c.IsReady;
        Advance(1.1);
        EXPECT_EQ(controller.view()->ShownPanel(), c.Panel);
        EXPECT_EQ(TextOf("MacrosWindowView/" + c.Panel + "Container"), c.Text);
        EXPECT_EQ(IsEnabled("MacrosWindowView/showInterstitialButton"), c.Panel == "ready");
    }
    // A grey button sends nothing, whatever reaches it.
    ads_.isReadyInterstitial = ads_.isReadyRewarded = false;
    Advance(1.1);
    // Calls the view directly, past the disabled button, so the check must also exist behind the
    // button.
    controller.view()->ClickShowAd();
    EXPECT_TRUE(ads_.shown.empty());
}

TEST_F(LimitWindowsTest, TheAdButtonShowsTheDrawnKindAndEachAdDrawsAgain) {
    auto& controller = Find<MacrosWindowController>();
    // The first draw is at the opening; 0 of 0..3 is a rewarded ad.
    Random::Script({0.1, 0.9, 0.1});
    controller.ShowAsync();
    Advance(1);
    Tap("MacrosWindowView/showInterstitialButton");
    // The ad source double does not report the end of an ad by itself. This signal ends it and
    // makes the next draw, so the opening and the two signals use up the three scripted values.
    emit ads_.OnAdShown();
    Tap("MacrosWindowView/showInterstitialButton");
    emit ads_.OnAdShown();
    Tap("MacrosWindowView/showInterstitialButton");
    EXPECT_THAT(ads_.shown, ElementsAre("rewarded myReward", "interstitial", "rewarded myReward"));

    // An ad that ends refreshes the panels at once, without waiting for the second.
    ads_.cooldown = 5;
    emit ads_.OnAdShown();
    EXPECT_EQ(controller.view()->ShownPanel(), "timer");
}

TEST_F(LimitWindowsTest, TheReadyPanelWaitsForTheDrawnKindOfAd) {
    auto& controller = Find<MacrosWindowController>();
    // A rewarded ad first, then an interstitial.
    Random::Script({0.1, 0.9});
    // The interstitial stays ready by default. The drawn kind is the rewarded one, so the panel
    // must not settle for the other.
    ads_.isReadyRewarded = false;
    controller.ShowAsync();
    Advance(1);
    EXPECT_EQ(controller.view()->ShownPanel(), "notReady") << "only the interstitial is loaded";
    // Draws the interstitial, which is loaded, so the panel turns ready without a change in the ad
    // source.
    emit ads_.OnAdShown();
    EXPECT_EQ(controller.view()->ShownPanel(), "ready");
    ads_.isReadyInterstitial = false;
    ads_.isReadyRewarded = true;
    // No signal comes this time: the drawn kind stays the interstitial, and the regular refresh
    // alone notices that it is gone.
    Advance(1.1);
    EXPECT_EQ(controller.view()->ShownPanel(), "notReady") << "only the rewarded ad is loaded";
}

TEST_F(LimitWindowsTest, ThePromoWordOpensTheWindowOnceAndMarksTheReportsUntilItCloses) {
    auto& controller = Find<MacrosWindowController>();
    PromocodeProvider& promo = *PromocodeProvider::Instance();
    // Signed out, the word is handled like any other code and goes to the server, which accounts
    // for the single request counted below.
    promo.TryRedeemPromocode("KESTUN");
    Advance(1);
    EXPECT_FALSE(controller.IsShowing()) << "the word works only for a signed-in player";

    SignIn();
    promo.TryRedeemPromocode("KESTUN");
    Advance(1);
    ASSERT_TRUE(controller.IsShowing());
    // The key is 1 while the window is open and 0 once it is closed, so a run that ends with the
    // window open leaves 1 behind.
    EXPECT_EQ(PrefsManager::GetInt(MacrosWindowController::kAutoShowKey), 1);
    // Counted after both attempts: still 1, so the signed-in word opened the window without a
    // request.
    EXPECT_EQ(RequestsTo("/api/promocode"), 1) << "signed out, the word went to the server as typed";
    // Typed again while it is open, the word changes nothing, and an opener is not kept waiting.
    const Task<> again = controller.ShowAsync();
    EXPECT_TRUE(again.IsDone());
    promo.TryRedeemPromocode("kestun");
    Advance(1);
    // The first report goes out with the window open, the second after it has closed, hence true
    // and then false in the list below.
    Report();

    controller.view()->Close();
    Advance(1);
    EXPECT_FALSE(controller.IsShowing());
    EXPECT_EQ(PrefsManager::GetInt(MacrosWindowController::kAutoShowKey), 0);
    Report();
    EXPECT_THAT(ReportedMacros(), ElementsAre(true, false));

    // Closed, a sign-in leaves it shut; left open at the end of a run, the next sign-in opens it.
    SignIn();
    EXPECT_FALSE(controller.IsShowing());
    // Set by hand to stand for a run that ended with the window open. The sign-in just before
    // found 0 and opened nothing, so the key alone makes the difference.
    PrefsManager::SetInt(MacrosWindowController::kAutoShowKey, 1);
    SignIn();
    EXPECT_TRUE(controller.IsShowing());
    EXPECT_TRUE(AdProviderLocator::IsMacrosEnabled());
}

TEST_F(LimitWindowsTest, ClickWarningsAndBlocksShowTheServersPercentagesInTheLanguage) {
    AdRevenueTracker& tracker = *AdRevenueTracker::Instance();
    auto& warning = Find<AdClickWarningWindowController>();
    // The shares are fractions and are shown as whole per cent, rounded: 0.256 becomes 26 and,
    // further down, 0.333 becomes 33.
    emit tracker.OnClickWarning(0.256f, 0.2f, 0.4f);
    Advance(1);
    ASSERT_TRUE(IsOpen(warning.view()));
    EXPECT_THAT(TextOf("AdClickWarningWindowView/descriptionText").toStdString(),
                testing::AllOf(HasSubstr("26%"), HasSubstr("20%"), HasSubstr("40%")));

    // A second warning while the first shows changes the numbers and stacks no window. In Russian the sign stands
    // after a space that never breaks, so a line cannot end between the number and its sign.
    Localization::Instance().SetLanguage("ru");
    emit tracker.OnClickWarning(0.333f, 0.2f, 0.4f);
    Advance(1);
    EXPECT_THAT(TextOf("AdClickWarningWindowView/descriptionText").toStdString(),
                testing::AllOf(HasSubstr("33\u00a0%"), HasSubstr("20\u00a0%"), HasSubstr("40\u00a0%")));
    warning.view()->Close();
    Advance(1);
    EXPECT_FALSE(warning.view()->IsShown());

    auto& block = Find<AdClickBlockWindowController>();
    // The end of the block is passed along but must not appear in the text, so neither the year
    // nor the day may be found there.
    emit tracker.OnClickBlocked(QDateTime(QDate(2027, 1, 16), QTime(0, 0), Qt::UTC), 0.43f, 0.4f);
    Advance(1);
    ASSERT_TRUE(IsOpen(block.view()));
    const std::string text = TextOf("AdClickBlockWindowView/descriptionText").toStdString();
    EXPECT_THAT(text, testing::AllOf(HasSubstr("43\u00a0%"), HasSubstr("40\u00a0%"), Not(HasSubstr("2027")),
                                     Not(HasSubstr("16"))));
    // Comes while the first block is still open; the text follows the newer numbers, 50 instead of
    // 43.
    emit tracker.OnClickBlocked(std::nullopt, 0.5f, 0.4f);
    Advance(1);
    EXPECT_THAT(TextOf("AdClickBlockWindowView/descriptionText").toStdString(), HasSubstr("50\u00a0%"));
}

TEST_F(LimitWindowsTest, OneWarningShowsAtATimeTheNewestOverEverythingAndOnlyWhenItIsNews) {
    AdRevenueTracker& tracker = *AdRevenueTracker::Instance();
    const BaseWindowView& warning = *Find<AdClickWarningWindowController>().view();
    const BaseWindowView& block = *Find<AdClickBlockWindowController>().view();
    const BaseWindowView& limit = *Find<AdLimitedWindowController>().view();
    // Has to be the next UTC midnight by the test's clock, because a block without an end is
    // expected below to count as ending at this very moment.
    const QDateTime tomorrow(QDate(2027, 1, 16), QTime(0, 0), Qt::UTC);
    emit tracker.OnClickWarning(0.25f, 0.2f, 0.4f);
    Advance(1);
    ASSERT_TRUE(IsOpen(&warning));

    // The block replaces the warning, and closing it uncovers nothing older.
    emit tracker.OnClickBlocked(tomorrow, 0.43f, 0.4f);
    Advance(1);
    EXPECT_TRUE(IsOpen(&block));
    EXPECT_FALSE(warning.IsShown());
    Tap("AdClickBlockWindowView/okButton");
    Advance(1);
    EXPECT_FALSE(block.IsShown());
    EXPECT_FALSE(warning.IsShown());

    // The same block again, as after every ad and at every start, and the day's next warning: neither is news.
    emit tracker.OnClickBlocked(tomorrow, 0.45f, 0.4f);
    emit tracker.OnClickBlocked(std::nullopt, 0.45f, 0.4f);  // one that ends at the next UTC midnight too
    // Here the day's first warning is no longer on screen, so the second opens nothing. While a
    // warning is still showing, a new one does update its numbers, as the test above shows.
    emit tracker.OnClickWarning(0.3f, 0.2f, 0.4f);
    Advance(1);
    EXPECT_FALSE(block.IsShown());
    EXPECT_FALSE(warning.IsShown());

    // A new block is news; the day's limit that follows it takes its place.
    emit tracker.OnClickBlocked(tomorrow.addDays(1), 0.5f, 0.4f);
    Advance(1);
    EXPECT_TRUE(IsOpen(&block));
    // The block is still open at this point, so the limit has to replace it instead of opening on
    // top.
    emit tracker.OnAdsLimited();
    Advance(1);
    EXPECT_TRUE(IsOpen(&limit));
    EXPECT_FALSE(block.IsShown());
}

TEST_F(LimitWindowsTest, TheAdLimitWindowOffersTheOtherGamesWithTheirStorePages) {
    Cache("M", "games.zovu.party", Png());
    Cache("BD", "games.zovu.blockdash", Png());
    // No image, so this item falls back to the default icon. The bundle id is full of characters
    // that mean something in a web address.
    Cache("PH", "a b&c=d/../x", {});
    AdRevenueTracker& tracker = *AdRevenueTracker::Instance();
    auto& limited = Find<AdLimitedWindowController>();
    // The first limited answer fills the row from the cache, so the games have to be cached before
    // it.
    emit tracker.OnAdsLimited();
    Advance(1);
    ASSERT_TRUE(IsOpen(limited.view()));
    EXPECT_FALSE(IsShown("AdLimitedWindowView/descriptionPanel"));
    // An ASSERT, as the next line takes the first item.
    ASSERT_EQ(limited.view()->Items().size(), 2u) << "this game is not offered";
    EXPECT_EQ(limited.view()->Items()[0]->Name(), "BD game");
    EXPECT_TRUE(IsShown("AdLimitedWindowView/gameItem0/gameIcon"));
    EXPECT_FALSE(IsShown("AdLimitedWindowView/gameItem1/gameIcon"));
    EXPECT_TRUE(IsShown("AdLimitedWindowView/gameItem1/defaultIcon"));

    Tap("AdLimitedWindowView/installButton0");
    // The whole id must stay inside its parameter: the space becomes %20, & becomes %26, = becomes
    // %3D and / becomes %2F. Unescaped, the & would end the id early and start a parameter of its
    // own.
    Tap("AdLimitedWindowView/installButton1");
    EXPECT_THAT(shell_.OpenedUrls,
                ElementsAre("https://play.google.com/store/apps/details?id=games.zovu.blockdash&referrer=admin",
                            "https://play.google.com/store/apps/details?id=a%20b%26c%3Dd%2F..%2Fx&referrer=admin"));

    // Every limited answer shows it again; the row stays as it was built.
    GamesCacheProvider::RemoveGame("BD");
    emit tracker.OnAdsLimited();
    Advance(1);
    EXPECT_TRUE(IsOpen(limited.view()));
    EXPECT_EQ(limited.view()->Items().size(), 2u);

    // With only this game cached, a new row is the plain description, and says why in the log.
    GamesCacheProvider::RemoveGame("PH");
    // Initialize builds a new row from the list it is given, unlike the signal. The list is empty
    // now, because the one game still cached is the running one.
    limited.view()->Initialize(AdLimitedWindowController::GetAvailableGames());
    Advance(0.1);
    EXPECT_TRUE(IsShown("AdLimitedWindowView/descriptionPanel"));
    EXPECT_FALSE(IsShown("AdLimitedWindowView/descriptionWithGamesPanel"));
    EXPECT_TRUE(log_.Contains("[AdLimitedWindowView] No games available to display."));
}

// First come answers that must change nothing, then one with good and bad items mixed, and last
// one that leaves games out. Each is fetched by a sign-in, and game A is the witness that the
// cache survived.
TEST_F(LimitWindowsTest, EachSignInSyncsTheGamesAndBadAnswersTouchNothingOutsideTheImages) {
    Cache("A", "games.a", Png());
    const auto codes = [] {
        std::vector<QString> list;
        for (const auto& game : GamesCacheProvider::GetAllCachedGames()) list.push_back(game.code);
        return list;
    };
    struct Case {
        int Status;
        QByteArray Body;
        const char* Log;
    };
    // A refused request, an empty success and a JSON object where a list is expected. The third
    // log text stops after the colon, so the test does not depend on the parser's wording.
    const Case failures[] = {
        {500, R"({"error":"boom"})", "[AdLimitedWindowController] Games sync failed: boom"},
        {200, "", "[AdLimitedWindowController] Games sync response is empty"},
        {200, R"({"code":"A"})", "[AdLimitedWindowController] Failed to parse games sync response: "},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.Body.toStdString());
        http_.Route("/api/games/sync", c.Status, c.Body);
        // Signs in again in every round, because the sign-in is what starts the sync.
        SignIn();
        EXPECT_TRUE(log_.Contains(c.Log));
        EXPECT_THAT(codes(), ElementsAre("A"));
        EXPECT_FALSE(GamesCacheProvider::LoadGameTexture("A").isNull());
    }

    // A stays as it is, and the new games come with icons that are not Base64, not a picture, or not a file name.
    const QString notAPicture = QString::fromLatin1(QByteArray("just some text").toBase64());
    const QByteArray answer = QString(R"([{"code":"A","eTag":"1","isUpdated":false},
        {"code":"B","eTag":"1","isUpdated":true,"name":"B","bundleId":"b","imageBytes":"%%not base64%%"},
        {"code":"C","eTag":"1","isUpdated":true,"name":"C","bundleId":"c","imageBytes":"%1"},
        {"code":"../x","eTag":"1","isUpdated":true,"name":"X","bundleId":"x","imageBytes":"%2"}])")
                                  .arg(notAPicture, Png())
                                  .toUtf8();
    http_.Route("/api/games/sync", 200, answer);
    SignIn();
    // All four games are kept in the order of the answer. A bad icon or an odd code costs a game
    // its icon, not its place in the list.
    EXPECT_THAT(codes(), ElementsAre("A", "B", "C", "../x"));
    EXPECT_EQ(GamesCacheProvider::GetAllCachedGames()[0].name.value_or(QString()), "A game")
        << "an item that is not updated stays";
    // Lists the whole data folder and not only the images' folder, because the code ../x used as a
    // file name would put its picture one level above games_images.
    QStringList files;
    for (QDirIterator it(App().DataPath(""), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(App().DataPath("")).relativeFilePath(it.next());
    EXPECT_TRUE(files.contains("games_images/A.png"));
    // The picture sent with ../x is a valid one, so only its code can be the reason that no file
    // was written for it.
    EXPECT_THAT(files.filter(".png").join(' ').toStdString(), testing::StrEq("games_images/A.png"));

    const std::vector<GameInfo> games = AdLimitedWindowController::GetAvailableGames();
    // None of the four is the running game, so all are offered. An ASSERT, because the lines below
    // index the list.
    ASSERT_EQ(games.size(), 4u);
    EXPECT_FALSE(games[0].Icon.isNull());
    EXPECT_TRUE(games[1].Icon.isNull() && games[2].Icon.isNull() && games[3].Icon.isNull());

    // A game that the answer leaves out goes, with its icon.
    http_.Route("/api/games/sync", 200, R"([{"code":"B","eTag":"1","isUpdated":false}])");
    SignIn();
    EXPECT_THAT(codes(), ElementsAre("B"));
    EXPECT_FALSE(QFile::exists(App().DataPath("games_images/A.png")));
}

}  // namespace
}  // namespace zovu::client::reward::windows
