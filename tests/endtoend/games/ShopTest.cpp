#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {
namespace {

constexpr const char* kOpenPurchasesKey = "Store.OpenPurchases";

/// A player in the menu who buys through the device's own store, in dollars.
class Shopper : public GameProcess {
public:
    using GameProcess::GameProcess;

    void OpenShop() {
        AwaitShown("shopButton");
        Tap("shopButton");
        AwaitShown("shopScroll");
    }

    void BuyThroughTheStore(const QString& productId) {
        Tap("buy-" + productId);
        Tap("DevicePrompt/choice0");
    }

    int Gems() { return Ask("savedInt", {"Gems"}).toInt(); }
    QString Saved(const QString& key) { return Ask("savedText", {key}).toString(); }

    /// The store's purchases that the game has not confirmed, as the device keeps them between runs.
    QStringList OpenPurchases() const {
        QStringList ids;
        const auto open = QJsonDocument::fromJson(DeviceData().GetString(kOpenPurchasesKey, "[]").toUtf8());
        for (const QJsonValue purchase : open.array()) ids << purchase.toObject()["TransactionId"].toString();
        return ids;
    }

    /// As if the store had taken the money and the game had died before it heard of it.
    void LeaveOpenPurchase(const QString& transactionId, const QString& productId) {
        DeviceData().SetString(
            kOpenPurchasesKey,
            QString(R"([{"TransactionId":"%1","ProductId":"%2","Receipt":""}])").arg(transactionId, productId));
    }
};

TEST(ShopTest, NoAdsAndAPackBoughtInDollarsOutlastARestartAndAreNotSoldTwice) {
    const relay::RelayProcess relay;
    Shopper ada(relay, "Ada");
    ada.Start();
    ada.OpenShop();
    EXPECT_EQ(ada.TextOf("buy-no_ads"), "$3.99");
    ada.BuyThroughTheStore("no_ads");
    ada.Tap("UIDialog/confirmButton");
    ada.BuyThroughTheStore("big_pack");
    ada.Tap("packOkButton");
    ada.Await("both purchases", [&] { return ada.Saved("LocalPurchasedItems").contains("big_pack"); });
    EXPECT_EQ(ada.Gems(), 300);
    ada.Quit();
    EXPECT_THAT(ada.OpenPurchases(), testing::IsEmpty()) << "each was confirmed";

    ada.Start();
    ada.OpenShop();
    ada.AwaitShown("purchased-no_ads");
    ada.AwaitShown("purchased-big_pack");
    EXPECT_FALSE(ada.IsShown("buy-no_ads"));
    EXPECT_FALSE(ada.IsShown("buy-big_pack"));
    EXPECT_EQ(ada.Saved("LocalPurchasedItems"), R"({"itemIds":["no_ads","big_pack"]})");
    EXPECT_EQ(ada.Gems(), 300);
    ada.Quit();
}

TEST(ShopTest, AStorePurchaseThatTheGameDidNotConfirmIsGrantedOnceAfterARestart) {
    const relay::RelayProcess relay;
    Shopper bea(relay, "Bea");

    // Killed before the grant: the store raises it again, and the game grants and confirms it.
    bea.LeaveOpenPurchase("order-1", "gems_small");
    bea.Start();
    bea.Await("the gems", [&] { return bea.Gems() == 100; });
    bea.Quit();
    EXPECT_THAT(bea.OpenPurchases(), testing::IsEmpty());

    // Killed after the grant was saved, before its confirmation: confirmed, not granted again.
    bea.LeaveOpenPurchase("order-2", "gems_small");
    bea.SavedData().SetString("ProcessedStoreTransactions", R"({"Ids":["order-1","order-2"]})");
    bea.Start();
    bea.OpenShop();
    bea.Quit();
    EXPECT_THAT(bea.OpenPurchases(), testing::IsEmpty());
    EXPECT_EQ(bea.SavedData().GetInt("Gems"), 100);

    // Killed at once after a purchase through the shop: it is there after the restart, once.
    bea.Start();
    bea.OpenShop();
    bea.BuyThroughTheStore("starter_pack");
    bea.Await("the purchase", [&] { return bea.Gems() == 150; });
    bea.Kill();
    bea.Start();
    bea.OpenShop();
    bea.AwaitShown("purchased-starter_pack");
    bea.Quit();
    EXPECT_EQ(bea.SavedData().GetInt("Gems"), 150);
    EXPECT_EQ(bea.SavedData().GetInt("Coins"), 1000);
    EXPECT_THAT(bea.OpenPurchases(), testing::IsEmpty());
}

}  // namespace
}  // namespace zovu::client
