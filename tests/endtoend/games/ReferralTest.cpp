/*
 * Plays an invitation through with two real games on one sandbox: Sam gives out a code, Alex
 * registers with it and watches two ads, and both histories have to show them. The steps depend on
 * one another, since the code is read from Sam's window and typed into Alex's, and Sam's lists are
 * opened after the backend has counted Alex's ads. Expected history lines are made from the
 * backend's own answers by DayAsShown, so no credited amount is fixed here.
 */
#include <QDate>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"
#include "tests/endtoend/games/SandboxBackend.h"

namespace zovu::client {
namespace {

using Json = nlohmann::json;

/// A day of a history as the window writes it: "07.03.25 Ads: 2 +20".
QString DayAsShown(const Json& day) {
    // The first ten characters are the date; a time behind it would not parse with the rest of
    // this function's format.
    const QDate date = QDate::fromString(QString::fromStdString(day.value("date", "")).left(10), Qt::ISODate);
    // Two fixed decimals guarantee a point at which the loop below stops: "20.00" becomes "20."
    // and then "20", and "0.50" becomes "0.5". Without the point, 100 would shrink to 1.
    QString crystals = QString::number(day.value("crystalsCount", 0.0), 'f', 2);
    while (crystals.endsWith('0')) crystals.chop(1);
    if (crystals.endsWith('.')) crystals.chop(1);
    return QString("%1 Ads: %2 +%3").arg(date.toString("dd.MM.yy")).arg(day.value("adsCount", 0)).arg(crystals);
}

/// Sam, who plays with the feature, invites Alex, whose device has never signed in to it.
class ReferralTest : public testing::Test {
protected:
    ReferralTest() {
        backend_.Register("sam", "sam_plays");
        SignInOnDevice(sam_, "sam");
        engine::Preferences samSaved = sam_.SavedData();
        samSaved.SetInt("HasLoggedInBefore", 1);
        samSaved.SetInt("RegisterAdviceWindowShown", 1);
        SignInOnDevice(alex_, "alex");
        // GameProcess marks the referral question as done on every new device; Alex has yet to be
        // asked. The backend does not know Alex either, as only Sam is registered above.
        alex_.SavedData().DeleteKey("ReferralRequested");
    }

    void SignInOnDevice(GameProcess& device, const QString& account) {
        engine::Preferences memory = device.DeviceMemory();
        memory.SetString("Account", account);
        memory.SetString(services::LocalSignIn::CredentialKey(account), sandbox_.CredentialOf(account));
    }

    /// An ad of that kind on the overlay, watched to its end.
    static void Watch(GameProcess& device, const QString& kind) {
        // Asked again until the game agrees to show one, which also waits out a cooldown.
        device.Await("an ad", [&] { return device.Ask("showAd", {kind}).toBool(); });
        device.AwaitShown("clickButton");
        // The button's caption tells when the ad is over, and it may take either form, so the tap
        // has to wait for one of them.
        device.Await("the ad's end", [&] {
            const QString text = device.TextOf("closeButton");
            return text == "Continue" || text == "Collect";
        });
        device.Tap("closeButton");
    }

    static void OpenHistoryTab(GameProcess& device, int tab) {
        device.Tap("historyButton");
        device.Tap("HistoryAdsWindowView/tab" + QString::number(tab));
    }

    /// Under scripts/screenshots, the device's screen as it is now.
    static void Shot(GameProcess& device, const QString& name) {
        // The folder comes from the environment; without it no picture is taken and the test runs
        // on unchanged.
        const QString folder = qEnvironmentVariable("ZOVU_SCREENSHOTS");
        if (!folder.isEmpty()) device.Ask("screenshot", {folder + "/endtoend-" + name + ".png"});
    }

    /// Until the item reads exactly that, icons aside; a failure says what it read last.
    static void AwaitText(GameProcess& device, const QString& item, const QString& expected) {
        QString last;
        try {
            // The condition keeps each reading in `last`, which is declared outside the try block
            // so that the handler can still name it.
            device.Await(item, [&] { return (last = device.TextOf(item).trimmed()) == expected; });
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << item.toStdString() << " reads '" << last.toStdString() << "', not '"
                          << expected.toStdString() << "'";
            // Passed on after the extra message, so that the test ends here and does not go on
            // with a window in the wrong state.
            throw;
        }
    }

    static void Close(GameProcess& device, const QString& view) {
        device.Tap(view + "/closeButton");
        // The button's absence stands for the closed window; without this wait the next tap could
        // come while the window is still up.
        device.Await("the window's close", [&] { return !device.IsShown(view + "/closeButton"); });
    }

    const relay::RelayProcess relay_;
    SandboxProcess sandbox_;
    Backend backend_{sandbox_};
    // Each game has a data folder of its own, so the two share nothing but the relay and the
    // sandbox. Both are destroyed, and their games killed, before the sandbox goes.
    GameProcess sam_{relay_, "Sam", &sandbox_};
    GameProcess alex_{relay_, "Alex", &sandbox_};
};

TEST_F(ReferralTest, AnInvitedFriendIsListedAndBothHistoriesShowWhatTheFriendsAdsEarned) {
    sam_.Start();
    alex_.Start();

    // Sam's window shows the code, and the link carries it.
    sam_.Tap("referralButton");
    // The field is empty until the code has come, and an empty code would make the checks below
    // meaningless.
    sam_.Await("the code", [&] { return !sam_.TextOf("ReferralWindowView/codeField").isEmpty(); });
    const QString code = sam_.TextOf("ReferralWindowView/codeField");
    // The field's text may hold zero-width spaces, which are invisible on screen but would break
    // the comparison.
    EXPECT_TRUE(sam_.TextOf("ReferralWindowView/linkField").remove(QChar(0x200B)).endsWith("&referrer=" + code));
    EXPECT_EQ(sam_.TextOf("ReferralWindowView/inviterText"), "Nobody invited you");
    Close(sam_, "ReferralWindowView");

    // Alex signs in for the first time and registers with Sam's code.
    alex_.Tap("AuthGoogleWindowView/googleAuthButton");
    alex_.AwaitShown("RegisterWindowView/registerButton");
    alex_.Type("RegisterWindowView/referralField", code);
    alex_.Tap("RegisterWindowView/registerButton");
    alex_.Tap("RegisterAdviceWindowView/okButton");
    alex_.Await("the sign-in", [&] { return alex_.Ask("rewardSignedIn").toBool(); });
    // Signed in does not yet mean that the windows are gone, and the menu's button is needed next.
    alex_.Await("the windows' close", [&] {
        return !alex_.IsShown("RegisterWindowView/registerButton") &&
               !alex_.IsShown("RegisterAdviceWindowView/okButton");
    });

    alex_.Tap("referralButton");
    AwaitText(alex_, "ReferralWindowView/inviterText", "You were invited by sam_plays");
    Shot(alex_, "referrals-friend");
    Close(alex_, "ReferralWindowView");
    for (int ad = 1; ad <= 2; ++ad) {
        // Interstitials wait out a cooldown between them.
        Watch(alex_, ad == 1 ? "interstitial" : "rewarded");
        // The balance on the device is above zero from the first ad on, so for the second it is
        // the backend's count, 1 and then 2, that shows the new credit. The history is not asked
        // for until the game has a balance.
        alex_.Await("the credit", [&] {
            const QVariant crystals = alex_.Ask("crystals");
            return !crystals.isNull() && crystals.toDouble() > 0 &&
                   backend_.Call("GET", "/api/ads/history/user", {}, backend_.SessionOf("alex"))
                           .value("totalAdsCount", 0) == ad;
        });
    }

    sam_.Tap("referralButton");
    sam_.Await("the friend", [&] { return sam_.TextOf("ReferralWindowView/referralsList").contains("alex"); });
    EXPECT_EQ(sam_.TextOf("ReferralWindowView/totalReferrals"), "Friends invited: 1");
    Shot(sam_, "referrals-inviter");
    Close(sam_, "ReferralWindowView");

    // Both histories are fetched after the second credit was seen, so these are the final figures
    // that the windows are compared with.
    const Json alexDays = backend_.Call("GET", "/api/ads/history/user", {}, backend_.SessionOf("alex"))["days"];
    const Json samDays = backend_.Call("GET", "/api/ads/history/referrals", {}, backend_.SessionOf("sam"))["days"];
    // Fatal, unlike the checks after them, because the lines below read the first day, which has
    // to exist.
    ASSERT_EQ(alexDays.size(), 1u) << alexDays.dump();
    ASSERT_EQ(samDays.size(), 1u) << samDays.dump();
    EXPECT_EQ(alexDays[0].value("adsCount", 0), 2);
    // The two ads are Alex's; they stand in Sam's history of referrals because Alex registered
    // with Sam's code.
    EXPECT_EQ(samDays[0].value("adsCount", 0), 2);

    OpenHistoryTab(alex_, 0);
    AwaitText(alex_, "HistoryAdsWindowView/userDays", DayAsShown(alexDays[0]));
    Shot(alex_, "history-friend");
    // Tab 0 holds a player's own days and tab 1 those of the invited friends, so Alex's window
    // opens on the first and Sam's on the second.
    OpenHistoryTab(sam_, 1);
    AwaitText(sam_, "HistoryAdsWindowView/referralsDays", DayAsShown(samDays[0]));
    Shot(sam_, "history-inviter-referrals");
    EXPECT_GT(samDays[0].value("crystalsCount", 0.0), 0) << "the sandbox credits the inviter";

    sam_.Quit();
    // Alex's first sign-in logged the backend's "not registered" as an error, which a clean quit would refuse.
    alex_.Kill();
}

}  // namespace
}  // namespace zovu::client
