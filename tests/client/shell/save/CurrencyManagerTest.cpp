/*
 * Checks that coins and gems are written to the preferences file as they change, and that other
 * unsaved preferences are written when the game loses focus or is paused. OnDisk opens the file
 * anew at each call, so it sees what was written and not what the running game holds in memory.
 */
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/GameManager.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using testing::ElementsAre;
using CurrencyManagerTest = ClientTest;

int OnDisk(const char* key) {
    return Preferences(App().DataPath("preferences.json")).GetInt(key);
}

TEST_F(CurrencyManagerTest, EveryChangeIsOnDiskBeforeItIsAnnounced) {
    CurrencyManager& wallet = CurrencyManager::Instance();
    std::vector<int> gems;
    QObject::connect(&wallet, &CurrencyManager::OnGemsChanged, [&](int amount) {
        gems.push_back(amount);
        // Runs inside the signal, so the file must already hold the new amount when listeners hear
        // of it.
        EXPECT_EQ(OnDisk("Gems"), amount);
    });
    wallet.AddGems(99);
    EXPECT_FALSE(wallet.PurchaseWithGems(100));
    wallet.AddGems(1);
    EXPECT_TRUE(wallet.PurchaseWithGems(100));
    wallet.SubtractGems(50);
    // The refused purchase of 100 with 99 gems announces nothing. Taking 50 from 0 stays at 0 but
    // is still announced, hence the second 0.
    EXPECT_THAT(gems, ElementsAre(99, 100, 0, 0));
}

TEST_F(CurrencyManagerTest, AddingMayGoBelowZeroButNeverWrapsRound) {
    CurrencyManager& wallet = CurrencyManager::Instance();
    wallet.SetCoins(5);
    wallet.AddCoins(-10);
    EXPECT_EQ(wallet.LoadCoins(), -5);
    wallet.AddCoins(INT_MAX);
    // The balance is now INT_MAX - 5, so this addition would overflow an int; it stops at INT_MAX
    // instead.
    wallet.AddCoins(INT_MAX);
    EXPECT_EQ(wallet.LoadCoins(), INT_MAX);
    EXPECT_TRUE(wallet.PurchaseWithCoins(7));
    EXPECT_EQ(OnDisk("Coins"), INT_MAX - 7);
}

TEST_F(CurrencyManagerTest, UnsavedPreferencesAreWrittenWhenThePlayerLeaves) {
    GameManager::FindOrCreate();
    PrefsManager::SetInt("Score", 1);
    EXPECT_EQ(OnDisk("Score"), 0);
    App().SetFocus(false);
    EXPECT_EQ(OnDisk("Score"), 1);
    PrefsManager::SetInt("Score", 2);
    App().SetPaused(true);
    EXPECT_EQ(OnDisk("Score"), 2);
}

}  // namespace
}  // namespace zovu::client
