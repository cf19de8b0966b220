#include <gmock/gmock.h>

#include "tests/endtoend/games/GameProcess.h"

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
    EXPECT_EQ(ada.TextOf("rouletteResultName"), "Skin");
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

}  // namespace
}  // namespace zovu::client
