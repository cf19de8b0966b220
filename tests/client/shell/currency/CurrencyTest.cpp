/*
 * Covers how amounts are shortened, how match earnings reach the wallet, when experience announces
 * a level, and how currency icons fly to their counter. The tests place just the components they
 * need in an empty scene and read the counters as text.
 */
#include <QSignalSpy>
#include <limits>

#include "client/shell/currency/BattlePassXPProvider.h"
#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/currency/CoinsView.h"
#include "client/shell/currency/SO_NumberFormatSettings.h"
#include "client/shell/currency/SpawnCurrencyController.h"
#include "client/shell/currency/UICurrency.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "platform/engine/text/Localization.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using CurrencyTest = ClientTest;

TEST_F(CurrencyTest, LargeNumbersAreShortened) {
    const SO_NumberFormatSettings& format = SO_NumberFormatSettings::Instance();
    // 1005 is 1.005K and rounds up to two decimals, while 1500 drops its trailing zero. The
    // smallest 64-bit value is included because its positive counterpart does not fit the type.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},         {999, "999"},    {1500, "1.5K"},   {1005, "1.01K"},
        {100000, "100K"}, {1000000, "1M"}, {-2500, "-2.5K"}, {std::numeric_limits<std::int64_t>::min(), "-9.22Qi"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(format.GetFormattedText(value), text) << value;

    Localization::Instance().SetLanguage("ru");
    EXPECT_EQ(format.GetFormattedText(1500), "1,5K");
    // 90061 seconds are one day, one hour, one minute and one second. The 25 counts the whole
    // hours with the day included.
    EXPECT_THAT(format.GetFormattedTime(90061), testing::ElementsAre(1, 1, 25, 1));
}

TEST_F(CurrencyTest, AMatchAddsToWhatTheWalletHoldsAndStopsAtZero) {
    SceneObject& hud = SceneObject::Create("Hud");
    auto& coins = hud.Add<CoinsProvider>();
    hud.Add<CoinsView>();
    GameCoinsProvider::Gain(100);
    coins.AddCoins(5);
    EXPECT_EQ(TextOf("coinCounter"), "105");

    // 105 less 200 would be -95, which is logged, and the wallet stops at 0.
    coins.AddCoins(-200);
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 0);
    EXPECT_TRUE(log_.Contains("Current coins value is negative: -95"));
}

TEST_F(CurrencyTest, ExperienceIsAnnouncedOnlyWhenItChangesTheLevel) {
    auto& experience = SceneObject::Create("Experience").Add<BattlePassXPProvider>();
    const QSignalSpy levels(&experience, &BattlePassXPProvider::OnBattlePassLevelChanged);
    // The first point stays within the level, the second gain crosses into level 2 with one point
    // left over, and the last stays there, so one signal is expected.
    experience.GainXP(1);
    experience.GainXP(BattlePassManager::Instance().LevelXP());
    experience.GainXP(1);
    EXPECT_THAT(levels, testing::ElementsAre(QVariantList{2}));
}

TEST_F(CurrencyTest, IconsFlyOneAfterAnotherToTheCounterThatIsOnScreen) {
    auto& effects = SceneObject::Create("Effects").Add<SpawnCurrencyController>(SpawnCurrencyController::Settings{});
    effects.Spawn({CurrencyType::Gem, {640, 500}, 5});
    // With no counter on screen the icons have nowhere to fly, so none are made.
    EXPECT_EQ(effects.Icons().Count(), 0);

    SceneObject::Create("Counters").Add<UICurrency>();
    CurrencyManager::Instance().AddGems(7);
    EXPECT_EQ(TextOf("gemCounter"), "7");
    effects.Spawn({CurrencyType::Gem, {640, 500}, 5});
    // The icons start one after another, so four of the five are in flight by now. A second later
    // only the last remains, close to the counter, and it is gone 0.1 seconds after that.
    Advance(0.35);
    EXPECT_EQ(effects.Icons().Count(), 4);
    Advance(1);
    EXPECT_EQ(effects.Icons().Count(), 1);
    EXPECT_LT((CenterOf("flyingIcon") - CenterOf("gemCounter/icon")).manhattanLength(), 150);
    Advance(0.1);
    EXPECT_FALSE(IsShown("flyingIcon"));
}

}  // namespace
}  // namespace zovu::client
