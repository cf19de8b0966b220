/*
 * Builds a row's cell from a ranking entry. Both Setup forms meet in the virtual one, which clears
 * the cell, writes the texts and the prize, and takes the colours of the rank; the referrals row
 * adds its own text afterwards.
 */
#include "client/reward/windows/leaderboards/LeaderboardItemView.h"

namespace zovu::client::reward::windows {

using namespace engine;

void LeaderboardItemView::Setup(const LeaderboardEntry& entry) {
    // Looked up for the first row and kept. The palette is not owned, so one set from outside must
    // outlive this object.
    if (!colorSettings) colorSettings = &LeaderboardRankColors::LoadDefaultColorSettings();
    // Clears what an earlier row left, including the text that the referrals row adds.
    cell_ = {};
    cell_.RankText = QString::number(entry.rank);
    cell_.NameText = entry.playerName;
    cell_.ScoreText = QString::number(entry.score);
    ApplyColors(entry.rank, entry.isCurrentUser);
    // A prize of 0 or less hides the chip just as a missing one does.
    cell_.IsRewardShown = entry.reward && *entry.reward > 0;
    cell_.RewardText = cell_.IsRewardShown ? QString::number(*entry.reward) : QString();
    cell_.IsLocalPlayer = entry.isCurrentUser;
}

void LeaderboardItemView::Setup(int rank, const QString& playerName, int score, std::optional<int> reward,
                                bool isLocalPlayer, std::optional<int> referralsCount) {
    // Calls the virtual form, so a referrals row gets its extra text here too.
    Setup(LeaderboardEntry{.rank = rank,
                           .playerName = playerName,
                           .score = score,
                           .referralCount = referralsCount,
                           .reward = reward,
                           .isCurrentUser = isLocalPlayer});
}

void LeaderboardItemView::ApplyColors(int rank, bool isCurrentUser) {
    const RankColorSettings colors = colorSettings->GetColorSettingsForRank(rank, isCurrentUser);
    cell_.ItemBackgroundColor = colors.itemBackgroundColor;
    cell_.RankBackgroundColor = colors.rankBackgroundColor;
    cell_.RankTextColor = colors.rankTextColor;
    cell_.NameColor = colors.nameColor;
    cell_.ScoreColor = colors.scoreColor;
    cell_.RewardBackgroundColor = colors.rewardBackgroundColor;
    cell_.RewardTextColor = colors.rewardTextColor;
}

void LeaderboardReferralsBattleItemView::Setup(const LeaderboardEntry& entry) {
    // The base call comes first, because it resets the cell.
    LeaderboardItemView::Setup(entry);
    cell_.ReferralsText =
        Term("Leaderboards.Referrals")
            .With("REFERRALS_COUNT", entry.referralCount ? QString::number(*entry.referralCount) : QString());
}

}  // namespace zovu::client::reward::windows

#include "moc_LeaderboardItemView.cpp"
