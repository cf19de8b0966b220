#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <thread>

#include <gmock/gmock.h>

#include "tests/endtoend/games/GameProcess.h"
#include "tests/endtoend/games/SandboxProcess.h"

namespace zovu::client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPendingKey = "YooKassaPendingPayments";
constexpr int kSmallGems = 100;

/// A player on a Russian device, who pays for gems in roubles on the sandbox's payment page.
class Buyer : public GameProcess {
public:
    Buyer(const relay::RelayProcess& relay, const SandboxProcess& sandbox) : GameProcess(relay, "Masha", &sandbox) {
        Locale = "ru_RU.UTF-8";
    }

    int Gems() { return Ask("savedInt", {"Gems"}).toInt(); }
    QJsonArray Pending() {
        return QJsonDocument::fromJson(Ask("savedText", {kPendingKey}).toByteArray())["payments"].toArray();
    }

    /// Until the gems have come and the stored payment has gone; the poll has ended then, so however long the game
    /// runs on, nothing more comes.
    void AwaitGemsOnce(int gems) {
        Await("the gems", [&] { return Gems() == gems; });
        Await("the stored payment to go", [&] { return Pending().isEmpty(); });
        std::this_thread::sleep_for(std::chrono::seconds(4));
        EXPECT_EQ(Gems(), gems);
    }

    /// From the menu through the receipt's dialog and the sheet of payment methods, to the confirmation sheet.
    void StartBuyingGems() {
        AskForGems();
        Tap("DevicePrompt/choice1");  // a bank card
        AwaitShown("DevicePrompt/choice0");
    }

    /// From the menu through the receipt's dialog, to the sheet of payment methods.
    void AskForGems() {
        Tap("shopButton");
        // Its price comes from the store, once that is ready.
        Await("the gems' price in roubles", [this] { return TextOf("buy-gems_small").contains("₽"); });
        Await("the gems' card", [this] {
            if (Ask("tap", {"buy-gems_small"}).toBool()) return true;
            Ask("swipe", {"shopScroll", 200});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return false;
        });
        AwaitShown("YooKassaEmailView/emailField");
        Type("YooKassaEmailView/emailField", "masha@example.ru");
        Tap("YooKassaEmailView/purchaseButton");
    }
};

class PaymentTest : public testing::Test {
protected:
    relay::RelayProcess relay_;
    SandboxProcess sandbox_;
    Buyer buyer_{relay_, sandbox_};
};

TEST_F(PaymentTest, GemsBoughtInRoublesArriveOnce) {
    buyer_.Start();
    buyer_.StartBuyingGems();
    const int before = buyer_.Gems();
    EXPECT_EQ(buyer_.Pending().size(), 1);
    buyer_.Tap("DevicePrompt/choice0");
    buyer_.AwaitGemsOnce(before + kSmallGems);
    EXPECT_THAT(sandbox_.Payments(), ElementsAre(testing::EndsWith(" succeeded")));
    buyer_.Quit();
}

TEST_F(PaymentTest, AGameKilledAfterTheConfirmationGrantsOnceAfterARestart) {
    buyer_.Start();
    buyer_.StartBuyingGems();
    const int before = buyer_.Gems();
    // The buyer leaves for the payment page, pays there, and the game dies before it hears of it.
    buyer_.Tap("DevicePrompt/choice1");
    buyer_.Await("the stored payment", [&] { return buyer_.Pending().size() == 1; });
    const QString id = buyer_.Pending()[0].toObject()["paymentId"].toString();
    ASSERT_EQ(sandbox_.Post(sandbox_.PaymentPage(id), "action=confirm"), 200);
    buyer_.Kill();
    {
        const engine::Preferences saved = buyer_.SavedData();
        const bool granted = saved.GetInt("Gems") == before + kSmallGems;
        // Granted once already, or not yet; never granted with the entry still stored.
        EXPECT_EQ(saved.GetString(kPendingKey).contains(id), !granted);
    }

    buyer_.Start();
    buyer_.AwaitGemsOnce(before + kSmallGems);
    buyer_.Quit();
}

TEST_F(PaymentTest, AGameKilledBeforeThePaymentsAnswerFindsItAfterARestart) {
    buyer_.Start();
    buyer_.AskForGems();
    const int before = buyer_.Gems();
    ASSERT_TRUE(buyer_.Ask("dieAt", {"payment-answered"}).toBool());
    buyer_.Tap("DevicePrompt/choice1");  // a bank card; the sandbox makes the payment, and the game dies
    buyer_.AwaitDeath();
    ASSERT_EQ(sandbox_.Payments().size(), 1);
    const std::string made = sandbox_.Payments()[0];
    const QString id = QString::fromStdString(made.substr(0, made.find(' ')));
    EXPECT_EQ(buyer_.SavedData().GetInt("Gems"), before);

    buyer_.Start();
    buyer_.Await("the payment found again", [&] {
        const QJsonArray pending = buyer_.Pending();
        return pending.size() == 1 && pending[0].toObject()["paymentId"].toString() == id;
    });
    ASSERT_EQ(sandbox_.Post(sandbox_.PaymentPage(id), "action=confirm"), 200);
    buyer_.AwaitGemsOnce(before + kSmallGems);
    EXPECT_THAT(sandbox_.Payments(), ElementsAre(testing::EndsWith(" succeeded")));
    buyer_.Quit();
}

TEST_F(PaymentTest, ACancelledPaymentGrantsNothing) {
    buyer_.Start();
    buyer_.StartBuyingGems();
    const int before = buyer_.Gems();
    buyer_.Tap("DevicePrompt/closeButton");
    buyer_.Await("the stored payment to go", [&] { return buyer_.Pending().isEmpty(); });
    EXPECT_THAT(sandbox_.Payments(), ElementsAre(testing::EndsWith(" canceled")));
    EXPECT_EQ(buyer_.Gems(), before);
    buyer_.Quit();
}

}  // namespace
}  // namespace zovu::client
