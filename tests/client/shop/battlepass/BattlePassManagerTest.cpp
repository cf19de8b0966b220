/*
 * Checks the battle pass's rules without opening its window: level arithmetic, stored progress,
 * claims, ownership and the season's end, and then the pace and prizes of the shipped season. Most
 * tests get a small four-tier season from Start, change its XP or claim from it, and read back the
 * manager's answers, the saved progress string or the coin balance. The pacing test builds no
 * manager; it reads the shipped content files and works out how fast a losing player moves through
 * the tiers.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/skins/OwnedSkins.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Ticks.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace std::chrono;

// A file that cannot be opened, or one that holds no JSON object, gives an empty object. Lookups
// in it then end in 0 instead of failing, so callers have to check that their numbers are
// positive.
QJsonObject ReadContent(const QString& path) {
    QFile file(ContentPath(path));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

/// The pass's experience of a lost match, without and with its ad.
std::pair<int, int> LostMatchXP() {
    for (const QJsonValue child : ReadContent("prefabs/match/Results.json")["Children"].toArray()) {
        if (child["Name"].toString() != "LoseScreen") continue;
        const QJsonValue reward = child["Components"]["GameResultScreen"]["Reward"];
        return {reward["BattlePassXPValue"].toInt(), reward["ExtraBattlePassXPValue"].toInt()};
    }
    // Without a LoseScreen both values are 0, which the pacing test catches when it asserts a
    // positive XP per day.
    return {};
}

/// Seconds of the longest match that has a time limit; a course ends sooner, once its players are through.
int LongestMatchSeconds() {
    int longest = 0;
    for (const QString& map : QDir(ContentPath("maps")).entryList({"*.json"})) {
        // A map without a GameDuration reads as 0 and so cannot raise the maximum.
        longest = std::max(longest, ReadContent("maps/" + map)["Settings"].toObject()["GameDuration"].toInt());
    }
    return longest;
}

class BattlePassManagerTest : public ClientTest {
protected:
    // The progress is stored before the manager is provided, because tests expect the returned
    // manager to reflect it at once. The first tier starts at 10 XP rather than 0, and the fourth
    // has no reward at all.
    static BattlePassManager& Start(const char* stored = "") {
        PrefsManager::SetString("BattlePassProgress", stored);
        return App().Provide<BattlePassManager>(FromJson<BattlePassDatabase>(R"({
            "BattlePassID": "s1", "StartDate": "2027-01-01", "EndDate": "2027-06-30", "Tiers": [
            {"XpRequired": 10, "PremiumReward": {"ID": "gems", "Type": "Gems", "RewardValue": 5}},
            {"XpRequired": 100, "FreeReward": {"ID": "coins", "Type": "Coins", "RewardValue": 70}},
            {"XpRequired": 250, "FreeReward": {"ID": "skin", "Type": "Skin", "Name": "Hat_Top_001"}},
            {"XpRequired": 500}]})"));
    }
};

TEST_F(BattlePassManagerTest, LevelsCountTheTiersReached) {
    BattlePassManager& pass = Start();
    // At 120 XP the tier at 100 is reached and the one at 250 is not: level 2, with 20 gained of
    // 250 - 100 = 150. Below the first tier the level stays 1 with nothing gained. Past the last
    // tier there is no next level, and the level's length reads 500.
    const std::array<int, 5> cases[] = {// xp, level, within the level, of the level, next level
                                        {-100, 1, 0, 90, 2},
                                        {100, 2, 0, 150, 3},
                                        {120, 2, 20, 150, 3},
                                        {499, 3, 249, 250, 4},
                                        {600, 4, 100, 500, 0}};
    for (const auto& expected : cases) {
        pass.SetXP(expected[0]);
        // The XP is copied to both sides, so it only labels a failing row. The last level has no
        // next one, which value_or turns into 0 to fit the array.
        EXPECT_EQ((std::array{expected[0], pass.CurrentLevel(), pass.CurrentLevelXP(), pass.LevelXP(),
                              pass.NextLevel().value_or(0)}),
                  expected);
    }
    // The last row left 600 XP, so adding INT_MAX has to stop at the maximum instead of
    // overflowing to a negative number.
    pass.GainXP(INT_MAX);
    EXPECT_EQ(pass.CurrentXP(), INT_MAX);
}

TEST_F(BattlePassManagerTest, OnlyReadableProgressOfThisSeasonCounts) {
    EXPECT_TRUE(Start(R"({"battlePassID":"s1","currentXP":300,"hasPremiumPass":true})").HasPremiumPass());
    // Broken text, another season's progress and 3 XP of the right season all end at 10 XP, the
    // first tier's threshold.
    for (const char* stored : {"{broken", R"({"battlePassID":"s0","currentXP":300,"hasPremiumPass":true})",
                               R"({"battlePassID":"s1","currentXP":3})"}) {
        const BattlePassManager& pass = Start(stored);
        EXPECT_EQ(pass.CurrentXP(), 10);
        EXPECT_FALSE(pass.HasPremiumPass());
        // Loading leaves the stored text as it was, even when none of it counts.
        EXPECT_EQ(PrefsManager::GetString("BattlePassProgress"), stored);
    }
}

TEST_F(BattlePassManagerTest, ARewardIsGrantedOnceAndItsClaimIsSavedWithIt) {
    BattlePassManager& pass = Start();
    // The first tier's gems are reached at the starting 10 XP, yet they do not count as unclaimed
    // while the player has no premium pass.
    EXPECT_EQ(pass.GetPremiumRewards().at(0).Status, RewardStatus::Available);
    EXPECT_FALSE(pass.HasUnclaimedRewards());
    pass.GainXP(90);
    EXPECT_TRUE(pass.HasUnclaimedFreeRewards());

    // The handler runs inside ClaimReward, at the moment the coins change. The claim must already
    // be in the saved string by then, so coins are not announced ahead of their claim.
    QObject::connect(&CurrencyManager::Instance(), &CurrencyManager::OnCoinsChanged, [] {
        EXPECT_EQ(PrefsManager::GetString("BattlePassProgress").toStdString(),
                  R"({"battlePassID":"s1","currentXP":100,"hasPremiumPass":false,"claimedRewardIDs":["coins"]})");
    });
    EXPECT_TRUE(pass.ClaimReward("coins"));
    EXPECT_FALSE(pass.ClaimReward("coins"));
    EXPECT_FALSE(pass.ClaimReward("unknown"));
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 70);
    EXPECT_FALSE(pass.HasUnclaimedRewards());
    pass.BuyPremium();
    EXPECT_TRUE(pass.HasUnclaimedPremiumRewards());
}

TEST_F(BattlePassManagerTest, ASkinBoughtElsewhereIsListedAsReceived) {
    BattlePassManager& pass = Start();
    pass.SetXP(250);
    // With the coins claimed, the skin is the only free reward that could still wait, so the last
    // check depends on its ownership alone.
    pass.ClaimReward("coins");
    OwnedSkins::PurchaseSkin("Hat_Top_001");
    const Reward skin = pass.GetFreeRewards().back();
    EXPECT_EQ(skin.Type, RewardType::Skin) << "it still says what it is";
    EXPECT_EQ(skin.Status, RewardStatus::Received);
    EXPECT_TRUE(skin.IsOwnedElsewhere);
    EXPECT_FALSE(pass.GetFreeRewards().front().IsOwnedElsewhere) << "claimed here";
    EXPECT_FALSE(pass.HasUnclaimedRewards());
}

TEST_F(BattlePassManagerTest, TheSeasonEndsAtLocalMidnight) {
    const BattlePassManager& pass = Start();
    // The clock takes UTC and the device's offset: 20:00 UTC is 23:00 local on 29 June, one hour
    // before the end date begins.
    Time::SetDeviceClock(sys_days(2027y / June / 29) + 20h, 3h);
    EXPECT_EQ(pass.EndSeasonCountdown(), kTicksPerHour);
    EXPECT_TRUE(pass.IsInBattlePass("Hat_Top_001"));
    // Now it is 01:00 local on 30 June, though still the 29th in UTC. The end date itself is no
    // longer part of the season.
    Time::SetDeviceClock(sys_days(2027y / June / 29) + 22h, 3h);
    EXPECT_TRUE(pass.HasEnded());
    EXPECT_FALSE(pass.IsInBattlePass("Hat_Top_001"));
}

TEST_F(BattlePassManagerTest, HalfAnHourADayOfLostMatchesFinishesTheFreeTrackWithAWeekToSpare) {
    const auto season = LoadContent<BattlePassDatabase>(BattlePassDatabase::kPath);
    const qint64 seasonDays =
        QDate::fromString(season.StartDate, "yyyy-MM-dd").daysTo(QDate::fromString(season.EndDate, "yyyy-MM-dd"));
    EXPECT_GE(seasonDays, 14) << "a season of a few weeks";
    EXPECT_LE(seasonDays, 42) << "a season of a few weeks";

    // A minute and a half of lobby, countdown and results goes with every match.
    const int matchesADay = 30 * 60 / (LongestMatchSeconds() + 90);
    const auto [lost, lostWithAd] = LostMatchXP();
    // Matches are already rounded down to whole ones: a longest match of 210 seconds would give
    // 1800 / 300 = 6. The pace counts the reward without the ad.
    const int perDay = matchesADay * lost;
    ASSERT_GT(perDay, 0);
    EXPECT_GT(lostWithAd, lost);
    int lastFree = 0;
    for (std::size_t i = 0; i < season.Tiers.size(); ++i) {
        if (season.Tiers[i].FreeReward) lastFree = season.Tiers[i].XpRequired;
        if (i > 0) {
            EXPECT_LE(season.Tiers[i].XpRequired - season.Tiers[i - 1].XpRequired, 2 * perDay)
                << "level " << i + 1 << " takes more than two days";
        }
    }
    // Rounds up to whole days: 1000 XP at 300 a day is 1299 / 300 = 4 days, and the season must
    // then last at least 11.
    const int daysNeeded = (lastFree + perDay - 1) / perDay;
    EXPECT_LE(daysNeeded + 7, seasonDays) << matchesADay << " matches a day of " << lost << " XP";
}

TEST_F(BattlePassManagerTest, TheGamesOwnSeasonIsRunningAndItsPrizesCanBeOwned) {
    BattlePassManager& pass = BattlePassManager::Instance();
    EXPECT_FALSE(pass.HasEnded());
    for (const Reward& reward : pass.GetPremiumRewards()) {
        EXPECT_FALSE(reward.IsOwned());
        pass.ClaimReward(reward.ID);
        // A prize with a Name has to turn owned through its claim, while one without a Name has to
        // stay unowned.
        EXPECT_EQ(reward.IsOwned(), !reward.Name.isEmpty()) << reward.ID.toStdString();
    }
    EXPECT_FALSE(TryFromJson<Reward>(R"({"Type": "Skin", "Name": "Unknown"})"));
}

}  // namespace
}  // namespace zovu::client
