#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/services/Notifications.h"
#include "platform/services/PaymentPlugin.h"
#include "platform/services/Review.h"
#include "platform/services/SignIn.h"
#include "platform/services/Store.h"
#include "platform/services/SystemShell.h"
#include "platform/services/local/LocalServices.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::services {
namespace {

using namespace engine;
using testing::ElementsAre;

class LocalServicesScreens : public UiTest {
protected:
    LocalServicesScreens() { Provide(); }

    void Provide() {
        LocalSettings settings = LoadLocalSettings();
        // The gems have no price in roubles on purpose: the test with the Russian locale expects
        // them not to be sold there.
        settings.StorePrices = {{"no_ads", {{"USD", 2.5}, {"RUB", 199}}}, {"gems", {{"USD", 0.99}}}};
        sandbox_.ProvideServices(settings);
    }

    /// Answers the dialog once it has popped in.
    void Choose(const QString& button) {
        // Half a second lets the dialog finish its animation, so that the tap meets the button in
        // its place.
        Advance(0.5);
        Tap("DevicePrompt/" + button);
    }

    // A template because the signals differ in type. The lambda takes no arguments, which Qt
    // accepts for a signal with any arguments.
    template <class Signal>
    void Record(Signal signal, const char* name) {
        QObject::connect(&AdNetwork::Instance(), signal, [this, name] { events_.emplace_back(name); });
    }

    TestSandbox sandbox_;
    // Names in the order in which the signals came, so a test checks sequence and count together.
    std::vector<std::string> events_;
};

TEST_F(LocalServicesScreens, AnAdRewardsOnlyWhenItWasWatchedToTheEnd) {
    AdNetwork& ads = AdNetwork::Instance();
    Record(&AdNetwork::RevenuePaid, "paid");
    Record(&AdNetwork::Clicked, "clicked");
    Record(&AdNetwork::RewardReceived, "reward");
    Record(&AdNetwork::Hidden, "hidden");
    const auto show = [&] {
        ads.Load(AdFormat::Rewarded, "unit");
        // The ad is not ready as soon as Load returns. A failed assertion leaves this lambda and
        // not the whole test.
        ASSERT_TRUE(AdvanceUntil([&] { return ads.IsReady(AdFormat::Rewarded, "unit"); }));
        ads.Show(AdFormat::Rewarded, "unit");
        Step();
    };

    // The first ad is closed at once and the second after five seconds, so only the second may
    // bring a reward.
    show();
    Screenshot("device-ad");
    Tap("AdOverlay/closeButton");
    show();
    Tap("AdOverlay/clickButton");
    Advance(5);
    Tap("AdOverlay/closeButton");
    // The first ad gives paid and hidden, the second paid, clicked, reward and hidden. Revenue
    // counts from showing the ad, even without a reward.
    EXPECT_THAT(events_, ElementsAre("paid", "hidden", "paid", "clicked", "reward", "hidden"));
    EXPECT_FALSE(IsShown("AdOverlay"));
}

TEST_F(LocalServicesScreens, TheChosenAccountIsRememberedUntilItSignsOut) {
    const auto silentUser = [&] {
        const auto attempt = SignIn::Instance().SignInSilently();
        Step();
        // No user becomes an empty account, so an empty Id means that nobody is signed in.
        return attempt.Result().User.value_or(Account{}).Id;
    };
    const auto cancelled = SignIn::Instance().SignInInteractively();
    Screenshot("device-sign-in");
    Choose("closeButton");
    EXPECT_EQ(cancelled.Result().Error, "Canceled");

    // The first sign-in of an account on this device asks for its password, until the sandbox takes it.
    SignIn::Instance().SetAudience("zovu-saved-games");
    const auto first = SignIn::Instance().SignInInteractively();
    Choose("choice1");
    Advance(0.5);
    // This is the password of alex, while choice1 is mira, so the sandbox must turn it down and
    // the dialog must stay open with an error.
    Type("DevicePrompt/secretField", "apple-kite-7");
    Tap("DevicePrompt/choice0");
    Advance(0.5);
    EXPECT_TRUE(IsShown("DevicePrompt/errorText"));
    Screenshot("device-wrong-password");
    // Return in the field is the button.
    Type("DevicePrompt/secretField", TestSandbox::PasswordOf("mira"));
    PressKey(Qt::Key_Return);
    Screenshot("device-password-return");
    // The password goes to the sandbox and its answer takes time, so the test waits for the
    // attempt to end.
    EXPECT_TRUE(AdvanceUntil([&] { return first.IsDone(); }));
    EXPECT_EQ(first.Result().User.value_or(Account{}).Email, "mira@example.com");
    EXPECT_FALSE(first.Result().User.value_or(Account{}).IdToken.isEmpty());

    RestartApplication();
    Provide();
    // The choice survived the restart, so no dialog is needed to sign in.
    EXPECT_EQ(silentUser(), "mira");
    SignIn::Instance().SignOut();
    EXPECT_EQ(silentUser(), "");

    // Signing out forgets the choice, not the credential: the password is not asked for again.
    const auto again = SignIn::Instance().SignInInteractively();
    Choose("choice1");
    // No password is typed here, so the attempt can finish only with the credential kept from
    // before.
    EXPECT_TRUE(AdvanceUntil([&] { return again.IsDone(); }));
    EXPECT_EQ(again.Result().User.value_or(Account{}).Id, "mira");
}

TEST_F(LocalServicesScreens, TheStoreSellsAfterAConfirmationAndOnlyOnceWhatIsOwnedForGood) {
    Store& store = Store::Instance();
    QObject::connect(&store, &Store::Purchased,
                     [&](const Product& product) { events_.push_back(product.Id.toStdString()); });
    QObject::connect(&store, &Store::PurchaseFailed,
                     [&](auto, const QString& why) { events_.push_back(why.toStdString()); });
    store.Initialize({{"no_ads", ProductType::NonConsumable}, {"unpriced"}});
    Step();
    // Provide gives this product no price, so the store does not offer it.
    EXPECT_FALSE(store.Find("unpriced"));

    // The first round closes the dialog and the second confirms it, which gives one cancellation
    // and one purchase.
    for (const char* button : {"closeButton", "choice0"}) {
        store.Purchase("no_ads");
        Choose(button);
    }
    // No dialog is answered this time: a non-consumable that is already owned fails straight away.
    store.Purchase("no_ads");
    Step();
    EXPECT_THAT(events_, ElementsAre("UserCancelled", "no_ads", "DuplicateTransaction"));
    EXPECT_NE(store.Find("no_ads")->Receipt, "");
}

TEST_F(LocalServicesScreens, APurchaseStaysOpenAcrossRestartsUntilItIsConfirmed) {
    const auto listen = [this] {
        // The transaction is recorded with the product, so that the test can tell the same
        // purchase reported again from a new one.
        QObject::connect(&Store::Instance(), &Store::Purchased, [this](const Product& product) {
            events_.push_back((product.Id + "/" + product.TransactionId).toStdString());
        });
        QObject::connect(&Store::Instance(), &Store::PurchaseFailed,
                         [this](auto, const QString& why) { events_.push_back(why.toStdString()); });
        // The signals are connected first, because a purchase still open is reported once the
        // store is initialized.
        Store::Instance().Initialize({{"gems"}});
        Step();
    };
    listen();
    Store::Instance().Purchase("gems");
    Store::Instance().Purchase("gems");  // while the first one asks
    Choose("choice0");
    Store::Instance().Purchase("gems");  // while the first one waits for its confirmation
    Step();
    // Expected are the failure of the second call while the dialog is up, then the purchase, then
    // the failure of the third call.
    ASSERT_EQ(events_.size(), 3);
    EXPECT_EQ(events_[0], "ExistingPurchasePending");
    EXPECT_EQ(events_[2], "ExistingPurchasePending");
    const QString bought = QString::fromStdString(events_[1]);
    EXPECT_EQ(Store::Instance().Find("gems")->LocalizedPriceText, "$0.99");

    // Two restarts show that reporting an open purchase does not close it: the same transaction
    // comes back each time, and just once.
    for (int restart = 0; restart < 2; ++restart) {
        events_.clear();
        RestartApplication();
        Provide();
        listen();
        EXPECT_THAT(events_, ElementsAre(bought.toStdString())) << "restart " << restart;
    }
    // The text has the form gems/transaction, and section from field 1 gives the part after the
    // slash.
    Store::Instance().Confirm(bought.section('/', 1));
    events_.clear();
    RestartApplication();
    Provide();
    listen();
    EXPECT_THAT(events_, ElementsAre());
}

TEST_F(LocalServicesScreens, TheStoreSellsInRoublesWhereTheDeviceSpeaksRussian) {
    // A default-constructed QLocale is the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    RestartApplication();
    Provide();
    Store::Instance().Initialize({{"no_ads", ProductType::NonConsumable}, {"gems"}});
    Step();
    // Both results are read before the old locale returns. The default belongs to the whole
    // process, so leaving it changed would reach other tests.
    const auto noAds = Store::Instance().Find("no_ads");
    const bool gemsSold = Store::Instance().Find("gems").has_value();
    QLocale::setDefault(before);
    EXPECT_EQ(noAds->LocalizedPriceText, "199 ₽");
    EXPECT_EQ(noAds->IsoCurrencyCode, "RUB");
    EXPECT_FALSE(gemsSold) << "a product without a rouble price is not sold";
}

TEST_F(LocalServicesScreens, APaymentIsTokenisedAndThenConfirmedWithItsServer) {
    const QString request =
        R"({"bundle": {"id": "gems", "title": "Gems", "amountData": {"amount": "149.00", "currencyCode": "RUB"}},
        "options": {"paymentMethods": ["SBERBANK", "BANK_CARD", "SBP"]}, "confirmationUrl": "https://pay/7", "paymentId": "7"})";
    FakeHttpClient& http = FakeHttpClient::Provide();
    http.Route("https://pay/7", 200);

    const auto token = PaymentPlugin::Instance().StartTokenization(request);
    Screenshot("device-payment");
    // The choices count from zero in the order of paymentMethods, so choice2 is SBP.
    Choose("choice2");
    EXPECT_EQ(FromJson<JsonReader>(token.Result()).Require("result").Require("paymentMethodType").String(), "SBP");

    const auto confirmation = PaymentPlugin::Instance().StartConfirmation(request);
    Choose("choice0");
    Step();
    // The confirmation posts to the confirmationUrl of the request, which the fake client answers
    // with 200.
    EXPECT_EQ(http.Requests.at(0).Body, "confirm");
    EXPECT_EQ(FromJson<JsonReader>(confirmation.Result()).Require("paymentId").String(), "7");
}

TEST_F(LocalServicesScreens, ANotificationShowsWhenItIsDueUnlessItWasCancelled) {
    Notifications& notifications = Notifications::Instance();
    const auto schedule = [&](const char* text) {
        notifications.Schedule({"game", "Zovu", text, "icon_0", "icon_1", Time::DeviceUtc() + std::chrono::seconds(2)});
    };
    notifications.RegisterChannel({.Id = "game"});
    schedule("Your daily bonus is waiting!");
    Advance(1);
    EXPECT_FALSE(IsShown("DeviceBanner"));
    // 1 + 1.1 = 2.1 seconds have passed by now, just over the two seconds after which the
    // notification is due.
    Advance(1.1);
    EXPECT_EQ(TextOf("DeviceBanner"), "Zovu Your daily bonus is waiting!");
    Screenshot("device-notification");

    schedule("Never");
    notifications.CancelScheduled();
    // Clears the first banner too, as the last check would otherwise find it if it were still up.
    notifications.CancelDisplayed();
    // Three seconds go past the moment when the cancelled notification would have been due.
    Advance(3);
    EXPECT_FALSE(IsShown("DeviceBanner"));
}

TEST_F(LocalServicesScreens, AReviewIsAskedForOnceAndOnlyWebLinksCanBeOpened) {
    Review::Instance().LaunchFlow();
    Screenshot("device-review");
    Choose("choice0");
    // The second flow is done at once, with no dialog to answer.
    EXPECT_TRUE(Review::Instance().LaunchFlow().IsDone());

    SystemShell::Instance().OpenUrl("file:///etc/passwd");
    Step();
    // A link that is not a web link gets no second choice. The one left copies the address to the
    // clipboard.
    EXPECT_FALSE(IsShown("choice1"));
    Choose("choice0");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "file:///etc/passwd");
}

TEST_F(LocalServicesScreens, AnalyticsGoToAFileAsJsonLinesWhileSendingIsOn) {
    // Reported before sending is switched on. The comparison of the whole file below shows that it
    // left no line.
    Analytics::Instance().ReportEvent("dropped", {});
    Analytics::Instance().SetDataSending(true);
    Analytics::Instance().ReportEvent("win", R"({"scene": "Menu"})");

    QFile file(App().DataPath("analytics.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Data must appear as a nested JSON object, not as a quoted string, and the line must end with
    // a line break.
    EXPECT_EQ(file.readAll().toStdString(),
              R"({"Time":"2027-01-15 12:00:00","Kind":"Event","Name":"win","Data":{"scene":"Menu"}})"
              "\n");
}

}  // namespace
}  // namespace zovu::services
