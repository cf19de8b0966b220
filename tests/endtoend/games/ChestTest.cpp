#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

#include "tests/endtoend/games/GameProcess.h"
#include "tests/endtoend/games/SandboxProcess.h"

namespace zovu::client {
namespace {

/// A player in the menu with coins to spend on chests.
class ChestBuyer : public GameProcess {
public:
    using GameProcess::GameProcess;

    /// Opens the coin chest's panel and buys it, with the next draw at the start of the prize list.
    void BuyCoinChest() {
        AwaitShown("shopButton");
        Tap("shopButton");
        AwaitShown("shopScroll");
        // Scrolled down to, a little at a time.
        Await("the coin chest's card", [&] {
            if (Ask("tap", {"buy-chest_coins"}).toBool()) return true;
            Ask("swipe", {"shopScroll", 150});
            return false;
        });
        AwaitShown("rouletteBuyButton");
        Ask("scriptDraws", {0.0});
        Tap("rouletteBuyButton");
    }

    int Coins() { return Ask("savedInt", {"Coins"}).toInt(); }
    QString Saved(const QString& key) { return Ask("savedText", {key}).toString(); }
};

TEST(ChestTest, AChestForCoinsSpinsToItsPrizeOnceAndAKillDuringTheSpinGrantsThatPrizeAtTheNextStart) {
    const relay::RelayProcess relay;
    ChestBuyer ada(relay, "Ada");
    ada.SavedData().SetInt("Coins", 2000);
    ada.Start();
    ada.BuyCoinChest();
    ada.AwaitShown("rouletteStrip");
    EXPECT_FALSE(ada.IsShown("rouletteWearButton"));
    ada.AwaitShown("rouletteWearButton");  // about ten seconds later
    EXPECT_EQ(ada.TextOf("rouletteResultName"), "Cowboy hat");
    ada.Tap("rouletteWearButton");
    ada.Await("the cowboy hat on", [&] { return ada.Saved("SavedCharacter").contains("Hat_Cowboy_001"); });
    EXPECT_EQ(ada.Coins(), 1700);
    ada.Quit();
    EXPECT_EQ(ada.SavedData().GetString("PurchasedItems").count("Hat_Cowboy_001"), 1);

    // After a restart: neither the prize nor the charge again.
    ada.Start();
    ada.AwaitShown("shopButton");
    EXPECT_FALSE(ada.IsShown("rouletteStrip"));
    EXPECT_FALSE(ada.IsShown("rouletteTakeButton"));
    EXPECT_EQ(ada.Coins(), 1700);

    // Killed during the spin: the money is gone and the drawn prize is on the device.
    ada.BuyCoinChest();
    ada.AwaitShown("rouletteStrip");
    ada.Kill();
    EXPECT_EQ(ada.SavedData().GetInt("Coins"), 1250);
    EXPECT_THAT(ada.SavedData().GetString("PendingRoulettes").toStdString(), testing::HasSubstr("Glasses_Shades_001"));
    EXPECT_FALSE(ada.SavedData().GetString("PurchasedItems").contains("Glasses_Shades_001"));

    ada.Start();
    ada.AwaitShown("rouletteWearButton");
    EXPECT_EQ(ada.Coins(), 1250);
    EXPECT_EQ(ada.Saved("PurchasedItems").count("Glasses_Shades_001"), 1);
    ada.Tap("rouletteNotNowButton");
    ada.Tap("rouletteTakeButton");
    ada.Quit();
    ada.Start();
    ada.AwaitShown("shopButton");
    EXPECT_FALSE(ada.IsShown("rouletteTakeButton"));
    EXPECT_EQ(ada.Coins(), 1250);
    EXPECT_EQ(ada.Saved("PurchasedItems").count("Glasses_Shades_001"), 1);
    EXPECT_TRUE(ada.Saved("PendingRoulettes").isEmpty());
    ada.Quit();
}

/// A player on a Russian device, who pays for the golden chest in roubles on the sandbox's payment page.
class RoubleChestBuyer : public ChestBuyer {
public:
    RoubleChestBuyer(const relay::RelayProcess& relay, const SandboxProcess& sandbox)
        : ChestBuyer(relay, "Masha", &sandbox) {
        Locale = "ru_RU.UTF-8";
    }

    /// From the chest's panel through the receipt's dialog and the sheet of payment methods, to the confirmation.
    void StartBuyingGoldChest() {
        AwaitShown("shopButton");
        Tap("shopButton");
        AwaitShown("shopScroll");
        // Its price comes from the store, once that is ready.
        Await("the golden chest's card", [&] {
            if (TextOf("buy-chest_gold").contains("₽") && Ask("tap", {"buy-chest_gold"}).toBool()) return true;
            Ask("swipe", {"shopScroll", 150});
            return false;
        });
        AwaitShown("rouletteBuyButton");
        EXPECT_THAT(TextOf("rouletteBuyButton").toStdString(), testing::HasSubstr("₽"));
        Tap("rouletteBuyButton");
        AwaitShown("YooKassaEmailView/emailField");
        Type("YooKassaEmailView/emailField", "masha@example.ru");
        Tap("YooKassaEmailView/purchaseButton");
        Tap("DevicePrompt/choice1");  // a bank card
        AwaitShown("DevicePrompt/choice0");
    }

    int PendingPayments() {
        return int(QJsonDocument::fromJson(Saved("YooKassaPendingPayments").toUtf8())["payments"].toArray().size());
    }

    /// The result of a spin, about ten seconds after it began, taken without wearing the skin.
    void TakeTheSkin() {
        AwaitShown("rouletteStrip");
        AwaitShown("rouletteNotNowButton");
        Tap("rouletteNotNowButton");
        Tap("rouletteTakeButton");
    }
};

TEST(ChestTest, AChestPaidOnThePaymentPageGivesItsPrizeOnceAndIsChargedOnce) {
    const relay::RelayProcess relay;
    const SandboxProcess sandbox;
    RoubleChestBuyer masha(relay, sandbox);
    masha.Start();
    masha.StartBuyingGoldChest();
    // The first prize of the list: the golden body.
    masha.Ask("scriptDraws", {0.0});
    masha.Tap("DevicePrompt/choice0");
    masha.TakeTheSkin();
    EXPECT_EQ(masha.Saved("PurchasedItems").count("Body_Gold_001"), 1);
    masha.Await("the payment settled", [&] { return masha.PendingPayments() == 0; });
    EXPECT_THAT(sandbox.Payments(), testing::ElementsAre(testing::EndsWith(" succeeded")));
    masha.Quit();

    // After a restart: neither the prize nor the charge again.
    masha.Start();
    masha.AwaitShown("shopButton");
    EXPECT_FALSE(masha.IsShown("rouletteStrip"));
    EXPECT_EQ(masha.Saved("PurchasedItems").count("Body_Gold_001"), 1);
    EXPECT_TRUE(masha.Saved("PendingRoulettes").isEmpty());

    // Paid on the page while the game dies: the next start finds the payment and spins for it, once.
    masha.StartBuyingGoldChest();
    masha.Tap("DevicePrompt/choice1");
    masha.Await("the stored payment", [&] { return masha.PendingPayments() == 1; });
    const QString id = QJsonDocument::fromJson(masha.Saved("YooKassaPendingPayments").toUtf8())["payments"][0]
                           .toObject()["paymentId"]
                           .toString();
    ASSERT_EQ(sandbox.Post(sandbox.PaymentPage(id), "action=confirm"), 200);
    masha.Kill();
    masha.Start();
    masha.AwaitShown("rouletteStrip");
    masha.Await("the result",
                [&] { return masha.IsShown("rouletteTakeButton") || masha.IsShown("rouletteNotNowButton"); });
    if (masha.IsShown("rouletteNotNowButton")) masha.Tap("rouletteNotNowButton");
    masha.Tap("rouletteTakeButton");
    masha.Await("the payment settled", [&] { return masha.PendingPayments() == 0; });
    EXPECT_THAT(sandbox.Payments(),
                testing::ElementsAre(testing::EndsWith(" succeeded"), testing::EndsWith(" succeeded")));
    EXPECT_TRUE(masha.Saved("PendingRoulettes").isEmpty());
    masha.Quit();
    masha.Start();
    masha.AwaitShown("shopButton");
    EXPECT_FALSE(masha.IsShown("rouletteStrip"));
    EXPECT_EQ(sandbox.Payments().size(), 2u);
    masha.Quit();
}

}  // namespace
}  // namespace zovu::client
