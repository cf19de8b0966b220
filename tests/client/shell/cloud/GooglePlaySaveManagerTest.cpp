/*
 * Runs the cloud save against a fake service whose records the tests read and replace directly, as
 * another device would. A local change goes into the wallet or another store, and an upload reads
 * the cloud's record before it writes its own. Service answers arrive in later frames and uploads
 * are held to one in two seconds, so nearly all tests alternate changes with steps or longer
 * waits. The cases cover damaged records, failed requests, a full cloud and changes on both sides.
 */
#include <QFile>

#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shell/settings/SettingsSystem.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/shop/battlepass/BattlePassProvider.h"
#include "client/skins/OwnedSkins.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Ticks.h"
#include "tests/client/support/ClientTest.h"
#include "tests/support/services/FakeSavedGames.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeSavedGames;
using testing::ElementsAre;

// Coins are 12, the gems are no number, and the third key has no value beside it.
constexpr const char* kTwelveCoins = R"({"keys":["Coins","Gems","Unpaired"],"values":["12","abc"]})";

class GooglePlaySaveManagerTest : public ClientTest {
protected:
    static FakeSavedGames& Service() { return FakeSavedGames::Instance(); }
    static GooglePlaySaveManager& Cloud() { return GooglePlaySaveManager::Instance(); }
    static CurrencyManager& Wallet() { return CurrencyManager::Instance(); }
    // Reads the record the service holds rather than the wallet, so it shows what really went up.
    static int CoinsInCloud() { return FromJson<GameSaveData>(Service().Games["GameSave"]).GetDataInt("Coins"); }

    void SignIn() {
        Cloud().AuthenticateFromMenu();
        Step(2);
    }

    void Download() {
        Cloud().LoadFromCloud();
        Step(2);
    }

    /// An upload reads the record before it writes, and each answer comes in a later frame.
    void Settle() { Step(4); }
};

TEST_F(GooglePlaySaveManagerTest, SignedOutItAsksNobody) {
    Wallet().SetCoins(1);
    Cloud().RequestUpload(true);
    EXPECT_FALSE(Cloud().LoadFromCloud().Result());
    // Neither count can be negative, so a sum of 0 means no reads and no commits.
    EXPECT_EQ(Service().Reads + Service().Commits, 0);
}

TEST_F(GooglePlaySaveManagerTest, TheRecordOverwritesWhatItCarriesAndNothingGoesUpMeanwhile) {
    Wallet().SetCoins(100);
    Wallet().SetGems(7);
    StealSaveManager::Instance().SetBalance(9);
    std::vector<int> announced;
    // Connected after the local 100 is set, so the list holds just what the download announces.
    QObject::connect(&Wallet(), &CurrencyManager::OnCoinsChanged, [&](int coins) { announced.push_back(coins); });
    Service().Games["GameSave"] = kTwelveCoins;
    SignIn();
    Download();

    EXPECT_THAT(announced, ElementsAre(12));
    // The unreadable gem count still replaces the local 7 and reads as 0. The steal balance is not
    // in the record and keeps its 9.
    EXPECT_EQ(Wallet().LoadGems(), 0);
    EXPECT_EQ(StealSaveManager::Instance().GetBalance(), 9);
    EXPECT_EQ(Service().Commits, 0);
}

TEST_F(GooglePlaySaveManagerTest, AnUnparsableEntryKeepsTheLocalValue) {
    SettingsSystem::SaveAudioSettings({.MusicVolume = 0.75f});
    OwnedSkins::PurchaseSkin("banana");
    BattlePassProvider::SetProgress({.BattlePassID = "Season", .CurrentXP = 40});
    // The values are, in order, cut-off JSON, a good entry, a field of the wrong type and an array
    // where an object belongs. The good one must be applied although its neighbours fail.
    Service().Games["GameSave"] =
        R"({"keys":["AudioSettings","NicknamesSettings","PurchasedItems","BattlePassProgress"],)"
        R"("values":["{broken","{\"IsVisible\":false}","{\"Items\":7}","[]"]})";
    SignIn();
    Download();
    EXPECT_EQ(SettingsSystem::GetAudioSettings().MusicVolume, 0.75f);
    EXPECT_FALSE(SettingsSystem::GetNicknamesSettings().IsVisible);
    EXPECT_TRUE(OwnedSkins::IsPurchased("banana"));
    EXPECT_EQ(BattlePassProvider::GetProgress().value_or(BattlePassProgress{}).CurrentXP, 40);
}

TEST_F(GooglePlaySaveManagerTest, TheCalendarAndTheOwnedEmotesTravelAndADamagedCalendarKeepsTheDevices) {
    PrefsManager::SetString("LastClaimDate", "2026-12-28T09:00:00");
    PrefsManager::SetString("ReceivedRewards", R"({"unlockedRewards":[{"coins":100,"status":2}]})");
    EmojiProvider::Instance().PurchaseEmoji("Cool");
    // A good date beside unreadable days: neither replaces the device's, so nothing is offered again.
    Service().Games["GameSave"] = R"({"keys":["LastClaimDate","ReceivedRewards","PurchasedEmojies"],)"
                                  R"("values":["2026-12-01T09:00:00","{\"unlockedRewards\":7}","{broken"]})";
    SignIn();
    Download();
    EXPECT_EQ(PrefsManager::GetString("LastClaimDate"), "2026-12-28T09:00:00");
    EXPECT_THAT(PrefsManager::GetString("ReceivedRewards").toStdString(), testing::HasSubstr("100"));
    EXPECT_TRUE(EmojiProvider::Instance().IsPurchased("Cool"));
    EXPECT_THAT(log_.Errors(), testing::Contains(testing::HasSubstr("Keeping the local calendar")));

    // Two seconds take the next purchase out of the previous upload's waiting time. That upload
    // must also replace the damaged calendar in the cloud with the device's.
    Advance(2);
    EmojiProvider::Instance().PurchaseEmoji("Wow");
    Settle();
    const auto uploaded = FromJson<GameSaveData>(Service().Games["GameSave"]);
    EXPECT_EQ(uploaded.GetData("LastClaimDate"), "2026-12-28T09:00:00");
    EXPECT_THAT(uploaded.GetData("PurchasedEmojies").toStdString(), testing::HasSubstr("Wow"));
}

TEST_F(GooglePlaySaveManagerTest, ASaveWithinTwoSecondsOfAnUploadGoesUpAtTheirEnd) {
    SignIn();
    Download();
    // The wait ends the pause after the first upload, so the 1 goes up at once. One second later 2
    // and 3 are held back, and when the other second has passed only the latest value, 3, is sent.
    Advance(2);
    Wallet().SetCoins(1);
    Settle();
    Advance(1);
    Wallet().SetCoins(2);
    Wallet().SetCoins(3);
    Settle();
    EXPECT_EQ(CoinsInCloud(), 1);
    Advance(1);
    EXPECT_EQ(CoinsInCloud(), 3);
    // The first went up with the first download, which found nothing.
    EXPECT_EQ(Service().Commits, 3);
}

TEST_F(GooglePlaySaveManagerTest, PausingLosingFocusAndQuittingUploadAtOnce) {
    SignIn();
    Download();
    // The hooks must send a save that is still waiting. Nothing undoes a hook, so the app stays
    // paused during the later rounds.
    const std::pair<const char*, std::function<void()>> hooks[] = {
        {"pause", [] { App().SetPaused(true); }},
        {"focus", [] { App().SetFocus(false); }},
        {"quit", [] { App().Quit(); }},
    };
    int coins = 0;
    for (const auto& [name, hook] : hooks) {
        Advance(2);
        Wallet().SetCoins(++coins);
        // The first save goes up and starts the two seconds, and the second falls within them. In
        // the first round the cloud therefore holds 1 until the hook runs, then 2.
        Settle();
        Wallet().SetCoins(++coins);
        Settle();
        EXPECT_EQ(CoinsInCloud(), coins - 1) << name;
        hook();
        Settle();
        EXPECT_EQ(CoinsInCloud(), coins) << name;
    }
}

TEST_F(GooglePlaySaveManagerTest, AFullCloudIsToldOnceWhileTheProgressStaysOnTheDevice) {
    SignIn();
    Download();
    // The first upload has to finish before commits begin to fail, since the loop expects its 0
    // coins to remain in the cloud.
    Settle();
    std::vector<bool> told;
    QObject::connect(&Cloud(), &GooglePlaySaveManager::CloudFullChanged, [&](bool full) { told.push_back(full); });
    Service().CommitError = services::SavedGames::kFull;
    // Two uploads fail, but the listener hears of the full cloud once. The later success adds the
    // single false.
    for (const int coins : {5, 6}) {
        Advance(2);
        Wallet().SetCoins(coins);
        Settle();
        EXPECT_TRUE(Cloud().IsCloudFull());
        EXPECT_EQ(Wallet().LoadCoins(), coins);
        EXPECT_EQ(CoinsInCloud(), 0);
    }
    Service().CommitError.clear();
    Advance(2);
    Wallet().SetCoins(7);
    Settle();
    EXPECT_FALSE(Cloud().IsCloudFull());
    EXPECT_EQ(CoinsInCloud(), 7);
    EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(GooglePlaySaveManagerTest, AFreshInstallUploadsNothingUntilARetriedDownloadSucceeds) {
    Service().Games["GameSave"] = kTwelveCoins;
    // The service fails before the first sign-in, so this device has never seen the account's
    // record.
    Service().Error = "Offline";
    SignIn();
    Download();
    Advance(3);
    Service().Error.clear();
    Wallet().SetCoins(1);
    EXPECT_EQ(Service().Commits, 0);

    // The retried download brings 12 over the local 1, which must never have reached the cloud.
    // Adding one coin then uploads 13.
    EXPECT_TRUE(AdvanceUntil([] { return Wallet().LoadCoins() == 12; }));
    Wallet().AddCoins(1);
    Settle();
    EXPECT_EQ(CoinsInCloud(), 13);
}

TEST_F(GooglePlaySaveManagerTest, ASyncedDeviceUploadsOnlyAfterADownloadSucceeded) {
    SignIn();
    Download();
    // Signing in again closes uploads until a download succeeds, so the coin set below leaves the
    // count at the first commit.
    SignIn();
    Advance(2);
    Wallet().SetCoins(1);
    EXPECT_EQ(Service().Commits, 1);

    Service().Error = "Offline";
    Download();
    Service().Error.clear();
    Wallet().SetCoins(2);
    EXPECT_EQ(Service().Commits, 1);
    // The retry happens as time passes, and the coins that were waiting go up after it.
    EXPECT_TRUE(AdvanceUntil([] { return Service().Commits == 2; }));
    EXPECT_EQ(CoinsInCloud(), 2);

    // What was agreed for one account does not count for another, so saving stays closed after the
    // failed download.
    Service().Session().Choice->Id = "another";
    Service().Error = "Offline";
    SignIn();
    Download();
    EXPECT_FALSE(Cloud().CanSaveToCloud());
}

TEST_F(GooglePlaySaveManagerTest, WhenBothChangedTheLaterChangeWinsAndTheOtherIsLogged) {
    for (const bool cloudIsLater : {true, false}) {
        // Messages of the first round must not satisfy the second round's checks.
        log_.Clear();
        SignIn();
        Download();
        Wallet().SetCoins(10);
        Settle();
        GameSaveData other = FromJson<GameSaveData>(Service().Games["GameSave"]);
        // The other device's record is one revision ahead and saved an hour after or before now.
        // No frame passes between the local change to 30 and the replaced record, so both sides
        // have changed when the download compares them.
        other.SetDataInt("Coins", 20);
        other.Revision += 1;
        other.SavedAt = ServerTimeManager::Instance().ServerTimeTicks() + (cloudIsLater ? 1 : -1) * kTicksPerHour;
        Wallet().SetCoins(30);
        Service().Games["GameSave"] = ToJson(other).toUtf8();
        Download();
        Settle();

        const int winner = cloudIsLater ? 20 : 30;
        EXPECT_EQ(Wallet().LoadCoins(), winner);
        EXPECT_EQ(CoinsInCloud(), winner);
        EXPECT_TRUE(log_.Contains("both changed")) << cloudIsLater;
        EXPECT_TRUE(log_.Contains(cloudIsLater ? "this device's is dropped" : "the cloud's is dropped"));
    }
}

TEST_F(GooglePlaySaveManagerTest, AnUploadWeighsWhatAnotherDeviceUploadedMeanwhile) {
    SignIn();
    Download();
    Advance(2);
    GameSaveData elsewhere = FromJson<GameSaveData>(Service().Games["GameSave"]);
    elsewhere.SetDataInt("Coins", 20);
    // No download follows this change, so only the read before the upload can notice it. The
    // record is a minute old, so the local 30 is later and wins, and it must take a revision above
    // the one it replaces.
    elsewhere.Revision += 5;
    elsewhere.SavedAt = ServerTimeManager::Instance().ServerTimeTicks() - kTicksPerMinute;
    Service().Games["GameSave"] = ToJson(elsewhere).toUtf8();

    Wallet().SetCoins(30);
    Settle();
    const auto cloud = FromJson<GameSaveData>(Service().Games["GameSave"]);
    EXPECT_EQ(cloud.GetDataInt("Coins"), 30);
    EXPECT_GT(cloud.Revision, elsewhere.Revision);
    EXPECT_TRUE(log_.Contains("the cloud's is dropped"));
}

TEST_F(GooglePlaySaveManagerTest, ADeviceClockSetAheadDoesNotWinOverALaterChangeElsewhere) {
    using namespace std::chrono;
    // The device runs 30 days ahead while the service keeps the unshifted time.
    Time::SetDeviceClock(Time::DeviceUtc() + days(30));
    Service().ServerTicks = DeviceUtcTicks() - 30 * kTicksPerDay;
    SignIn();
    Download();
    Advance(2);
    Wallet().SetCoins(10);
    Settle();
    // The outage keeps the 30 on the device until the other record is in place.
    Service().Error = "Offline";
    Wallet().SetCoins(30);

    GameSaveData elsewhere = FromJson<GameSaveData>(Service().Games["GameSave"]);
    elsewhere.SetDataInt("Coins", 20);
    elsewhere.Revision += 1;
    // This is a minute after the service's time but almost 30 days before the device's clock. The
    // cloud's 20 wins only if local changes are stamped with server time.
    elsewhere.SavedAt = Service().ServerTicks + kTicksPerMinute;
    Service().Games["GameSave"] = ToJson(elsewhere).toUtf8();
    Service().Error.clear();
    Download();
    EXPECT_EQ(Wallet().LoadCoins(), 20);
    EXPECT_TRUE(log_.Contains("this device's is dropped"));
}

TEST_F(GooglePlaySaveManagerTest, AnUnparsableRecordIsSetAsideAndCountsAsNone) {
    Wallet().SetCoins(100);
    SignIn();
    // Text that is no JSON and an object without the record's fields are both set aside. The
    // second file gets a suffix, so the first copy is not overwritten.
    for (const auto& [bytes, file] : {std::pair{"not json", "GameSave.unreadable"}, {"{}", "GameSave.unreadable-2"}}) {
        Service().Games["GameSave"] = bytes;
        Download();
        QFile kept(App().DataPath(file));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
    }
    EXPECT_TRUE(log_.Contains("[CloudSave] Parse error"));
    // The wallet has not changed since, so the save alone must send the local 100.
    PrefsManager::Save();
    Settle();
    EXPECT_EQ(CoinsInCloud(), 100);
}

}  // namespace
}  // namespace zovu::client
