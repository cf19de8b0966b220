#include <QDir>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "tests/endtoend/games/RewardTest.h"

namespace zovu::client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The sandbox's rules: ads a day, and the click ratios that warn and block.
constexpr int kDailyAdLimit = 40;
constexpr double kBlockRatio = 0.4;

/// The windows that tell a player about the limits of ad earnings, and the hidden ad-watching window, in the real
/// game against the real sandbox.
class LimitsTest : public RewardTest {
protected:
    /// The advice after the first sign-in was given on an earlier day.
    LimitsTest() { device_.SavedData().SetInt("RegisterAdviceWindowShown", 1); }

    /// Into the folder that ZOVU_SHOTS names, if any.
    void Shoot(const QString& name) {
        const QString folder = qEnvironmentVariable("ZOVU_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        // Once the window has popped in.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        device_.Ask("screenshot", {folder + "/" + name + ".png"});
    }

    void WatchUntilShown(const QString& kind, bool click, const QString& item) {
        for (int ad = 0; ad < 8 && !device_.IsShown(item); ++ad) Watch(kind, click);
        device_.AwaitShown(item);
    }

    /// Taps the window's button, and waits until the window has gone.
    void CloseWith(const QString& window, const QString& button) {
        device_.Tap(window + "/" + button);
        device_.Await(window + " closing", [&] { return !device_.IsShown(window + "/" + button); });
    }

    void OpenHiddenWindow() {
        device_.Tap("MenuManager/settingsButton");
        device_.Type("promoField", "KESTUN");
        device_.Tap("redeemButton");
        device_.AwaitShown("MacrosWindowView/showInterstitialButton");
    }
};

TEST_F(LimitsTest, TheDaysLastAdOpensTheLimitWindowWhoseGamesOpenTheirEncodedStorePages) {
    sandbox_.AddAdsToday("sam", kDailyAdLimit - 1);
    StartSignedIn();
    Watch("rewarded", false);
    device_.AwaitShown("AdLimitedWindowView/descriptionWithGamesPanel");
    // The sandbox's other games, in its order, each with the icon that it sent; not this game itself.
    for (int item = 0; item < 3; ++item) EXPECT_TRUE(device_.IsShown(QString("gameItem%1/gameIcon").arg(item)));
    EXPECT_FALSE(device_.IsShown("gameItem3"));
    Shoot("e2e-ad-limit-with-games");

    device_.Tap("AdLimitedWindowView/installButton0");
    device_.AwaitShown("DevicePrompt/messageText");
    EXPECT_EQ(device_.TextOf("DevicePrompt/messageText"),
              "https://play.google.com/store/apps/details?id=games.zovu.blockdash&referrer=admin");
    device_.Quit();
}

TEST_F(LimitsTest, ClicksOnTheAdsWarnAndThenBlockWithTheSandboxsPercentagesAlsoOverAMatch) {
    StartSignedIn();
    // Five impressions, from which the ratio counts, with one click among them: 20 %, the warning's threshold.
    Watch("interstitial", true);
    WatchUntilShown("rewarded", false, "AdClickWarningWindowView/descriptionText");
    EXPECT_THAT(device_.TextOf("AdClickWarningWindowView/descriptionText").toStdString(),
                testing::AllOf(HasSubstr("20%"), HasSubstr("40%")));
    Shoot("e2e-click-warning");
    CloseWith("AdClickWarningWindowView", "okButton");

    device_.Tap("MenuManager/offlineButton");
    device_.Tap("CourseBasics/newGameButton");
    device_.AwaitMatch();
    WatchUntilShown("rewarded", true, "AdClickBlockWindowView/descriptionText");
    const double ratio =
        backend_.Call("GET", "/api/AdClick/status", {}, backend_.SessionOf("sam")).value("currentClickRatio", 0.0);
    EXPECT_GE(ratio, kBlockRatio);
    const QString percent = QString::number(std::lround(ratio * 100)) + "%";
    EXPECT_THAT(device_.TextOf("AdClickBlockWindowView/descriptionText").toStdString(),
                testing::AllOf(HasSubstr(percent.toStdString()), HasSubstr("40%")));
    EXPECT_TRUE(device_.Ask("isPlaying").toBool());
    Shoot("e2e-click-block-over-a-match");
    CloseWith("AdClickBlockWindowView", "okButton");
    device_.AwaitMatch();
    device_.Quit();
}

TEST_F(LimitsTest, TheHiddenWindowMarksOnlyItsOwnAdsAndComesBackAfterAKill) {
    StartSignedIn();
    OpenHiddenWindow();
    Shoot("e2e-hidden-window");
    device_.Tap("MacrosWindowView/showInterstitialButton");
    device_.Await("the ad's end", [&] {
        const QString text = device_.TextOf("closeButton");
        return text == "Continue" || text == "Collect";
    });
    device_.Tap("closeButton");
    device_.Await("the marked report", [&] { return sandbox_.MacrosFlags("sam").size() == 1; });

    CloseWith("MacrosWindowView", "closeButton");
    Watch("rewarded", false);
    device_.Await("the plain report", [&] { return sandbox_.MacrosFlags("sam").size() == 2; });
    EXPECT_THAT(sandbox_.MacrosFlags("sam"), ElementsAre(true, false));

    // Killed while it is open, the game opens it again at the next sign-in; closed, it stays shut.
    OpenHiddenWindow();
    device_.Kill();
    EXPECT_EQ(device_.SavedData().GetInt("Macros_IsAutoShowWindow"), 1);
    StartSignedIn();
    device_.AwaitShown("MacrosWindowView/showInterstitialButton");
    CloseWith("MacrosWindowView", "closeButton");
    device_.Kill();
    EXPECT_EQ(device_.SavedData().GetInt("Macros_IsAutoShowWindow"), 0);
    StartSignedIn();
    EXPECT_FALSE(device_.IsShown("MacrosWindowView"));
    device_.Quit();
}

}  // namespace
}  // namespace zovu::client
