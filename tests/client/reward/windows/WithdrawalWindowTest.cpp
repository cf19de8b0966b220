/*
 * Tests the withdrawal window as a player uses it, over real reward services and a scripted
 * backend. The fixture provides the fakes, sets default answers and records the body of each
 * withdrawal its handler receives; tests then tap and type in the real items and compare the view,
 * the controller, the balance service and the requests made. Held answers let a test place a reply
 * after the player has moved on. Much of it guards one rule: a withdrawal is not sent twice, and
 * after an unclear answer the balance decides whether another may go. The last tests check the
 * field row and its formatting without a window.
 */
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <gmock/gmock.h>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/windows/RewardWindows.h"
#include "client/reward/windows/withdrawal/WithdrawalWindowController.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/text/Localization.h"
#include "tests/client/reward/windows/RewardWindowsHome.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;
using Tab = WithdrawalWindowView::WithdrawalTabType;

// The order differs from the catalogue's, and one code has no catalogue entry. Tests rely on both:
// three methods are shown, and the wallet is at index 2.
constexpr const char* kMethods =
    R"({"currentCrystalBalance":5000,"rates":[{"currencyCode":"RUB","rate":0.09},{"currencyCode":"USD","rate":0.001},)"
    R"({"currencyCode":"EUR","rate":0.00092}],"methods":[{"code":"wallet"},{"code":"card"},{"code":"email_gift"},)"
    R"({"code":"unknown"}]})";
// Served for each method unless a test routes one of its own, so the wallet also has a 3 % fee and
// these limits by default.
constexpr const char* kCardDetails =
    R"({"available":true,"feePercentage":3,"minCrystalAmount":1000,"maxCrystalAmount":20000,"requiredFields":["x"]})";
// The status is capitalised here, so reading it as completed must not depend on case.
constexpr const char* kHistory =
    R"({"transactions":[{"createdAt":"2026-12-29T08:00:00Z","methodCode":"card","amount":97.0,"currency":"RUB",)"
    R"("status":"Completed","comment":"","crystalAmount":1100}],"totalWithdrawnCrystals":1100})";

/// The game's withdrawal window over the reward services, whose backend is scripted.
class WithdrawalWindowTest : public UiTest {
protected:
    // The fakes are provided before ProvideRewardWindows, so that the services are built over
    // them. The routes follow, and the steps at the end let everything start before a test acts.
    WithdrawalWindowTest()
        : http_(services::FakeHttpClient::Provide()),
          signIn_(services::FakeSignIn::Provide()),
          analytics_(services::FakeAnalytics::Provide()) {
        services::FakeSystemShell::Provide();
        services_ = &ProvideRewardWindows();
        http_.Route("/api/withdrawal/methods/available", 200, kMethods);
        http_.Route("/api/user/balance", 200, R"({"crystals":5000,"rates":[{"currencyCode":"RUB","rate":0.09}]})");
        http_.Route("/details", 200, kCardDetails);
        http_.Route("/api/withdrawal/user-transactions", 200, kHistory);
        // Keeps each parsed body for the tests to examine. The answer is fixed: 3900 is 5000 less
        // the 1100 that FillCard types by default, and it stays 3900 for other amounts.
        http_.Route("/api/withdrawal/request", [this](const HttpRequest& request) {
            sent_.push_back(QJsonDocument::fromJson(request.Body).object());
            return HttpResponse{.Status = 200, .Body = R"({"Success":true,"CurrentCrystalBalance":3900,"Errors":{}})"};
        });
        Step(3);
    }

    // The window is closed when this is first called, so inactive objects must be included in the
    // search.
    WithdrawalWindowController& Controller() { return *FindComponent<WithdrawalWindowController>(Inactive::Include); }
    WithdrawalWindowView& View() { return *Controller().view(); }
    static QString Named(const QString& item) { return "WithdrawalWindowView/" + item; }

    // Counts from the start of the test, so a test that has already opened the window should
    // compare with an earlier count. A request whose answer is held is counted as well.
    int RequestsTo(const QString& path) const {
        return static_cast<int>(std::ranges::count_if(
            http_.Requests, [&](const HttpRequest& request) { return request.Url.contains(path); }));
    }

    // Shows the window through the controller and gives the method list time to arrive. Opening
    // again after a Close loads the list anew.
    void Open() {
        Controller().ShowAsync();
        Advance(1);
    }

    void OpenCard() {
        Open();
        Tap(Named("method_card"));
        Advance(0.5);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(View().IsDetailsShown());
    }

    /// Types into the real field key by key, as a player would, and leaves the caret where the field put it.
    void TypeKeys(const QString& field, const QString& text) {
        // The events go to the window and from there to the item with focus. The field named here
        // only serves to find the window, so the caller has to tap it first.
        QQuickWindow& window = *Item(Named(field)).window();
        for (const QChar character : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(&window, &key);
        }
        Step();
    }

    // Type replaces what a field held, so this can be called again on a filled panel. Return ends
    // the edit of the amount, which is when its rule is applied. The defaults pass each check:
    // 1100 lies between the minimum of 1000 and the balance of 5000.
    void FillCard(const QString& amount = "1100", const QString& card = "4111111111111111") {
        Type(Named("field_cardNumber"), card);
        Type(Named("amountField"), amount);
        PressKey(Qt::Key_Return);
        Step();
    }

    // The hold is set before the tap so that the answer cannot slip through. The caller must
    // release it, and must set the route for the answer it wants beforehand.
    void SubmitCardAndHoldTheAnswer() {
        http_.Hold("/api/withdrawal/request");
        FillCard();
        Tap(Named("submitButton"));
    }

    services::FakeHttpClient& http_;
    services::FakeSignIn& signIn_;
    services::FakeAnalytics& analytics_;
    // Points to the services that ProvideRewardWindows returned by reference; the fixture does not
    // own them.
    AdsRewardServices* services_;
    // Bodies of the withdrawals, oldest first. A test that replaces the request route must push
    // here itself, or this stays empty.
    std::vector<QJsonObject> sent_;
};

TEST_F(WithdrawalWindowTest, TheMenuButtonOpensTheMethodsTheServerOffersUnderTheShownBalance) {
    Open();
    EXPECT_TRUE(View().IsMethodListShown());
    EXPECT_FALSE(View().IsLoadingShown());
    std::vector<QString> shown;
    // The view's own list is read, so both its order and what was left out are checked.
    for (int i = 0; i < View().Methods().Count(); ++i) shown.push_back(View().Methods().At(i).Id);
    // Catalogue order; the phone is not offered and "unknown" is not in the catalogue.
    EXPECT_THAT(shown, testing::ElementsAre("card", "email_gift", "wallet"));
    EXPECT_EQ(View().MethodBalanceText(), "5000");
    EXPECT_EQ(services_->Balance().ServerBalance(), 5000.0f);
    // The list can count as shown while its tiles have no size, so the grid's result and one real
    // tile are checked too.
    EXPECT_GE(View().GridResizer().Columns(), 1);
    EXPECT_GT(View().GridResizer().CellSize(), 0);
    EXPECT_TRUE(IsShown(Named("method_wallet")));
}

TEST_F(WithdrawalWindowTest, EachTypedAmountGetsItsRuleAndOnlyAnAcceptedOneTurnsSubmitOn) {
    OpenCard();
    // Submit also depends on the card row. Without a valid number it would stay off even for an
    // accepted amount.
    Type(Named("field_cardNumber"), "4111111111111111");
    struct Case {
        QString Text;
        QString Error;  // empty: accepted
    };
    // The limits are inclusive: 1000 and 5000 pass, 999 and 5000.5 do not. Rules have an order as
    // well: 0 and -5 are below the minimum too, but are told as not above zero. 5000.5 is under
    // the 20000 maximum, yet the balance refuses it. Inputs such as 1e999 and nan must not get
    // through as numbers.
    const Case cases[] = {
        {"", "Withdrawal.EmptyAmount"},
        {"abc", "Withdrawal.InvalidAmount"},
        {"1e999", "Withdrawal.InvalidAmount"},
        {"nan", "Withdrawal.InvalidAmount"},
        {"-5", "Withdrawal.AmountLessZero"},
        {"0", "Withdrawal.AmountLessZero"},
        {"5000.5", "Withdrawal.InsufficientBalance"},
        {"999", "Withdrawal.AmountRange"},
        {"5000", ""},
        {"1000", ""},
        {"1000.5", ""},
    };
    for (const Case& c : cases) {
        // All cases share one panel, so an accepted amount also has to clear the error that the
        // case before it left: 999 is followed by 5000.
        Type(Named("amountField"), c.Text);
        PressKey(Qt::Key_Return);
        Step();
        EXPECT_EQ(View().IsAmountErrorShown(), !c.Error.isEmpty()) << c.Text.toStdString();
        if (!c.Error.isEmpty()) EXPECT_EQ(View().AmountError().Key(), c.Error) << c.Text.toStdString();
        // A refused amount is given no worth and no payout, rather than its value and a payout of nothing.
        if (!c.Error.isEmpty()) {
            EXPECT_EQ(View().CrystalRateLine().Text(), "Worth: -") << c.Text.toStdString();
            EXPECT_EQ(View().TotalText(), "-") << c.Text.toStdString();
        } else {
            EXPECT_NE(View().TotalText(), "-") << c.Text.toStdString();
        }
        EXPECT_EQ(View().IsSubmitInteractable(), c.Error.isEmpty()) << c.Text.toStdString();
        // After a refusal the controller must not keep the last good amount, or a later submit
        // could send it.
        EXPECT_EQ(Controller().CrystalsAmount() > 0, c.Error.isEmpty()) << c.Text.toStdString();
    }
    // In Russian the comma is the separator, and a point is still taken.
    Localization::Instance().SetLanguage("ru");
    // Both spellings must give 1100.5. Dropping the separator as a grouping mark would give 11005.
    for (const QString text : {"1100,5", "1100.5"}) {
        Type(Named("amountField"), text);
        PressKey(Qt::Key_Return);
        Step();
        EXPECT_FLOAT_EQ(Controller().CrystalsAmount(), 1100.5f) << text.toStdString();
    }
}

TEST_F(WithdrawalWindowTest, TheRatesFeeAndTotalFollowTheCurrencyAndAreCutNotRounded) {
    OpenCard();
    Type(Named("amountField"), "1111");
    PressKey(Qt::Key_Return);
    Step();
    // 1111 x 0.09 = 99.99 roubles, less 3 %: 96.9903, cut to 96.99.
    EXPECT_EQ(View().TotalText(), "96.99₽");
    EXPECT_EQ(View().FeeLine().Text(), "Fee: 3%");
    // 10 / 0.09 is 111.1, shown as whole crystals.
    EXPECT_EQ(View().UnitRateLine().Text(), "111 crystals = 10₽");
    EXPECT_EQ(View().CrystalRateLine().Text(), "Worth: 99.99₽");
    // The hint gives the method's limits and not the balance, which at 5000 is below the upper
    // one.
    EXPECT_EQ(View().AmountPlaceholder(), "1000 - 20000");
}

TEST_F(WithdrawalWindowTest, TheWalletOffersItsCurrenciesAndSendsTheChosenOne) {
    Open();
    Tap(Named("method_wallet"));
    Advance(0.5);
    ASSERT_TRUE(View().IsCurrencySelectionShown());
    // RUB is the first of the rates and is selected before the player taps a currency.
    EXPECT_EQ(View().CurrencyGroup().SelectedButtonID(), "RUB");
    Tap(Named("currency_EUR"));
    Type(Named("field_accountId"), "P1234567");
    Type(Named("amountField"), "2000");
    PressKey(Qt::Key_Return);
    Step();
    EXPECT_EQ(View().TotalText(), "€1.78");  // 2000 x 0.00092 = 1.84, less 3 %: 1.7848
    Tap(Named("submitButton"));
    Advance(0.5);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0]["outputCurrency"].toString(), "EUR");
    EXPECT_EQ(sent_[0]["methodId"].toString(), "wallet");
    // Field values travel in an object of their own, under the key of their row.
    EXPECT_EQ(sent_[0]["fields"].toObject()["accountId"].toString(), "P1234567");
}

TEST_F(WithdrawalWindowTest, TheWalletsPageButtonIsOfferedOnlyForAnHttpsPageAndOpensIt) {
    // Each fragment ends with a comma because it is spliced in before the fee; the empty one gives
    // details without a page at all.
    const std::pair<const char*, bool> pages[] = {
        {R"("pageUrl":"https://wallet.zovu.invalid/payouts",)", true},
        {R"("pageUrl":"javascript:go",)", false},
        {R"("pageUrl":"http://wallet.zovu.invalid/",)", false},
        {"", false},
    };
    for (const auto& [page, offered] : pages) {
        // Set before the wallet is tapped, since its details are asked for then, anew in each
        // pass.
        http_.Route("/methods/wallet/details", 200,
                    QByteArray(R"({"available":true,)") + page +
                        R"("feePercentage":2,"minCrystalAmount":1500,"maxCrystalAmount":9000})");
        Open();
        Tap(Named("method_wallet"));
        Advance(0.5);
        ASSERT_TRUE(View().IsDetailsShown()) << page;
        EXPECT_EQ(IsShown(Named("walletPageButton")), offered) << page;
        if (offered) {
            Tap(Named("walletPageButton"));
            // The whole list is compared, so a second opening of the page would fail here too.
            EXPECT_EQ(services::FakeSystemShell::Instance().OpenedUrls,
                      QStringList{"https://wallet.zovu.invalid/payouts"});
        }
        View().Close();
        Advance(1);
    }
}

TEST_F(WithdrawalWindowTest, RepeatedTapsAndReturnThenTapSendOneWithdrawalWithWhatWasTyped) {
    OpenCard();
    http_.Hold("/api/withdrawal/request");
    FillCard("1100");
    Tap(Named("submitButton"));
    Tap(Named("submitButton"));
    // These two calls go round the button, so having it turned off is not enough: the controller
    // itself must refuse while a withdrawal is on its way.
    View().ClickSubmit();
    Controller().HandleSubmitClicked();
    EXPECT_FALSE(View().IsSubmitInteractable());
    EXPECT_TRUE(View().IsSubmitLoadingShown());
    // Editing while it is on its way leaves submit off.
    Type(Named("amountField"), "1200");
    PressKey(Qt::Key_Return);
    Step();
    EXPECT_FALSE(View().IsSubmitInteractable());
    Controller().HandleSubmitClicked();
    http_.Release();
    Advance(1);
    ASSERT_EQ(sent_.size(), 1u);
    // The first tap fixed what is sent. The 1200 typed during the wait does not reach the body.
    EXPECT_DOUBLE_EQ(sent_[0]["crystalAmount"].toDouble(), 1100);
    EXPECT_EQ(sent_[0]["fields"].toObject()["cardNumber"].toString(), "4111111111111111");
    EXPECT_EQ(sent_[0]["outputCurrency"].toString(), "RUB");
    // A success moves the window to the history on its own.
    EXPECT_EQ(View().CurrentTab(), Tab::History);

    // Typed and not yet finished: the tap on submit ends the edit, and then submits once with that amount.
    sent_.clear();
    // The window is on the history now, and the details have been left, so the way back goes
    // through the tab and the method list. The answer left 3900 crystals, enough for the 1300
    // typed below.
    Tap(Named("tabs/tab0"));
    Advance(0.5);
    Tap(Named("method_card"));
    Advance(0.5);
    Type(Named("field_cardNumber"), "4111111111111111");
    Type(Named("amountField"), "1300");
    Tap(Named("submitButton"));
    Advance(1);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_DOUBLE_EQ(sent_[0]["crystalAmount"].toDouble(), 1300);
}

TEST_F(WithdrawalWindowTest, ASuccessForgetsTheHistoryAndLoadsItAfresh) {
    Open();
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    EXPECT_EQ(RequestsTo("user-transactions"), 1);
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    EXPECT_EQ(RequestsTo("user-transactions"), 1) << "a loaded history is shown without a call";
    Tap(Named("tabs/tab0"));
    Advance(0.5);
    Tap(Named("method_card"));
    Advance(0.5);
    FillCard();
    Tap(Named("submitButton"));
    Advance(1);
    // The success alone causes this second call: the earlier copy lacks the new withdrawal, and
    // the test does not tap the history tab again.
    EXPECT_EQ(RequestsTo("user-transactions"), 2);
    EXPECT_TRUE(View().IsHistoryShown());
    // The new balance comes from the answer to the withdrawal itself and reaches the shared
    // balance service.
    EXPECT_EQ(services_->Balance().ServerBalance(), 3900.0f);
    ASSERT_EQ(View().History().Count(), 1);
    const WithdrawalHistoryItem row = View().History().At(0);
    // The amount 97.0 loses its empty decimals, and RUB is written after it.
    EXPECT_EQ(row.CurrencyAmount, "97RUB");
    EXPECT_EQ(row.CrystalAmount, "1100");
    EXPECT_EQ(row.StatusTerm, "Withdrawal.StatusCompleted");
    EXPECT_EQ(row.StatusColor, WithdrawalHistoryItem::completedColor);
    EXPECT_EQ(View().HistoryTotalText(), "1100");
}

TEST_F(WithdrawalWindowTest, ComingBackToRequestShowsAFreshPanelAndSendsNothingUnseen) {
    OpenCard();
    FillCard();
    ASSERT_TRUE(View().IsSubmitInteractable());
    // The details panel hides the tabs, so only a switch of the view's own comes here.
    View().SwitchTab(Tab::History);
    Advance(0.5);
    View().SwitchTab(Tab::Request);
    Step();
    EXPECT_TRUE(View().IsDetailsShown());
    EXPECT_FALSE(View().IsSubmitInteractable());
    // What the controller holds must be emptied together with the fields. If only the fields were
    // cleared, it could send an amount and a card that the player no longer sees.
    EXPECT_EQ(Controller().CrystalsAmount(), 0);
    EXPECT_TRUE(Controller().FieldValues().empty());
    EXPECT_EQ(View().AmountText(), "");
    // Called directly because the button is off. The rules run again on the empty panel, so the
    // player is told that the amount is empty and nothing is sent.
    Controller().HandleSubmitClicked();
    Advance(0.5);
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(View().AmountError().Key(), "Withdrawal.EmptyAmount");
}

TEST_F(WithdrawalWindowTest, LateDetailsDrawNothingForAMethodNoLongerShown) {
    Open();
    // The hold has to be set before each tap below, so that the details arrive only after the
    // player has moved on.
    http_.Hold("/details");
    // After Back.
    Tap(Named("method_card"));
    View().ClickDetailsBack();
    http_.Release();
    Advance(0.5);
    EXPECT_TRUE(View().IsMethodListShown());
    EXPECT_FALSE(View().IsDetailsShown());

    // After another method: the wallet's own limits, never the card's.
    http_.Hold("/methods/card/details");
    Tap(Named("method_card"));
    http_.Route("/methods/wallet/details", 200,
                R"({"available":true,"feePercentage":2,"minCrystalAmount":1500,"maxCrystalAmount":9000})");
    // Index 2 of the shown order: card, email_gift, wallet.
    View().ClickMethod(2);
    Advance(0.5);
    http_.Release();
    Advance(0.5);
    EXPECT_EQ(Controller().SelectedMethod()->id, "wallet");
    // The card's late answer would have turned this into 1000 - 20000.
    EXPECT_EQ(View().AmountPlaceholder(), "1500 - 9000");

    // After a close, and into the next opening.
    View().ClickDetailsBack();
    http_.Hold("/details");
    Tap(Named("method_card"));
    View().Close();
    Advance(1);
    Open();
    // The answer released here belongs to the opening before this one. Being open again is
    // therefore not enough for it to be drawn: no method has been chosen in this opening.
    http_.Release();
    Advance(0.5);
    EXPECT_TRUE(View().IsMethodListShown());
    EXPECT_FALSE(View().IsDetailsShown());
    EXPECT_FALSE(Controller().SelectedMethod());

    // While History is shown: kept, and drawn on coming back.
    http_.Hold("/details");
    Tap(Named("method_card"));
    View().SwitchTab(Tab::History);
    Advance(0.5);
    http_.Release();
    Advance(0.5);
    EXPECT_TRUE(View().IsHistoryShown());
    // The details panel hides the tabs, so tabs still shown mean that the answer did not draw over
    // the history.
    EXPECT_TRUE(View().IsTabsShown());
    View().SwitchTab(Tab::Request);
    Step();
    EXPECT_TRUE(View().IsDetailsShown());
}

TEST_F(WithdrawalWindowTest, ARefusedWithdrawalDrawsItsErrorsOnlyOnThePanelThatSentIt) {
    // On the panel that sent it, this code would bring up the method error. The test checks that
    // it does not appear over the history.
    http_.Route("/api/withdrawal/request", 400,
                R"({"Success":false,"CurrentCrystalBalance":5000,"Errors":{"methodId":["method_not_found"]}})");
    http_.Route("/methods/wallet/details", 200,
                R"({"available":true,"feePercentage":2,"minCrystalAmount":1500,"maxCrystalAmount":9000})");
    OpenCard();
    SubmitCardAndHoldTheAnswer();
    // Back to the list and over to the history while it is on its way.
    View().ClickDetailsBack();
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    ASSERT_TRUE(View().IsHistoryShown());
    http_.Release();
    Advance(0.5);
    EXPECT_TRUE(View().IsHistoryShown());
    EXPECT_FALSE(View().IsMethodErrorShown());
    EXPECT_TRUE(IsShown(Named("historyRow0")));

    // On another method's panel, the card's refusal shows nothing either.
    http_.Route("/api/withdrawal/request", 400,
                R"({"Success":false,"CurrentCrystalBalance":5000,"Errors":{"cardNumber":["invalid_format"]}})");
    Tap(Named("tabs/tab0"));
    Advance(0.5);
    Tap(Named("method_card"));
    Advance(0.5);
    SubmitCardAndHoldTheAnswer();
    View().ClickDetailsBack();
    Tap(Named("method_wallet"));
    Advance(0.5);
    EXPECT_FALSE(View().IsSubmitInteractable()) << "nothing more leaves while one is on its way";
    http_.Release();
    Advance(0.5);
    EXPECT_TRUE(View().IsDetailsShown());
    EXPECT_EQ(View().CommonErrorTerm(), "");
    // The wallet's own limits are still there, so the card's answer has not redrawn the panel.
    EXPECT_EQ(View().AmountPlaceholder(), "1500 - 9000");
}

TEST_F(WithdrawalWindowTest, AFailedCheckOfALostWithdrawalOffersRetryInPlaceOfTheStalePanel) {
    OpenCard();
    http_.Route("/api/withdrawal/request", [this](const HttpRequest& request) {
        sent_.push_back(QJsonDocument::fromJson(request.Body).object());
        // No answer, but the request may have reached the server, so the window cannot tell
        // whether crystals were taken.
        return HttpResponse{.Status = 0, .NeverSent = false};
    });
    // Makes the balance check fail as well, which leaves the outcome open. It is set before the
    // submit because the check follows on its own.
    http_.Route("/api/user/balance", 502, "<html>Bad gateway</html>");
    FillCard();
    Tap(Named("submitButton"));
    Advance(0.5);
    EXPECT_TRUE(IsShown(Named("retryButton")));
    EXPECT_FALSE(IsShown(Named("detailsPanel"))) << "the error panel does not lie over the details";
    EXPECT_FALSE(IsShown(Named("submitButton")));
    // The check can now succeed. The lower figure differs from the 5000 in the method list, which
    // shows that the panel's balance comes from this call.
    http_.Route("/api/user/balance", 200, R"({"crystals":3900})");
    Tap(Named("retryButton"));
    Advance(0.5);
    EXPECT_TRUE(View().IsDetailsShown());
    EXPECT_EQ(View().DetailsBalanceText(), "3900");
    // Retry repeats the balance check and not the withdrawal.
    EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(WithdrawalWindowTest, AMethodListThatFailedIsAskedForAgainOnComingBackToRequest) {
    http_.Route("/api/withdrawal/methods/available", 502, "<html>Bad gateway</html>");
    Open();
    // The list works again from here, but the window still holds its failed load. Going to the
    // history and back must be enough to ask again, without a tap on retry.
    http_.Route("/api/withdrawal/methods/available", 200, kMethods);
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    Tap(Named("tabs/tab0"));
    Advance(0.5);
    EXPECT_TRUE(View().IsMethodListShown());
    EXPECT_EQ(View().Methods().Count(), 3);
}

TEST_F(WithdrawalWindowTest, AHistoryThatComesWhileRequestIsShownWaitsForItsTab) {
    Open();
    http_.Hold("user-transactions");
    Tap(Named("tabs/tab1"));
    Tap(Named("tabs/tab0"));
    Advance(0.5);
    // The history arrives while the other tab is on screen. It has to be stored without switching
    // the view.
    http_.Release();
    Advance(0.5);
    EXPECT_TRUE(View().IsMethodListShown());
    EXPECT_FALSE(View().IsHistoryShown());
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    EXPECT_TRUE(View().IsHistoryShown());
    // Still one call: the second visit shows the answer that was stored while the tab was away.
    EXPECT_EQ(RequestsTo("user-transactions"), 1);
}

TEST_F(WithdrawalWindowTest, AWithdrawalWithoutAnAnswerAsksTheBalanceBeforeAnotherCanBeSent) {
    OpenCard();
    http_.Route("/api/withdrawal/request", [this](const HttpRequest& request) {
        sent_.push_back(QJsonDocument::fromJson(request.Body).object());
        return HttpResponse{.Status = 0, .NeverSent = false};
    });
    // Holds the check that follows the lost answer, so the test can try to send again while the
    // outcome is still unknown.
    http_.Hold("/api/user/balance");
    http_.Route("/api/user/balance", 200, R"({"crystals":3900})");
    FillCard();
    Tap(Named("submitButton"));
    Advance(0.5);
    EXPECT_EQ(View().CommonErrorTerm(), "Withdrawal.UnknownError");
    EXPECT_FALSE(View().IsSubmitInteractable());
    // Filling the panel again with valid values must not turn submit back on during the check.
    FillCard();
    Tap(Named("submitButton"));
    Advance(0.5);
    EXPECT_EQ(sent_.size(), 1u) << "nothing more leaves until the balance has told";
    http_.Release();
    Advance(0.5);
    // The check also brings the shared balance up to date, while the error stays so that the
    // player still knows there was no answer.
    EXPECT_EQ(services_->Balance().ServerBalance(), 3900.0f);
    EXPECT_EQ(View().DetailsBalanceText(), "3900");
    EXPECT_EQ(View().CommonErrorTerm(), "Withdrawal.UnknownError");
    // The history is asked for again.
    View().ClickDetailsBack();
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    EXPECT_EQ(RequestsTo("user-transactions"), 1);
}

TEST_F(WithdrawalWindowTest, AfterAGatewayPageTheDetailsStayAndTheBalanceSaysWhetherToSendAgain) {
    struct Case {
        const char* Balance;
        bool MaySendAgain;
    };
    // A balance as before: nothing was taken. A lower one: the withdrawal went through, and is not sent twice.
    for (const Case& c : {Case{R"({"crystals":5000})", true}, Case{R"({"crystals":3900})", false}}) {
        SCOPED_TRACE(c.Balance);
        sent_.clear();
        http_.Route("/api/withdrawal/request", [this](const HttpRequest& request) {
            sent_.push_back(QJsonDocument::fromJson(request.Body).object());
            return HttpResponse{.Status = 502, .Body = "<html><body>Bad gateway</body></html>"};
        });
        http_.Route("/api/user/balance", 200, c.Balance);
        OpenCard();
        // Set only after the panel is open, so that nothing the opening asks for is caught by the
        // hold.
        http_.Hold("/api/user/balance");
        FillCard("1250", "5500000000000004");
        Tap(Named("submitButton"));
        Advance(0.5);
        EXPECT_FALSE(View().IsSubmitInteractable());
        http_.Release();
        Advance(0.5);
        ASSERT_TRUE(View().IsDetailsShown());
        EXPECT_EQ(View().AmountText(), "1250");
        // The field shows its digits in groups, so the spaces are taken out before comparing.
        EXPECT_EQ(TextOf(Named("field_cardNumber")).remove(' '), "5500000000000004");
        EXPECT_EQ(View().CommonErrorTerm(), "Withdrawal.UnknownError");
        // 1250 is within both the limits and the remaining 3900, so when submit stays off it is
        // the result of the check and not of the amount rule.
        EXPECT_EQ(View().IsSubmitInteractable(), c.MaySendAgain);
        Tap(Named("submitButton"));
        Advance(0.5);
        ASSERT_EQ(sent_.size(), c.MaySendAgain ? 2u : 1u);
        // Sending again repeats the same method, amount, currency and fields, without the player
        // typing them anew.
        EXPECT_EQ(sent_.back(), sent_.front());
        View().Close();
        Advance(1);
    }
}

TEST_F(WithdrawalWindowTest, AnAnswerThatIsNotTheServersWordIsCheckedBeforeAnotherCanBeSent) {
    struct Case {
        int Status;
        QByteArray Body;
        bool Checked;
    };
    // The status does not decide this; a readable body with a true or false Success does. A 500
    // carrying Success false is the server's own refusal and needs no check, while a 200 with text
    // that is not JSON, or with "yes" in place of a boolean, leaves the outcome open.
    const Case cases[] = {
        {502, "<html><body>Bad gateway</body></html>", true},
        {504, "", true},
        {500, R"({"error":"internal"})", true},
        {200, "not json", true},
        {200, R"({"Success":"yes"})", true},
        {400, R"({"Success":false,"Errors":{"amount":["amount_invalid"]}})", false},
        {500, R"({"Success":false,"Errors":{"amount":["insufficient_balance"]}})", false},
        {200, R"({"Success":false})", false},
    };
    for (const Case& c : cases) {
        http_.Route("/api/withdrawal/request", [&](const HttpRequest& request) {
            sent_.push_back(QJsonDocument::fromJson(request.Body).object());
            return HttpResponse{.Status = c.Status, .Body = c.Body};
        });
        sent_.clear();
        OpenCard();
        // Counted after opening and before the submit, so only the check that follows the answer
        // makes a difference.
        const int balances = RequestsTo("/api/user/balance");
        http_.Hold("/api/user/balance");
        FillCard();
        Tap(Named("submitButton"));
        Advance(0.5);
        const std::string label = c.Body.toStdString();
        EXPECT_EQ(RequestsTo("/api/user/balance"), balances + (c.Checked ? 1 : 0)) << label;
        // The second attempt shows whether the window is blocked. After a clear refusal it goes
        // out and makes two bodies; while the held check is pending it does not.
        FillCard();
        Tap(Named("submitButton"));
        Advance(0.5);
        EXPECT_EQ(sent_.size(), c.Checked ? 1u : 2u) << label;
        // Lets the held check finish before closing, so that it does not run on into the next
        // pass.
        http_.Release();
        Advance(0.5);
        View().Close();
        Advance(1);
    }
}

TEST_F(WithdrawalWindowTest, BadWithdrawalAnswersShowTheirTextsAndNeverCrash) {
    struct Case {
        int Status;
        QByteArray Body;
        QString Common;      // the common error text, or empty
        QString FieldError;  // the card row's error, or empty
        bool MethodError = false;
    };
    // Builds a refusal with one code under one key; each key holds a list. For example,
    // errors("amount", "amount_too_low") gives "Errors":{"amount":["amount_too_low"]}.
    const auto errors = [](const char* key, const char* code) {
        return QString(R"({"Success":false,"CurrentCrystalBalance":5000,"Errors":{"%1":["%2"]}})")
            .arg(key, code)
            .toUtf8();
    };
    // The key chooses the place: cardNumber goes to its row, methodId to the method error, and
    // amount or a key without a row, such as outputCurrency, to the common error. Codes for the
    // amount are matched whole: amount_too_low gives the range, but amount_too_low_after_fee gives
    // the invalid amount. An unknown code, an empty error list or an unreadable body ends in the
    // unknown error.
    const Case cases[] = {
        {400, errors("amount", "amount_invalid"), "Withdrawal.InvalidAmount", ""},
        {400, errors("amount", "amount_too_low"), "Withdrawal.AmountRange", ""},
        {400, errors("amount", "amount_too_low_after_fee"), "Withdrawal.InvalidAmount", ""},
        {400, errors("amount", "amount_too_high"), "Withdrawal.AmountRange", ""},
        {400, errors("amount", "insufficient_balance"), "Withdrawal.InsufficientBalance", ""},
        {400, errors("amount", "something_new"), "Withdrawal.UnknownError", ""},
        {400, errors("cardNumber", "invalid_format"), "", "Withdrawal.InvalidFormat"},
        {400, errors("cardNumber", "required_field"), "", "Withdrawal.RequiredField"},
        {400, errors("cardNumber", "bad_card_digits"), "", "Withdrawal.InvalidCard"},
        {400, errors("outputCurrency", "invalid_format"), "Withdrawal.InvalidFormat", ""},
        {400, errors("methodId", "method_id_required"), "", "", true},
        {404, errors("methodId", "method_not_found"), "", "", true},
        {200, errors("amount", "amount_invalid"), "Withdrawal.InvalidAmount", ""},
        {400, R"({"Success":false,"Errors":{}})", "Withdrawal.UnknownError", ""},
        {200, R"({"Success":false})", "Withdrawal.UnknownError", ""},
        {200, "not json", "Withdrawal.UnknownError", ""},
        {500, "<html><body>Bad gateway</body></html>", "Withdrawal.UnknownError", ""},
        {200, R"(["Success"])", "Withdrawal.UnknownError", ""},
        {200, R"({"Success":"yes"})", "Withdrawal.UnknownError", ""},
    };
    for (const Case& c : cases) {
        // Replaces the fixture's recording handler, so this test judges by what is shown and not
        // by sent_.
        http_.Route("/api/withdrawal/request", c.Status, c.Body);
        OpenCard();
        FillCard();
        Tap(Named("submitButton"));
        Advance(0.5);
        const std::string label = c.Body.toStdString();
        EXPECT_EQ(View().CommonErrorTerm(), c.Common) << label;
        // What the player reads has every parameter filled in.
        if (!c.Common.isEmpty()) EXPECT_FALSE(TextOf(Named("commonError")).contains('{')) << label;
        // The limits in the text come from the method's details, as the refusal itself carries
        // none.
        if (c.Common == "Withdrawal.AmountRange")
            EXPECT_EQ(TextOf(Named("commonError")), "Withdraw from 1000 to 20000 crystals.") << label;
        WithdrawalFieldItem* row = View().FieldRow("cardNumber");
        // The row has to exist in each case, also when the method error is shown.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ErrorTerm(), c.FieldError) << label;
        EXPECT_EQ(View().IsMethodErrorShown(), c.MethodError) << label;
        // If this stayed set after a refusal, the window could not send again.
        EXPECT_FALSE(Controller().IsRequestingWithdrawal()) << label;
        EXPECT_NE(View().CurrentTab(), Tab::History) << label;
        View().Close();
        Advance(1);
    }
    // Covers all the passes together: none of these refusals may load the history as a success
    // does.
    EXPECT_EQ(RequestsTo("user-transactions"), 0);
}

TEST_F(WithdrawalWindowTest, BadDetailsAndLoadsShowTheirPanels) {
    // Each body comes with status 200, so the content has to be checked: no availability, no fee,
    // not available, a fee given as text, and two that are not JSON. Each one makes the method
    // unavailable, and no missing value is filled in.
    const QByteArray bodies[] = {
        R"({"feePercentage":3,"minCrystalAmount":1000,"maxCrystalAmount":20000})",
        R"({"available":true,"minCrystalAmount":1000,"maxCrystalAmount":20000})",
        R"({"available":false})",
        R"({"available":true,"feePercentage":"3","minCrystalAmount":1000,"maxCrystalAmount":20000})",
        "not json",
        "<html>oops</html>",
    };
    for (const QByteArray& body : bodies) {
        http_.Route("/details", 200, body);
        Open();
        Tap(Named("method_card"));
        Advance(0.5);
        EXPECT_TRUE(View().IsMethodErrorShown()) << body.toStdString();
        EXPECT_EQ(View().MethodErrorTerm(), "Withdrawal.MethodUnavailable") << body.toStdString();
        Tap(Named("methodErrorBackButton"));
        EXPECT_TRUE(View().IsMethodListShown());
        View().Close();
        Advance(1);
    }
    // Here the refusal names its reason, and that code is shown in place of the general one.
    http_.Route("/details", 404, R"({"Success":false,"Errors":{"methodId":["method_not_found"]}})");
    Open();
    Tap(Named("method_card"));
    Advance(0.5);
    EXPECT_EQ(View().MethodErrorTerm(), "Withdrawal.MethodNotFound");
    View().Close();
    Advance(1);

    // A failed list: the error panel with retry, which asks for the list again.
    for (const QByteArray& body : {QByteArray("<html>502</html>"), QByteArray(R"({"currentCrystalBalance":"x"})")}) {
        // Two kinds of failure must end on the same panel: a gateway page with status 502, and a
        // 200 whose balance is text and not a number.
        http_.Route("/api/withdrawal/methods/available", body.startsWith('<') ? 502 : 200, body);
        Open();
        EXPECT_FALSE(View().IsLoadingShown());
        EXPECT_TRUE(IsShown(Named("retryButton")));
        // The tabs stay, so the history can still be reached when the list has failed.
        EXPECT_TRUE(View().IsTabsShown());
        EXPECT_EQ(View().ErrorTerm(), "Withdrawal.UnknownError");
        http_.Route("/api/withdrawal/methods/available", 200, kMethods);
        // Taken just before the tap, so that exactly one new call is credited to retry.
        const int before = RequestsTo("methods/available");
        Tap(Named("retryButton"));
        Advance(0.5);
        EXPECT_EQ(RequestsTo("methods/available"), before + 1);
        EXPECT_TRUE(View().IsMethodListShown());
        EXPECT_EQ(View().Methods().Count(), 3);
        View().Close();
        Advance(1);
    }
}

TEST_F(WithdrawalWindowTest, HistoryRowsLeaveOutWhatCannotBeReadAndGiveEachStatusItsColour) {
    // Six rows are sent and four are shown. The second is left out for its date and the third for
    // a method that is not in the catalogue. The phone's row stays: the method is not offered now,
    // but the catalogue knows it.
    http_.Route(
        "/api/withdrawal/user-transactions", 200,
        R"({"transactions":[)"
        R"({"createdAt":"2026-12-29T08:00:00Z","methodCode":"card","amount":97,"currency":"RUB","status":"processing","comment":"","crystalAmount":1100},)"
        R"({"createdAt":"yesterday","methodCode":"card","amount":1,"currency":"RUB","status":"completed","comment":"","crystalAmount":1},)"
        R"({"createdAt":"2026-12-29T08:00:00Z","methodCode":"bitcoin","amount":1,"currency":"RUB","status":"completed","comment":"","crystalAmount":1},)"
        R"({"createdAt":"2026-12-28T10:30:00","methodCode":"email_gift","amount":12.5,"currency":"USD","status":"REJECTED","comment":"<b>refused</b>","crystalAmount":12500},)"
        R"({"createdAt":"2026-12-28T10:30:00Z","methodCode":"wallet","amount":12.5,"currency":"eur","status":"refunded","comment":"  ","crystalAmount":12500},)"
        R"({"createdAt":"2026-12-28T10:30:00Z","methodCode":"phone","amount":3,"currency":"RUB","status":"lost","comment":"","crystalAmount":40}]})");
    Open();
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    ASSERT_EQ(View().History().Count(), 4);
    const auto row = [&](int i) { return View().History().At(i); };
    EXPECT_EQ(row(0).StatusColor, WithdrawalHistoryItem::processingColor);
    // USD is written before the amount, while RUB and the lower-case eur come after it, spelled as
    // they were sent.
    EXPECT_EQ(row(1).CurrencyAmount, "USD12.5");
    EXPECT_EQ(row(1).StatusTerm, "Withdrawal.StatusRejected");
    EXPECT_EQ(row(1).Comment, "<b>refused</b>");
    EXPECT_TRUE(row(1).IsCommentShown);
    // This row's time has no zone mark and is read as UTC. The expected text is converted to local
    // time as well, so the check holds in any time zone.
    EXPECT_EQ(row(1).Date,
              QDateTime(QDate(2026, 12, 28), QTime(10, 30), Qt::UTC).toLocalTime().toString("dd.MM.yyyy HH:mm"));
    EXPECT_EQ(row(2).CurrencyAmount, "12.5eur");
    EXPECT_EQ(row(2).StatusTerm, "Withdrawal.StatusReturned");
    // A comment of spaces only counts as none.
    EXPECT_FALSE(row(2).IsCommentShown);
    // A status the window does not know is worded as processing, but in white and without the
    // processing colour.
    EXPECT_EQ(row(3).StatusTerm, "Withdrawal.StatusProcessing");
    EXPECT_EQ(row(3).StatusColor, QColor::fromRgbF(1, 1, 1, 1));
    // The answer has no total, so zero is shown; the rows are not added up in its place.
    EXPECT_EQ(View().HistoryTotalText(), "0");

    // A history without a list is empty, and counts as loaded.
    View().Close();
    Advance(1);
    http_.Route("/api/withdrawal/user-transactions", 200, R"({"totalWithdrawnCrystals":0})");
    Open();
    Tap(Named("tabs/tab1"));
    Advance(0.5);
    EXPECT_FALSE(View().IsLoadingShown());
    EXPECT_TRUE(View().IsEmptyHistoryShown());
    EXPECT_TRUE(IsShown(Named("emptyHistoryPanel")));
}

TEST_F(WithdrawalWindowTest, CardAndPhoneNumbersTypedKeyByKeyKeepTheirDigitsInOrder) {
    OpenCard();
    Tap(Named("field_cardNumber"));
    TypeKeys("field_cardNumber", "12345678");
    EXPECT_EQ(View().FieldRow("cardNumber")->Text(), "1234 5678");
    // Back over the space and in the middle: the caret stays after the digit it followed.
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    TypeKeys("field_cardNumber", "9");
    EXPECT_EQ(View().FieldRow("cardNumber")->Text(), "1234 9567 8");
    TypeKeys("field_cardNumber", "0");
    EXPECT_EQ(View().FieldRow("cardNumber")->Text(), "1234 9056 78");
    PressKey(Qt::Key_Return);
    Step();
    // The controller gets the digits without the spaces. The number is too short for a card, but
    // its value is kept all the same.
    EXPECT_EQ(Controller().FieldValues().at("cardNumber"), "1234905678");

    View().ClickDetailsBack();
    // The default list does not offer the phone, so another one is routed and the window is
    // reopened to load it.
    http_.Route("/api/withdrawal/methods/available", 200,
                R"({"currentCrystalBalance":5000,"rates":[],"methods":[{"code":"phone"}]})");
    View().Close();
    Advance(1);
    Open();
    Tap(Named("method_phone"));
    Advance(0.5);
    Tap(Named("field_phoneNumber"));
    TypeKeys("field_phoneNumber", "79161234567");
    EXPECT_EQ(View().FieldRow("phoneNumber")->Text(), "791-612-34567");
    PressKey(Qt::Key_Return);
    Step();
    EXPECT_EQ(Controller().FieldValues().at("phoneNumber"), "79161234567");
    EXPECT_EQ(View().FieldRow("phoneNumber")->ErrorTerm(), "");
    // What is sent is every digit that is shown.
    Type(Named("amountField"), "1100");
    Tap(Named("submitButton"));
    Advance(0.5);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0]["fields"].toObject()["phoneNumber"].toString(), "79161234567");
}

TEST_F(WithdrawalWindowTest, AMistypedCardNumberIsToldWhileTypingAndHoldsWithdrawBack) {
    OpenCard();
    // The amount is accepted first, so from here on only the card row decides whether submit is
    // on.
    Type(Named("amountField"), "1100");
    PressKey(Qt::Key_Return);
    Tap(Named("field_cardNumber"));
    // The last digit of a real card is 1: with 2 the check digit is wrong.
    TypeKeys("field_cardNumber", "4111111111111112");
    EXPECT_EQ(View().FieldRow("cardNumber")->ErrorTerm(), "Withdrawal.MistypedCard");
    EXPECT_TRUE(IsShown(Named("fieldError_cardNumber")));
    PressKey(Qt::Key_Return);
    Step();
    EXPECT_EQ(View().FieldRow("cardNumber")->ErrorTerm(), "Withdrawal.MistypedCard");
    EXPECT_FALSE(View().IsSubmitInteractable());
    // A tap on the button while it is off must send nothing.
    Tap(Named("submitButton"));
    Advance(0.5);
    EXPECT_TRUE(sent_.empty());

    Tap(Named("field_cardNumber"));
    PressKey(Qt::Key_Backspace);
    TypeKeys("field_cardNumber", "1");
    // The corrected digit clears the error and turns submit on at once, again without ending the
    // edit.
    EXPECT_EQ(View().FieldRow("cardNumber")->ErrorTerm(), "");
    EXPECT_TRUE(View().IsSubmitInteractable());
    Tap(Named("submitButton"));
    Advance(0.5);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0]["fields"].toObject()["cardNumber"].toString(), "4111111111111111");
}

TEST(WithdrawalFieldItemRules, ACardNumberMustPassItsCheckDigit) {
    struct Case {
        const char* Typed;
        bool ValidWhileTyping;
        const char* ErrorWhileTyping;
        const char* ErrorAtEnd;  // empty: valid
    };
    // By the usual card rule each second digit is doubled and the sum must divide by ten: the
    // first number gives 30, the third 31. The check waits for all sixteen digits, so the last
    // case, one digit short, is told only when the edit ends, and then as an invalid card. The
    // second is typed with spaces, yet passes a pattern that allows only digits.
    const Case cases[] = {
        {"4111111111111111", true, "", ""},
        {"5500 0000 0000 0004", true, "", ""},
        {"4111111111111112", false, "Withdrawal.MistypedCard", "Withdrawal.MistypedCard"},
        {"1234567812345678", false, "Withdrawal.MistypedCard", "Withdrawal.MistypedCard"},
        {"411111111111111", false, "", "Withdrawal.InvalidCard"},  // too short to be told while typing
    };
    for (const Case& c : cases) {
        // Declared before the row because the row's callback writes here, so it also outlives the
        // row.
        std::vector<bool> reports;
        WithdrawalFieldItem row;
        row.Initialize({"cardNumber", "label", "", "card", "card", true, "^\\d{16}$"}, {},
                       [&](const QString&, bool valid) { reports.push_back(valid); });
        // The whole text goes in as one edit, with the caret behind its last character.
        row.Edit(c.Typed, static_cast<int>(strlen(c.Typed)));
        EXPECT_EQ(row.IsValid(), c.ValidWhileTyping) << c.Typed;
        EXPECT_EQ(row.ErrorTerm(), c.ErrorWhileTyping) << c.Typed;
        row.EndEdit();
        EXPECT_EQ(row.IsValid(), QString(c.ErrorAtEnd).isEmpty()) << c.Typed;
        EXPECT_EQ(row.ErrorTerm(), c.ErrorAtEnd) << c.Typed;
        ASSERT_FALSE(reports.empty()) << c.Typed;
        // The last report must agree with the row's state, because whoever listens knows the row
        // only through these reports.
        EXPECT_EQ(reports.back(), row.IsValid()) << c.Typed;
    }
    // Other formats know no check digit.
    EXPECT_FALSE(PassesCardChecksum(""));
    EXPECT_FALSE(PassesCardChecksum("41x1"));
    EXPECT_TRUE(PassesCardChecksum("0"));
}

TEST(WithdrawalFieldFormat, PhoneAndCardFormatsAndTheirCaret) {
    struct Case {
        const char* Format;
        const char* Typed;
        int Caret;
        const char* Shown;
        int ShownCaret;
    };
    // A phone number is grouped 3-3-rest, and digits past the eleventh are kept. The caret follows
    // the digits and not the position: in 791-69123 with the caret at 5, four digits lie before
    // it, so in 791-691-23 it again stands after the fourth digit, at 5. In 12a34 the letter goes,
    // and the caret moves from 3 to 2. Without a format, text and caret stay as they are.
    const Case cases[] = {
        {"phone", "791", 3, "791", 3},
        {"phone", "7916", 4, "791-6", 5},
        {"phone", "7916123", 7, "791-6123", 8},  // the second hyphen comes with the eighth digit
        {"phone", "79161234", 8, "791-612-34", 10},
        {"phone", "791-612-345678", 14, "791-612-345678", 14},
        {"phone", "791-69123", 5, "791-691-23", 5},
        {"card", "12345", 5, "1234 5", 6},
        {"card", "1234 56789", 10, "1234 5678 9", 11},
        {"card", "12a34", 3, "1234", 2},
        {"", "Ab 1-2", 3, "Ab 1-2", 3},
    };
    for (const Case& c : cases) {
        const FormattedInput shown = FormatInput(c.Format, c.Typed, c.Caret);
        EXPECT_EQ(shown.Text, c.Shown) << c.Typed;
        EXPECT_EQ(shown.Caret, c.ShownCaret) << c.Typed;
    }
    EXPECT_EQ(RawValueOf("phone", "791-612-34567"), "79161234567");
    // Without a format the hyphen belongs to the value and is kept.
    EXPECT_EQ(RawValueOf("", "a-b"), "a-b");
}

TEST(WithdrawalFieldItemRules, EndOfEditValidatesWhileTypingOnlyEverMakesValid) {
    std::vector<std::pair<QString, bool>> reports;
    WithdrawalFieldItem row;
    // Sets up the same row again with another rule. The reports are cleared before Initialize, so
    // the check for no reports below covers Initialize too.
    const auto init = [&](const QString& validation, const QString& type = "text", bool required = false) {
        reports.clear();
        row.Initialize({"key", "label", "", type, "", required, validation}, {},
                       [&](const QString& key, bool valid) { reports.emplace_back(key, valid); });
    };
    init("^[a-z]+$");
    // Typing text that does not match yet reports nothing. Ending the edit then compares without
    // regard to case, so ABC passes a pattern of small letters.
    row.Edit("ABC", 3);
    EXPECT_TRUE(reports.empty()) << "case matters while typing";
    row.EndEdit();
    EXPECT_TRUE(row.IsValid()) << "and not at the end of the edit";
    init("");
    row.EndEdit();
    EXPECT_EQ(row.ErrorTerm(), row.RequiredFieldError) << "an empty optional field";
    // A pattern that cannot be compiled must refuse the value at the end of the edit and not let
    // everything through.
    init("([");
    row.Edit("x", 1);
    row.EndEdit();
    EXPECT_FALSE(row.IsValid());
    EXPECT_EQ(row.ErrorTerm(), row.InvalidFormatError);
    // The same mismatch each time: the type of the field alone chooses the error text.
    for (const auto& [type, error] : std::vector<std::pair<QString, QString>>{{"email", row.InvalidEmailError},
                                                                              {"number", row.InvalidNumberError},
                                                                              {"phone", row.InvalidPhoneError},
                                                                              {"text", row.InvalidFormatError}}) {
        init("^\\d+$", type);
        row.Edit("x", 1);
        row.EndEdit();
        EXPECT_EQ(row.ErrorTerm(), error) << type.toStdString();
    }
    // The code is not matched whole: a telling word inside it is enough, in either case, as
    // PHONE_short shows. A code without such a word falls back to the invalid format.
    const std::pair<const char*, QString> codes[] = {
        {"field_empty", row.RequiredFieldError},     {"bad_mail", row.InvalidEmailError},
        {"PHONE_short", row.InvalidPhoneError},      {"payment_refused", row.InvalidCardError},
        {"too_many_digits", row.InvalidNumberError}, {"whatever", row.InvalidFormatError},
    };
    for (const auto& [code, term] : codes) {
        row.ShowServerError(code);
        EXPECT_EQ(row.ErrorTerm(), term) << code;
    }
}

}  // namespace
}  // namespace zovu::client::reward::windows
