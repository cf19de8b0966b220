/*
 * Starts the whole game and brings it to the menu in a known state. Boot writes preferences that
 * keep first-time windows closed and then goes the same way as BootFirstTime, while Reboot
 * restarts the application and runs Boot over the saved data. Preferences have to be written
 * before StartGame.
 */
#include "tests/client/support/GameTest.h"

#include "client/app/Game.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/ApplicationManager.h"
#include "client/shop/battlepass/BattlePassDatabase.h"
#include "client/shop/battlepass/BattlePassProvider.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

void GameTest::Boot() {
    App().Get<Preferences>().SetInt("Menu_FirstSkinClaimed", 1);
    App().Get<Preferences>().SetInt("ReferralRequested", 1);
    // So that the calendar does not open by itself over what a test looks at.
    if (tookTodaysGift_ && !App().Get<Preferences>().HasKey(daily::DailyBonusProvider::kLastClaimDateKey)) {
        App().Get<Preferences>().SetString(
            daily::DailyBonusProvider::kLastClaimDateKey,
            DailyBonusManager::LocalNow().toString(daily::DailyBonusProvider::kDateFormat));
    }
    // Nor the pass: what its first tier gives is taken.
    if (tookFirstPassRewards_ && !App().Get<Preferences>().HasKey("BattlePassProgress")) {
        // The season is read from the content, so a test that writes its own pass gets that pass's
        // first tier claimed.
        const auto season = LoadContent<BattlePassDatabase>(BattlePassDatabase::kPath);
        BattlePassProgress progress{.BattlePassID = season.BattlePassID};
        for (const auto* reward : {&season.Tiers.at(0).FreeReward, &season.Tiers.at(0).PremiumReward}) {
            // A tier may lack a free or a premium reward, and then there is no ID to record.
            if (*reward) progress.ClaimedRewardIDs.append((*reward)->ID);
        }
        App().Get<Preferences>().SetString("BattlePassProgress", ToJson(progress));
    }
    ApplicationManager::SetIsFirstLogin(false);
    BootFirstTime();
}

void GameTest::BootFirstTime() {
    StartGame();
    AwaitScene("Menu");
}

void GameTest::Reboot() {
    RestartApplication();
    Boot();
}

void GameTest::AwaitScene(const QString& name) {
    ASSERT_TRUE(AdvanceUntil([] {
        const SceneLoaderManager* loader = SceneLoaderManager::Instance();
        // A loader that does not exist yet counts as still loading, so the wait cannot end before
        // the game has created it.
        return loader && !loader->IsLoading();
    }));
    ASSERT_EQ(SceneManager::Instance().ActiveSceneName(), name);
    Step();
}

}  // namespace zovu::client
