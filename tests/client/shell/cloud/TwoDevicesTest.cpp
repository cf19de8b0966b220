/*
 * Plays one account on two devices in turn, with the complete game and its local services talking
 * to a sandbox. A new device is simulated by wiping local storage and restarting while the sandbox
 * keeps the account's data. Progress is made through the game's own managers, sent by signing in
 * through the settings, and read back after the next sign-in.
 */
#include "client/ads/Ads.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/settings/SettingsSystem.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/skins/OwnedSkins.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/views/levels/LevelSaver.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/services/local/LocalSettings.h"
#include "platform/services/local/LocalSignIn.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::client {
namespace {

using namespace engine;
/// The whole game with its local services, against a real sandbox.
class TwoDevicesTest : public GameTest {
protected:
    void Launch() {
        // The restart comes first and the services are provided again before the boot, which
        // starts the game on them.
        RestartApplication();
        sandbox_.ProvideServices();
        Boot();
    }

    void LaunchOnANewDevice() {
        // Preferences hold the game's progress and the device memory the known accounts, so both
        // must go before the launch.
        App().Get<Preferences>().DeleteAll();
        services::DeviceMemory::Instance().DeleteAll();
        Launch();
    }

    /// Picks the first account; on a device that has not known it, its password is asked for first.
    void SignInFromTheSettings() {
        for (const char* button : {"settingsButton", "signInButton", "DevicePrompt/choice0"}) {
            Tap(button);
            Advance(0.5);
        }
        if (IsShown("DevicePrompt/secretField")) {
            Type("DevicePrompt/secretField", services::TestSandbox::PasswordOf("alex"));
            Tap("DevicePrompt/choice0");
            Advance(0.5);
        }
        Tap("doneButton");
        // These seconds give the download and the upload after it time to finish, and callers rely
        // on that.
        Advance(2);
    }

    services::TestSandbox sandbox_;
};

TEST_F(TwoDevicesTest, ProgressFollowsTheAccount) {
    Launch();
    CurrencyManager::Instance().SetCoins(120);
    SettingsSystem::SaveAudioSettings({.MusicVolume = 0.75f});
    LevelSaver::Save("Tower", {.RecordTimeInSeconds = 61});
    StealSaveManager::Instance().AddItem("Cat", 2);
    BattlePassManager::Instance().GainXP(130);
    Ads::Instance()->PurchaseAds();
    OwnedSkins::PurchaseSkin("FullBody_Dino_001");
    SignInFromTheSettings();

    LaunchOnANewDevice();
    // Without these checks, progress left over from the first device could pass for downloaded
    // progress.
    EXPECT_EQ(BattlePassManager::Instance().CurrentXP(), 0);
    EXPECT_EQ(StealSaveManager::Instance().MemeCount("Cat"), 0);
    EXPECT_FALSE(OwnedSkins::IsPurchased("FullBody_Dino_001"));
    SignInFromTheSettings();
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 120);
    // The volume is read from the mixer, so the downloaded setting must have been applied and not
    // merely stored.
    EXPECT_EQ(AudioMixer::Instance().Volume(AudioBus::Music), 0.75f);
    EXPECT_EQ(LevelSaver::Load("Tower").RecordTimeInSeconds, 61);
    // One call added one cat, so the count is 1; the 2 passed with it is not an amount.
    EXPECT_EQ(StealSaveManager::Instance().MemeCount("Cat"), 1);
    EXPECT_EQ(BattlePassManager::Instance().CurrentXP(), 130);
    EXPECT_TRUE(Ads::Instance()->IsPurchase());
    EXPECT_TRUE(OwnedSkins::IsPurchased("FullBody_Dino_001"));
}

TEST_F(TwoDevicesTest, WithTheSandboxDownTheGameStartsAndALateDownloadStillWins) {
    Launch();
    CurrencyManager::Instance().SetCoins(120);
    SignInFromTheSettings();

    // The account is added to the new device while the sandbox is up, as a phone's accounts are, and not chosen yet.
    App().Get<Preferences>().DeleteAll();
    services::DeviceMemory::Instance().DeleteAll();
    sandbox_.RememberAccount("alex", "Account");
    services::DeviceMemory::Instance().Remember(services::LocalSignIn::kChosenAccountKey, {});
    sandbox_.Stop();
    Launch();
    SignInFromTheSettings();
    // The game is launched once more with the sandbox still down, so the sign-in made offline has
    // to carry over.
    Launch();
    sandbox_.Start();
    // This device has never agreed on a record with the cloud, so its newer single coin must give
    // way to the account's 120.
    CurrencyManager::Instance().SetCoins(1);
    EXPECT_TRUE(AdvanceUntil([] { return CurrencyManager::Instance().LoadCoins() == 120; }));
}

}  // namespace
}  // namespace zovu::client
