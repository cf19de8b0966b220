/*
 * Drives the payment page through its own sheets against the sandbox endpoint and checks what is
 * granted, what is reported as an error and what stays stored. The fixture instantiates the page
 * and collects its signals in two vectors, which the tests read after tapping through the sheets.
 * Those vectors belong to the fixture, so they carry over a restart, while the page and its
 * connections have to be set up again.
 */
#include "client/shell/save/PrefsManager.h"
#include "client/shop/payment/Yookassa.h"
#include "platform/engine/scene/content/Prefab.h"
#include "tests/client/support/ClientTest.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::client {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The payment page as a player meets it: the device's sheets, the sandbox's endpoint, and the stored payments.
class PaymentScreens : public ClientTest {
protected:
    PaymentScreens() { StartMenu(); }

    void StartMenu() {
        // The services are provided before the page is instantiated, so that the page finds the
        // sandbox from its first step.
        sandbox_.ProvideServices();
        Yookassa& payments = Instantiate("menu/Payment").Require<Yookassa>();
        QObject::connect(&payments, &Yookassa::OnPurchaseSuccess,
                         [this](const QString&, const QString& productId) { granted_.push_back(productId); });
        QObject::connect(&payments, &Yookassa::OnPurchaseError,
                         [this](const QString& message) { errors_.push_back(message); });
        Step();
    }

    void Buy() {
        Yookassa::Instance()->Purchase("gems_small", "Gems", "A handful of gems", "149.00", "RUB", "");
        Step(2);
    }

    void Choose(const QString& button) {
        Tap(button);
        Step(3);
    }

    services::TestSandbox sandbox_;
    std::vector<QString> granted_;
    std::vector<QString> errors_;
};

TEST_F(PaymentScreens, ACardPaymentConfirmedOnTheSheetGrantsItsProductOnce) {
    Buy();
    Screenshot("payment-sheet-methods");
    Choose("choice1");
    Screenshot("payment-sheet-confirmation");
    ASSERT_THAT(Yookassa::Instance()->PendingPayments(), testing::SizeIs(1));
    Choose("choice0");
    ASSERT_TRUE(AdvanceUntil([&] { return !granted_.empty(); }, 10));
    // Ten more seconds give a repeated status answer time to grant again; a second grant would
    // make granted_ hold two entries and fail the match below.
    Advance(10);
    EXPECT_THAT(granted_, ElementsAre("gems_small"));
    EXPECT_THAT(Yookassa::Instance()->PendingPayments(), IsEmpty());
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(PaymentScreens, APaymentCancelledOnTheSheetGrantsNothing) {
    Buy();
    Choose("choice2");
    Choose("closeButton");
    ASSERT_TRUE(AdvanceUntil([&] { return !errors_.empty(); }, 10));
    EXPECT_THAT(errors_, ElementsAre("Payment not completed: canceled"));
    EXPECT_THAT(granted_, IsEmpty());
    EXPECT_THAT(Yookassa::Instance()->PendingPayments(), IsEmpty());
}

TEST_F(PaymentScreens, AConfirmedPaymentIsGrantedAfterARestartThatCameFirst) {
    Buy();
    Choose("choice1");
    Choose("choice0");
    // The game stops before it has heard how the payment went.
    RestartApplication();
    // Connects the new page to the same vectors. Nothing has been granted yet at this point, so
    // the grant awaited below comes from the payment that was stored before the restart.
    StartMenu();
    EXPECT_THAT(Yookassa::Instance()->PendingPayments(), testing::SizeIs(1));
    ASSERT_TRUE(AdvanceUntil([&] { return !granted_.empty(); }, 10));
    EXPECT_THAT(granted_, ElementsAre("gems_small"));
    EXPECT_THAT(Yookassa::Instance()->PendingPayments(), IsEmpty());
}

}  // namespace
}  // namespace zovu::client
