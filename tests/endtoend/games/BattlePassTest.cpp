#include <gmock/gmock.h>

#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {
namespace {

/// A player whose pass opens by itself when rewards wait, and who buys its premium in the device's own store.
class PassHolder : public GameProcess {
public:
    using GameProcess::GameProcess;

    /// Taps the claim while the window pops in and the tap misses, until the card shows it taken.
    void Claim(const QString& id) {
        const QString received = "passReceived-" + id;
        Await(id + " claimed", [&] {
            if (IsShown(received)) return true;
            Ask("tap", {"passClaim-" + id});
            return IsShown(received);
        });
    }

    /// Taps the item until the other one shows, since a tap can miss what still moves in.
    void TapUntilShown(const QString& item, const QString& shown) {
        Await(shown, [&] {
            if (IsShown(shown)) return true;
            if (IsShown(item)) Ask("tap", {item});
            return IsShown(shown);
        });
    }

    QString Progress() { return Ask("savedText", {"BattlePassProgress"}).toString(); }
    int Saved(const char* key) { return Ask("savedInt", {key}).toInt(); }
    QString SavedText(const char* key) { return Ask("savedText", {key}).toString(); }
};

TEST(BattlePassTest, FreeClaimsPremiumBoughtInTheShopAndANewSeason) {
    const relay::RelayProcess relay;
    PassHolder ada(relay, "Ada");
    // Three tiers reached, nothing taken yet.
    ada.SavedData().SetString("BattlePassProgress", R"({"battlePassID":"season-1","currentXP":128,)"
                                                    R"("hasPremiumPass":false,"claimedRewardIDs":[]})");
    ada.Start();
    ada.AwaitShown("passCurrentLevelXP");
    EXPECT_FALSE(ada.IsShown("passClaim-premium-1")) << "premium is not owned";
    ada.Claim("free-1");
    ada.Claim("free-2");
    ada.Claim("free-3");
    ada.Await("the free tiers' coins and emoji",
              [&] { return ada.Saved("Coins") == 50 + 75 && ada.SavedText("PurchasedEmojies").contains("Cool"); });
    EXPECT_FALSE(ada.IsShown("passClaim-free-4")) << "not reached";

    // Premium, bought at its card in the shop, through the store.
    ada.TapUntilShown("passBuyPremium", "shopScroll");
    ada.Await("the pass's card", [&] {
        if (ada.Ask("tap", {"buy-premium_pass.season-1"}).toBool()) return true;
        ada.Ask("swipe", {"shopScroll", 100});
        return false;
    });
    ada.Tap("DevicePrompt/choice0");
    ada.Await("the premium pass", [&] { return ada.Progress().contains(R"("hasPremiumPass":true)"); });
    ada.Tap("UIDialog/confirmButton");
    ada.AwaitShown("purchased-premium_pass.season-1");
    ada.Tap("UIShop/closeButton");
    ada.TapUntilShown("passButton", "passClaim-premium-2");
    ada.Claim("premium-2");
    ada.Await("premium-2's gems", [&] { return ada.Saved("Gems") == 15; });
    EXPECT_FALSE(ada.IsShown("passBuyPremium"));
    ada.Quit();

    // Kept across a restart: nothing is offered twice, and the store's purchase is not granted again.
    ada.Start();
    ada.TapUntilShown("passButton", "passReceived-premium-2");
    EXPECT_TRUE(ada.IsShown("passReceived-free-3"));
    EXPECT_TRUE(ada.IsShown("passClaim-premium-1")) << "the hat still waits";
    EXPECT_EQ(ada.Saved("Gems"), 15);
    EXPECT_EQ(ada.Saved("Coins"), 125);
    ada.Quit();

    // The season that the device remembers is over, and the running one starts afresh: no premium, no claims, its
    // first reward waiting, and what the old one gave stays.
    ada.SavedData().SetString("BattlePassProgress", R"({"battlePassID":"season-0","currentXP":2000,)"
                                                    R"("hasPremiumPass":true,"claimedRewardIDs":["free-1","free-2"]})");
    ada.Start();
    ada.AwaitShown("passClaim-free-1");
    EXPECT_EQ(ada.TextOf("passCurrentLevelXP"), "0 / 50");
    EXPECT_TRUE(ada.IsShown("passBuyPremium"));
    EXPECT_FALSE(ada.IsShown("passClaim-free-2"));
    ada.Claim("free-1");
    ada.Await("the new season's first coins", [&] { return ada.Saved("Coins") == 125 + 50; });
    EXPECT_THAT(ada.Progress().toStdString(), testing::HasSubstr(R"("battlePassID":"season-1")"));
    EXPECT_THAT(ada.Progress().toStdString(), testing::HasSubstr(R"("hasPremiumPass":false)"));
    EXPECT_EQ(ada.Saved("Gems"), 15);
    ada.Quit();
}

}  // namespace
}  // namespace zovu::client
