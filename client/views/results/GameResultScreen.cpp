/*
 * Offers a plain reward and a larger one for watching an ad, and pays out at most one of them.
 * Both routes end in Grant, where IsClaimed decides: Claim calls it directly, ClaimWithExtra only
 * through the ad's handler.
 */
#include "client/views/results/GameResultScreen.h"

#include "client/session/ConnectionManager.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/currency/BattlePassXPProvider.h"
#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/save/CurrencyManager.h"

namespace zovu::client {

using namespace engine;

namespace {

// Indexes into Rewards, so they must match the order in which the constructor appends the rows.
constexpr int kPlainRow = 0;
constexpr int kExtraRow = 1;
constexpr auto kExtraPlacement = "Win_extra_bonus";

}  // namespace

GameResultScreen::GameResultScreen(const Settings& settings) : MatchWindow(UiLayer::Dialog) {
    const LevelReward& reward = settings.Reward;
    SetIsWin(settings.IsWin);
    Rewards().Append({.Coins = reward.CoinsValue, .Stars = reward.BattlePassXPValue});
    Rewards().Append({.Coins = reward.ExtraCoinsValue,
                      .Gems = reward.GemsValue,
                      .Stars = reward.ExtraBattlePassXPValue,
                      .IsExtra = true});
    extraAd_.SetHandler([this](bool earned) {
        // An ad that was not earned leaves both rewards open, so the player can still choose
        // either.
        if (earned) Grant(kExtraRow, "win_or_lose_with_extra_close");
    });
}

void GameResultScreen::Hide() {
    AudioSystem::Play(SoundType::CloseWindow);
    SetShown(false);
}

void GameResultScreen::Claim() {
    // The interstitial follows only a successful claim; a second press neither pays nor shows it.
    if (Grant(kPlainRow, "win_or_lose_close")) InterstitialAdProvider().Present();
}

void GameResultScreen::ClaimWithExtra() {
    // This check saves a pointless ad. Grant checks again when the ad ends, as the plain reward
    // may have been claimed meanwhile.
    if (!IsClaimed()) extraAd_.Present(kExtraPlacement);
}

void GameResultScreen::Leave() const {
    ConnectionManager::Disconnect();
}

bool GameResultScreen::Grant(int row, const QString& analyticsEvent) {
    if (IsClaimed()) return false;
    // Marked before paying, so a call that arrives during the payout is turned away.
    SetIsClaimed(true);
    Rewards().Edit(row, [](RewardView& cell) { cell.IsStamped = true; });

    const RewardView& reward = Rewards().At(row);
    SceneObject& scene = Object().Scene();
    scene.Require<CoinsProvider>().AddCoins(reward.Coins);
    if (reward.Gems > 0) CurrencyManager::Instance().AddGems(reward.Gems);
    if (auto* experience = BattlePassXPProvider::Instance()) experience->GainXP(reward.Stars);
    AnalyticsManager::ReportEvent(analyticsEvent, {{"scene", scene.Name()}, {"go", Object().Name()}});
    return true;
}

}  // namespace zovu::client

#include "moc_GameResultScreen.cpp"
