/*
 * Drives the withdrawal window inside the booted game and takes a named screenshot of each state
 * it is put into. A scripted HTTP fake stands in for the backend: the fixture sets its answers,
 * boots the game and signs in, and each test then opens the window and walks it by taps, typing
 * and direct calls on the view. Answers are held back when a passing state such as loading has to
 * stay on screen, and are replaced before the window is reopened when another outcome is wanted.
 * The tests make no assertions of their own here; what they yield is the pictures.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/withdrawal/WithdrawalWindowController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/text/Localization.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

// The balance equals the one on the balance route, so either source shows the same figure. All
// four methods are offered, so each details panel can be reached from the list.
constexpr const char* kMethods =
    R"({"currentCrystalBalance":12345.5,"rates":[{"currencyCode":"RUB","rate":0.09},{"currencyCode":"USD","rate":0.001},)"
    R"({"currencyCode":"EUR","rate":0.00092}],"methods":[{"code":"card"},{"code":"phone"},{"code":"email_gift"},)"
    R"({"code":"wallet"}]})";

/// Every panel, error and status of the withdrawal window, in the game's menu.
class WithdrawalWindowScreens : public GameTest {
protected:
    // The order matters: the answers and saved flags are in place before Boot, so the game starts
    // with them, and the sign-in runs on the booted game with time to finish before a test begins.
    void SetUp() override {
        http_.Route("/api/user/balance", 200, R"({"crystals":12345.5})");
        http_.Route("/api/withdrawal/methods/available", 200, kMethods);
        // This path fits the details of each method. The wallet gets its own route after it, with
        // another fee and the page address.
        http_.Route("/details", 200,
                    R"({"available":true,"feePercentage":3,"minCrystalAmount":1000,"maxCrystalAmount":20000})");
        http_.Route("/methods/wallet/details", 200,
                    R"({"available":true,"feePercentage":2,"minCrystalAmount":1000,"maxCrystalAmount":20000,)"
                    R"("pageUrl":"https://wallet.zovu.invalid/payouts"})");
        // Numbers are written in the language of the moment, so a run for one language starts in it.
        if (const QString language = qEnvironmentVariable("ZOVU_SCREENSHOT_LANGUAGE"); !language.isEmpty())
            Localization::Instance().SetLanguage(language);
        PrefsManager::SetInt(AuthManager::kHasLoggedInKey, 1);
        PrefsManager::SetInt(RegisterAdviceWindowController::kShownKey, 1);
        Boot();
        http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        AuthManager::Instance()->AuthGoogleAsync("token");
        Advance(1);
    }

    // Inactive objects are searched too, because the window is looked up while it is still closed.
    WithdrawalWindowController& Controller() { return *FindComponent<WithdrawalWindowController>(Inactive::Include); }
    WithdrawalWindowView& View() { return *Controller().view(); }

    // Brings the window back to the method list and makes it load again, so routes changed
    // beforehand take effect. The pause after Close lets the closing finish before the window is
    // shown again.
    void Reopen() {
        View().Close();
        Advance(1);
        Controller().ShowAsync();
        Advance(1);
    }

    // Needs the method list on screen, since it taps a tile there; the pause covers the details
    // request.
    void OpenDetails(const QString& method) {
        Tap("WithdrawalWindowView/method_" + method);
        Advance(0.5);
    }

    services::FakeHttpClient& http_ = services::FakeHttpClient::Instance();
};

TEST_F(WithdrawalWindowScreens, RequestPanelsAndErrors) {
    Screenshot("withdrawal-menu-button");
    // The hold has to come before the tap, or the list could arrive before the loading picture is
    // taken.
    http_.Hold("/methods/available");
    Tap("withdrawalButton");
    Screenshot("withdrawal-loading");
    http_.Release();
    Advance(0.5);
    Screenshot("withdrawal-methods");

    OpenDetails("card");
    Screenshot("withdrawal-card");
    Type("WithdrawalWindowView/field_cardNumber", "4111111111111111");
    Type("WithdrawalWindowView/amountField", "1234");
    PressKey(Qt::Key_Return);
    Screenshot("withdrawal-card-filled");
    // Holding the answer keeps the panel in its submitting state for the picture.
    http_.Hold("/api/withdrawal/request");
    Tap("WithdrawalWindowView/submitButton");
    Screenshot("withdrawal-submitting");
    http_.Release();
    http_.Route("/api/withdrawal/request", 0);

    // From here to the reopening, errors are drawn by direct calls on the view, so no server
    // answer is needed for each of them.
    const std::pair<const char*, QString> amounts[] = {{"empty", View().EmptyAmountError},
                                                       {"invalid", View().InvalidAmountError},
                                                       {"less-zero", View().AmountLessZeroError},
                                                       {"insufficient", View().InsufficientBalanceError}};
    for (const auto& [name, term] : amounts) {
        View().ShowCrystalsAmountError(term);
        Screenshot(QString("withdrawal-amount-") + name);
    }
    // The range message has its own call because its text carries the two limits.
    View().ShowCrystalsAmountRangeError(1000, 20000);
    Screenshot("withdrawal-amount-range");
    View().HideCrystalsAmountError();
    for (const char* code : {"method_id_required", "amount_invalid", "amount_too_low", "insufficient_balance",
                             "required_field", "invalid_format", "unknown_error"}) {
        View().ShowServerError(code);
        Screenshot(QString("withdrawal-server-") + code);
    }
    View().HideServerError();
    // Needs the card's details to be open: the row is looked up by key and used at once.
    for (const char* code : {"required", "invalid_format", "email", "number", "phone", "card"}) {
        View().FieldRow("cardNumber")->ShowServerError(code);
        Screenshot(QString("withdrawal-field-") + code);
    }
    // Method errors come last on this panel; the window is reopened after them to get the list
    // back.
    for (const char* code : {"method_id_required", "method_not_found", "method_unavailable"}) {
        View().ShowMethodError(code);
        Screenshot(QString("withdrawal-method-error-") + code);
    }

    Reopen();
    OpenDetails("phone");
    Type("WithdrawalWindowView/field_phoneNumber", "79161234567");
    Screenshot("withdrawal-phone");
    Reopen();
    OpenDetails("email_gift");
    Screenshot("withdrawal-gift");
    Reopen();
    OpenDetails("wallet");
    Tap("WithdrawalWindowView/currency_EUR");
    // 5000 crystals at 0.00092 are 4.6 euros, and 4.508 after the wallet's 2 % fee.
    Type("WithdrawalWindowView/amountField", "5000");
    PressKey(Qt::Key_Return);
    Screenshot("withdrawal-wallet");

    // The list is loaded on opening, so the failing route is set before Reopen.
    http_.Route("/api/withdrawal/methods/available", 502, "<html>Bad gateway</html>");
    Reopen();
    Screenshot("withdrawal-load-error");
}

TEST_F(WithdrawalWindowScreens, TypedMistakes) {
    Controller().ShowAsync();
    Advance(1);
    OpenDetails("card");
    // A card number with a wrong last digit, typed as a player types it.
    Tap("WithdrawalWindowView/field_cardNumber");
    // The events carry only text and go to the window, which passes them to the focused item,
    // hence the tap before. A step after each digit lets the field regroup its text before the
    // next one.
    for (const QChar digit : QString("4111111111111112")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(digit));
        QCoreApplication::sendEvent(Item("WithdrawalWindowView/field_cardNumber").window(), &key);
        Step();
    }
    Screenshot("withdrawal-card-mistyped");
    // This amount is above both the balance of 12345.5 and the 20000 maximum.
    Type("WithdrawalWindowView/amountField", "99999");
    PressKey(Qt::Key_Return);
    Screenshot("withdrawal-amount-above-balance");
}

TEST_F(WithdrawalWindowScreens, AfterAGatewayPage) {
    // The balance says that nothing was taken: what was typed stays, and it may be sent again.
    http_.Route("/api/withdrawal/request", 502, "<html><body>Bad gateway</body></html>");
    Controller().ShowAsync();
    Advance(1);
    OpenDetails("card");
    Type("WithdrawalWindowView/field_cardNumber", "4111111111111111");
    Type("WithdrawalWindowView/amountField", "2500");
    PressKey(Qt::Key_Return);
    Tap("WithdrawalWindowView/submitButton");
    // Time for two exchanges: the failed withdrawal, then the balance check, which still gets the
    // 12345.5 from SetUp.
    Advance(1);
    Screenshot("withdrawal-after-gateway-page");
}

TEST_F(WithdrawalWindowScreens, History) {
    // One row for each of four statuses. The total of 18333 is 13333 + 5000, the processing and
    // the completed row; the rejected and refunded ones are not in it.
    http_.Route(
        "/api/withdrawal/user-transactions", 200,
        R"({"transactions":[)"
        R"({"createdAt":"2026-12-29T08:00:00Z","methodCode":"card","amount":1164.0,"currency":"RUB","status":"processing","comment":"","crystalAmount":13333},)"
        R"({"createdAt":"2026-12-28T18:30:00Z","methodCode":"wallet","amount":4.5,"currency":"EUR","status":"completed","comment":"","crystalAmount":5000},)"
        R"({"createdAt":"2026-12-27T09:15:00Z","methodCode":"email_gift","amount":12.5,"currency":"USD","status":"rejected","comment":"The payout service refused this destination","crystalAmount":12500},)"
        R"({"createdAt":"2026-12-20T12:00:00Z","methodCode":"phone","amount":85.5,"currency":"RUB","status":"refunded","comment":"Refunded","crystalAmount":1000}],)"
        R"("totalWithdrawnCrystals":18333})");
    Controller().ShowAsync();
    Advance(1);
    Tap("WithdrawalWindowView/tabs/tab1");
    Advance(0.5);
    Screenshot("withdrawal-history");
    // A loaded history is kept while the window stays open, so each new answer needs a reopening,
    // and the tab has to be tapped again.
    http_.Route("/api/withdrawal/user-transactions", 200, R"({"transactions":[],"totalWithdrawnCrystals":0})");
    Reopen();
    Tap("WithdrawalWindowView/tabs/tab1");
    Advance(0.5);
    Screenshot("withdrawal-history-empty");
    http_.Route("/api/withdrawal/user-transactions", 500, "<html>oops</html>");
    Reopen();
    Tap("WithdrawalWindowView/tabs/tab1");
    Advance(0.5);
    Screenshot("withdrawal-history-error");
}

}  // namespace
}  // namespace zovu::client::reward::windows
