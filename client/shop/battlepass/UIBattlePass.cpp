/*
 * Shows the season and turns presses on its cards into claims. While the window is enabled it
 * listens to BattlePassManager, and each update rebuilds the texts, the bar, both rows and the
 * level marks from the manager's state. A claim goes from the card through the manager and comes
 * back as signals, which redraw the cards or offer a new skin to put on. The premium pass itself
 * is not sold here: that button leads to the shop.
 */
#include "client/shop/battlepass/UIBattlePass.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/currency/SpawnCurrencyController.h"
#include "client/shell/windows/WindowManager.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "client/shop/screen/UIShop.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/claim/SkinApplyView.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

namespace {

const QColor kLevelReached = QColor::fromRgb(255, 158, 57);
const QColor kLevelAhead = QColor::fromRgb(74, 93, 121);

BattlePassManager* Manager() {
    return &BattlePassManager::Instance();
}

// Asks the cards as last filled, not the manager, so Claim inherits the pass and tier checks that
// CellOf made. An ID that is in neither row gives false.
bool ShowsClaim(const CellList<BattlePassCell>& row, const QString& id) {
    for (int i = 0; i < row.Count(); ++i) {
        const BattlePassCell cell = row.At(i);
        if (cell.ID == id) return cell.CanClaim;
    }
    return false;
}

}  // namespace

UIBattlePass::UIBattlePass(Settings settings) : View(UiLayer::Window), settings_(std::move(settings)) {}

void UIBattlePass::OnEnable() {
    AudioSystem::Play(SoundType::OpenWindow);
    // Paired with the call in OnDisable; a missing partner would leave the window count wrong and
    // the controls in the wrong state.
    if (auto* windows = WindowManager::Instance()) windows->RegisterWindow();
    auto* manager = Manager();
    if (!manager) return;
    // UniqueConnection keeps a second enable without a disable between from running the slots
    // twice per signal.
    connect(manager, &BattlePassManager::OnBattlePassUpdated, this, &UIBattlePass::Refresh, Qt::UniqueConnection);
    connect(manager, &BattlePassManager::OnBattlePassRewardClaimed, this, &UIBattlePass::OnBattlePassRewardClaimed,
            Qt::UniqueConnection);
    // Refreshes this window and every other listener, such as the menu's badge.
    manager->InvokeBattlePassUpdate();
}

void UIBattlePass::OnDisable() {
    AudioSystem::Play(SoundType::CloseWindow);
    if (auto* windows = WindowManager::Instance()) windows->UnregisterWindow();
    // Drops every connection from the manager to this window, so it is not redrawn while disabled.
    // OnEnable connects again and refreshes, which makes up for missed updates.
    if (auto* manager = Manager()) disconnect(manager, nullptr, this, nullptr);
}

void UIBattlePass::Refresh() {
    UpdateUI();
    DisplayRewards();
}

void UIBattlePass::UpdateUI() {
    const auto* manager = Manager();
    if (!manager) return;
    // The shop stops selling the pass once the season has ended.
    SetHasPremium(manager->HasPremiumPass());
    SetShowsBuyPremium(!manager->HasPremiumPass() && !manager->HasEnded());
    SetSeasonName(manager->BattlePassName());
    const bool hasNext = manager->NextLevel().has_value();
    const int levelXP = manager->LevelXP();
    const int currentXP = manager->CurrentLevelXP();
    // With thresholds 0, 100 and 250, 120 XP shows as 20 / 150. At 300 XP there is no next level:
    // the text reads 50 / ∞, while the value is set to the full 250.
    SetCurrentLevelXP(hasNext ? currentXP : levelXP);
    SetLevelXP(levelXP);
    SetCurrentLevelXPText(hasNext ? QString("%1 / %2").arg(currentXP).arg(levelXP) : QString("%1 / ∞").arg(currentXP));
    SetNextLevelText(hasNext ? QString::number(*manager->NextLevel()) : QString("MAX"));
    const std::int64_t countdown = manager->EndSeasonCountdown();
    // The hours are what is left after whole days: 50 hours to go show as 2 days and 2 hours.
    // After the end both are 0.
    SetEndSeasonText(Term(settings_.TermEndSeason)
                         .With(DaysKey, countdown / kTicksPerDay)
                         .With(HoursKey, countdown % kTicksPerDay / kTicksPerHour));
    SetLevelCount(manager->LevelCount());
    // The length is 0 when the last level is reached and its threshold is 0, as in a season with a
    // single tier at 0; the test avoids dividing by it.
    const double fraction = levelXP > 0 ? static_cast<double>(currentXP) / levelXP : 0.0;
    // The whole part is the level and the rest the way to the next: 20 of 150 in level 2 gives
    // about 2.13.
    SetProgress(fraction + manager->CurrentLevel());
}

// Settles the status first, for the pass and the tier, and then derives the theme and both flags
// from that one value, so that a card's colours always agree with whether it can be claimed.
BattlePassCell UIBattlePass::CellOf(const Reward& reward, bool premium) const {
    const auto* manager = Manager();
    BattlePassCell cell{.ID = reward.ID, .IsOwned = reward.IsOwnedElsewhere};
    // The manager reports premium statuses without regard to the pass. Holding the card at
    // NotReceived here is also what keeps Claim from accepting it.
    const bool locked = premium && !manager->HasPremiumPass();
    RewardStatus status = locked ? RewardStatus::NotReceived : reward.Status;
    // Got elsewhere: received once its tier is reached, and with the pass for a premium one.
    if (reward.IsOwnedElsewhere && !locked && manager->CurrentXP() < manager->GetXPForReward(reward.ID)) {
        // The manager lists an owned skin as received at any experience. With 120 XP and its tier
        // at 250, the card goes back to not received, though IsOwned stays set.
        status = RewardStatus::NotReceived;
    }
    switch (reward.Type) {
        case RewardType::None: break;
        case RewardType::Coins:
            cell.Icon = "coin";
            cell.Value = reward.RewardValue;
            break;
        case RewardType::Gems:
            cell.Icon = "gem";
            cell.Value = reward.RewardValue;
            break;
        case RewardType::Skin: cell.Model = PartDatabase::Instance().IconOf(reward.Name); break;
        case RewardType::Emoties:
            cell.IsEmoji = true;
            // For a name the database does not know, the model stays empty and the card is still
            // shown.
            if (const Emoji* emoji = EmojiesDatabase::GetEmojiByName(reward.Name)) cell.Model = emoji->Model;
            break;
        case RewardType::Animation: cell.Animation = reward.Name; break;
    }
    // Received rewards count as available too, so a card keeps its bright or dim theme by whether
    // it was reached, not by whether it was claimed.
    const bool available = status != RewardStatus::NotReceived;
    const auto& theme =
        premium ? (available ? settings_.premiumAvailableThemeProperties : settings_.premiumNotAvailableThemeProperties)
                : (available ? settings_.availableThemeProperties : settings_.notAvailableThemeProperties);
    cell.Background = theme.primaryBackgroundColor;
    cell.ValueColor = reward.Type == RewardType::Gems ? theme.primaryGemsTextColor : theme.primaryCoinsTextColor;
    cell.IsReceived = status == RewardStatus::Received;
    cell.CanClaim = status == RewardStatus::Available;
    return cell;
}

void UIBattlePass::DisplayRewards() {
    const auto* manager = Manager();
    if (!manager) return;
    const auto fill = [&](const std::vector<Reward>& rewards, bool premium) {
        std::vector<BattlePassCell> cells;
        for (const Reward& reward : rewards) cells.push_back(CellOf(reward, premium));
        return cells;
    };
    const auto free = manager->GetFreeRewards();
    FreeCards().Assign(fill(free, false));
    PremiumCards().Assign(fill(manager->GetPremiumRewards(), true));
    std::vector<BattlePassLevelMark> marks;
    for (int level = 1; level <= static_cast<int>(free.size()); ++level) {
        marks.push_back({.Level = level, .Color = manager->CurrentLevel() >= level ? kLevelReached : kLevelAhead});
    }
    LevelMarks().Assign(marks);
}

void UIBattlePass::Claim(const QString& id) {
    auto* manager = Manager();
    if (!manager) return;
    // Only a card that shows its claim takes it: not a premium card without the pass, nor a tier not yet reached.
    if (!ShowsClaim(FreeCards(), id) && !ShowsClaim(PremiumCards(), id)) return;
    if (!manager->ClaimReward(id)) return;
    const Reward* reward = manager->GetRewardByID(id);
    if (reward && (reward->Type == RewardType::Coins || reward->Type == RewardType::Gems)) {
        SetFlyOutGems(reward->Type == RewardType::Gems);
        SetFlyOutCard(id);
        // Raised last, because the rise is the trigger: the card and the currency must be set by
        // then. A counter also works when the same card and currency come twice in a row, which
        // would leave the other two properties unchanged.
        SetFlyOutCount(FlyOutCount() + 1);
    }
    // ClaimReward sends no update of its own. After this one the card no longer shows its claim,
    // so a further press ends at the check above.
    manager->InvokeBattlePassUpdate();
}

void UIBattlePass::FlyFrom(double x, double y) {
    auto* spawner = FindComponent<SpawnCurrencyController>(Inactive::Include);
    if (!spawner) return Log::Warning("SpawnCurrencyController not exists");
    // Claim set FlyOutGems before raising the count, so the currency matches the card. Three
    // pieces fly whatever the reward's amount.
    flyOut_ = spawner->Spawn(
        {.Type = FlyOutGems() ? CurrencyType::Gem : CurrencyType::Coin, .StartPoint = QPointF(x, y), .Count = 3});
}

void UIBattlePass::OnBattlePassRewardClaimed(const Reward& reward) {
    // Only a skin can be put on, so other prizes open nothing. The view is given its skin before
    // it is shown.
    if (reward.Type != RewardType::Skin) return;
    auto* apply = FindComponent<SkinApplyView>(Inactive::Include);
    if (!apply) return;
    apply->Initialize(reward.Name);
    apply->Show();
}

void UIBattlePass::OpenAtLevel(int level) {
    SetShown(true);
    // Asked again for the same level, the rows go back to it all the same.
    SetFocusLevel(0);
    SetFocusLevel(level);
}

void UIBattlePass::OnPremiumBuy() {
    auto* shopManager = ShopManager::Instance();
    auto* shop = FindComponent<UIShop>(Inactive::Include);
    // Tested before this window closes, so that without a shop it stays open and the player is not
    // left with neither.
    if (!shopManager || !shop) return;
    ShopItem* passCard = nullptr;
    for (ShopItem* card : shopManager->GetShopItems()) {
        if (card->Data().category == ShopItemCategory::BattlePass) {
            passCard = card;
            break;
        }
    }
    SetShown(false);
    // When no card sells the pass, the shop still opens, just not at a particular item.
    if (passCard) {
        shop->OpenAt(passCard);
    } else {
        shop->SetShown(true);
    }
}

}  // namespace zovu::client

#include "moc_UIBattlePass.cpp"
