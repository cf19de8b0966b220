/*
 * Turns a rebirth snapshot into what the window displays: requirement cells, reward cells, cash
 * progress and the state of the button. SetData replaces all of these together, so the controller
 * calls it again after each change.
 */
#include "client/steal/rebirth/RebirthWindowView.h"

#include "client/steal/data/CashText.h"
#include "platform/lockstep/math/FixedMath.h"

namespace zovu::client {

using namespace engine;

namespace {

std::vector<RebirthRequirementCell> RequirementCells(const std::vector<RebirthData::MemeData>& memes) {
    std::vector<RebirthRequirementCell> cells;
    for (const auto& [key, count] : memes) {
        const std::optional<MemeCard> card = FindMemeCard(key, "RebirthWindowView");
        // A meme without a card gets no cell, yet it still counts for the button, which is judged
        // on the data.
        if (!card) continue;
        const Term progress = Term("Rebirth.Collected").With("COLLECTED", count).With("REQUIRED", 1);
        cells.push_back({.Meme = *card, .Progress = progress, .IsCompleted = count > 0});
    }
    return cells;
}

std::vector<RebirthRewardCell> RewardCells(const RebirthData::RebirthRewards& rewards) {
    // The rebirth itself heads the list; the other rewards appear only when they are above zero.
    std::vector<RebirthRewardCell> cells{{"rebirth", Term("Rebirth.Reward.Rebirth"), Term::Literal("+1")}};
    if (rewards.CashReward > 0) {
        cells.push_back({"cash", Term("Rebirth.Reward.Cash"), Term::Literal(CashText(rewards.CashReward))});
    }
    if (rewards.BlockTimer > 0) {
        // Fractions of a second are dropped: 90.5 shows as 90.
        const Term seconds = Term("Rebirth.Reward.Seconds").With("SECONDS", lockstep::FloorToInt(rewards.BlockTimer));
        cells.push_back({"lock", Term("Rebirth.Reward.BlockTimer"), seconds});
    }
    if (rewards.CurrencyMultiplier > 0) {
        // At most four significant digits, without trailing zeros: 1.5 becomes "x1.5".
        const QString factor = "x" + QString::number(rewards.CurrencyMultiplier.ToFloat(), 'g', 4);
        cells.push_back({"income", Term("Rebirth.Reward.Multiplier"), Term::Literal(factor)});
    }
    if (rewards.UnlockedButtons != 0) {
        cells.push_back(
            {"slot", Term("Rebirth.Reward.Slots"), Term::Literal("+" + QString::number(rewards.UnlockedButtons))});
    }
    return cells;
}

}  // namespace

void RebirthWindowView::SetData(const RebirthData& data) {
    Requirements().Assign(RequirementCells(data.Memes));
    Rewards().Assign(RewardCells(data.Rewards));
    SetCashProgressText(CashText(data.Cash) + " / " + CashText(data.CashRequirement));
    // The check avoids a division by zero. The ratio has no upper limit here: 1500 of 1000 gives
    // 1.5.
    SetCashProgress(
        data.CashRequirement > 0 ? static_cast<double>(data.Cash) / static_cast<double>(data.CashRequirement) : 0);
    SetCanRebirth(data.AreRequirementsMet());
}

}  // namespace zovu::client

#include "moc_RebirthWindowView.cpp"
