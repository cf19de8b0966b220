/*
 * Plays the balance roulette in the whole booted game, once by tapping from the menu as a player
 * would and once by driving the controller to capture its looks. The fixture puts the saved state
 * and the scripted answers in place before it boots the game and signs in. Both tests set up
 * Random before the window opens, because it is the opening that draws the prizes; the spin only
 * reveals and pays them.
 */
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/roulette/RouletteWindowController.h"
#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/currency/SpawnCurrencyController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

/// The balance roulette in the game's menu, for a signed-in player whose ads have filled the pool.
class BalanceRouletteScreens : public GameTest {
protected:
    void SetUp() override {
        PrefsManager::SetInt(AuthManager::kHasLoggedInKey, 1);
        PrefsManager::SetInt(RegisterAdviceWindowController::kShownKey, 1);
        PrefsManager::SetFloat(CrystalBalanceSO::kWinnableKey, 47.9f);
        http_.Route("/api/user/balance", 200, R"({"crystals":120})");
        http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        Boot();
        AuthManager::Instance()->AuthGoogleAsync("token");
        Advance(1);
    }

    // The roulette is also asked for while its window is closed, so the search takes in inactive
    // objects.
    RouletteWindowController& Roulette() { return *FindComponent<RouletteWindowController>(Inactive::Include); }
    RouletteWindowView& View() { return *Roulette().view(); }

    services::FakeHttpClient& http_ = services::FakeHttpClient::Instance();
};

TEST_F(BalanceRouletteScreens, TheMenusButtonOpensTheRouletteAndItsPrizeFliesToTheCounters) {
    ASSERT_TRUE(IsShown("rouletteButton")) << "shown to a signed-in player while the balance is hidden";
    const int coins = GameCoinsProvider::Coins();
    // The winning slot carries coins and the pool's highest multiple of crystals.
    Random::Script({0.0, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.0, 0.0, 0.99});
    // This opening uses up the script, which serves exactly one draw. The first of its eighteen
    // numbers picks slot 0, two go to each of the seven losing slots, and the last three give the
    // winner 10 coins and 45 crystals, the largest multiple of 5 within 47.9.
    Tap("rouletteButton");
    Advance(1);
    ASSERT_TRUE(View().Object().IsActive());
    EXPECT_EQ(Roulette().Rewards()[0], (RoulettePrize{10, 45}));

    Tap("RouletteWindowView/spinButton");
    Advance(View().scrollViewDuration);
    Step();
    const auto& flying = FindComponent<SpawnCurrencyController>(Inactive::Include)->Icons();
    QStringList icons;
    for (int i = 0; i < flying.Count(); ++i) icons << flying.At(i).Icon;
    EXPECT_TRUE(icons.contains("coin")) << icons.join(' ').toStdString();
    EXPECT_TRUE(icons.contains("crystal")) << icons.join(' ').toStdString();
    Advance(1);
    EXPECT_EQ(GameCoinsProvider::Coins(), coins + 10);
    // The counter leaves out what is still in the pool: 47.9 less the 45 won is 2.9, and 120 less
    // 2.9 is 117.1.
    EXPECT_EQ(TextOf("crystalCounter"), "117.1") << "120 less the pool that is left";
}

TEST_F(BalanceRouletteScreens, EveryPanel) {
    Screenshot("roulette-menu-button");
    Random::Seed(11);
    Roulette().Show();
    Screenshot("roulette-open");
    Roulette().HandleSpinButtonClicked();
    Advance(3);
    Screenshot("roulette-spinning");
    Advance(View().scrollViewDuration);
    Screenshot("roulette-won");
    View().Close();
    Advance(1);

    // A pool under the multiple wins coins alone.
    PrefsManager::SetFloat(CrystalBalanceSO::kWinnableKey, 3);
    // The new pool has to be set before the next opening, since that is when the prizes are drawn
    // from it.
    AdsRewardServices::Instance().Balance().SetCurrentBalance(120);
    Roulette().Show();
    Advance(1);
    Roulette().HandleSpinButtonClicked();
    Advance(View().scrollViewDuration + 1);
    Screenshot("roulette-won-coins-only");
    View().Close();
    Advance(1);

    // A charge raises every prize.
    Roulette().Show();
    Advance(1);
    // The pool rises from 3 to 23 only after the opening, so the prizes on show were drawn from 3
    // and the charge has a growth of 20 to add.
    PrefsManager::SetFloat(CrystalBalanceSO::kWinnableKey, 23);
    Roulette().HandleAdRewarded(services::AdFormat::Rewarded);
    Screenshot("roulette-charged");
    Roulette().HandleSpinButtonClicked();
    Advance(View().scrollViewDuration + 1);
    Screenshot("roulette-won-after-charge");
}

}  // namespace
}  // namespace zovu::client::reward::windows
