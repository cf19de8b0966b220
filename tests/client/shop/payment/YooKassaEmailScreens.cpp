/*
 * Checks which e-mail addresses the payment dialog accepts and which one it remembers. The fixture
 * listens to the controller and records every address it sends, while the tests type into the
 * field, tap the purchase button and reopen the dialog. The stored address is shared through
 * YookassaEmailProvider, so each reopening shows what the previous round left there.
 */
#include "client/shop/payment/YooKassaEmailController.h"
#include "client/shop/payment/YooKassaEmailView.h"
#include "client/shop/payment/YookassaEmailProvider.h"
#include "platform/engine/scene/content/Prefab.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class YooKassaEmailScreens : public ClientTest {
protected:
    YooKassaEmailScreens() {
        Instantiate("menu/Payment");
        QObject::connect(&Controller(), &YooKassaEmailController::OnEmailSet,
                         [this](ShopItem* card, const QString& email) {
                             EXPECT_EQ(card, card_);
                             emails_.push_back(email);
                         });
        // Default member initialisers run before the constructor's body, so card_ already has its
        // value here although it is declared further down.
        Controller().Initialize(card_);
    }

    static YooKassaEmailController& Controller() { return *YooKassaEmailController::Instance(); }

    /// Types into the field and ends the editing, as leaving the field does.
    void Enter(const QString& text) {
        Type("emailField", text);
        PressKey(Qt::Key_Return);
    }

    bool CanPurchase() { return IsEnabled("purchaseButton"); }

    // Inactive objects are included so that the view is found even while it is hidden.
    static QString Shown() { return FindComponent<YooKassaEmailView>(Inactive::Include)->Email(); }

    // No ShopItem lives at this address. The tests pass it in and compare it when it comes back;
    // reading through it would be undefined behaviour.
    ShopItem* card_ = reinterpret_cast<ShopItem*>(0x1234);
    std::vector<QString> emails_;
};

TEST(YooKassaEmailTest, AValidAddressIsOneNameOneSignAndAHostWithAPoint) {
    // Empty and blank texts count as valid because the address is optional, but a space inside or
    // after a real address makes it invalid.
    for (const char* valid : {"buyer@example.com", "a.b-c@mail.example.ru", "имя@почта.рф", "", "   "})
        EXPECT_TRUE(YooKassaEmailView::IsValidEmail(valid)) << valid;
    for (const char* invalid : {"buyer@example", "buyer@@example.com", "a@b@example.com", "buy er@example.com",
                                "buyer@example.com ", "@example.com", "buyer@.com", "buyer@example."})
        EXPECT_FALSE(YooKassaEmailView::IsValidEmail(invalid)) << invalid;
}

TEST_F(YooKassaEmailScreens, RefusesABadAddressAndOffersTheLastGoodOneNextTime) {
    YookassaEmailProvider::SetEmail("old@example.com");
    Controller().Show();
    Step();
    EXPECT_EQ(Shown(), "old@example.com");
    EXPECT_FALSE(IsShown("emailNotValidText"));

    Enter("buyer@example");
    EXPECT_TRUE(IsShown("emailNotValidText"));
    EXPECT_FALSE(CanPurchase());
    Screenshot("payment-email-bad-address");
    Tap("purchaseButton");
    EXPECT_THAT(emails_, IsEmpty());

    Controller().Hide();
    // The refused text must not replace the stored address: after "buyer@example" the provider
    // still returns the old one.
    EXPECT_EQ(YookassaEmailProvider::GetEmail(), "old@example.com");

    Controller().Show();
    Step();
    Enter("new@example.com");
    EXPECT_FALSE(IsShown("emailNotValidText"));
    Tap("purchaseButton");
    EXPECT_THAT(emails_, ElementsAre("new@example.com"));
    Controller().Hide();
    EXPECT_EQ(YookassaEmailProvider::GetEmail(), "new@example.com");

    Controller().Show();
    Step();
    EXPECT_EQ(Shown(), "new@example.com");
    // Clearing the field is a choice too: it is sent as an empty address and replaces the stored
    // one.
    Enter("");
    EXPECT_TRUE(CanPurchase());
    Tap("purchaseButton");
    EXPECT_THAT(emails_, ElementsAre("new@example.com", ""));
    Controller().Hide();
    EXPECT_EQ(YookassaEmailProvider::GetEmail(), "");
}

}  // namespace
}  // namespace zovu::client
