#pragma once

#include <QColor>
#include <QObject>

#include "client/reward/windows/leaderboards/LeaderboardEntry.h"
#include "client/reward/windows/leaderboards/LeaderboardRankColors.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client::reward::windows {

/// What the list draws of one row. The name is another player's text, and is drawn as plain text.
struct LeaderboardItemCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, RankText)
    ZOVU_CELL_FIELD(QString, NameText)
    ZOVU_CELL_FIELD(QString, ScoreText)
    ZOVU_CELL_FIELD(bool, IsRewardShown)
    ZOVU_CELL_FIELD(QString, RewardText)
    ZOVU_CELL_FIELD(bool, IsLocalPlayer)
    /// Empty on the rows of the weekly and all-time tabs.
    ZOVU_CELL_FIELD(engine::Term, ReferralsText)
    ZOVU_CELL_FIELD(QColor, ItemBackgroundColor)
    ZOVU_CELL_FIELD(QColor, RankBackgroundColor)
    ZOVU_CELL_FIELD(QColor, RankTextColor)
    ZOVU_CELL_FIELD(QColor, NameColor)
    ZOVU_CELL_FIELD(QColor, ScoreColor)
    ZOVU_CELL_FIELD(QColor, RewardBackgroundColor)
    ZOVU_CELL_FIELD(QColor, RewardTextColor)

public:
    bool operator==(const LeaderboardItemCell&) const = default;
};

/// Turns a ranking's row into the cell that the list draws: texts, the prize chip, the own-row mark and the colours
/// of its place.
class LeaderboardItemView {
public:
    virtual ~LeaderboardItemView() = default;

    virtual void Setup(const LeaderboardEntry& entry);
    void Setup(int rank, const QString& playerName, int score, std::optional<int> reward, bool isLocalPlayer,
               std::optional<int> referralsCount = {});

    const LeaderboardItemCell& Cell() const { return cell_; }

    /// Null takes the shared default.
    const LeaderboardRankColors* colorSettings = nullptr;

protected:
    LeaderboardItemCell cell_;

private:
    void ApplyColors(int rank, bool isCurrentUser);
};

/// A row of the referrals battle, which also shows how many players its player brought.
class LeaderboardReferralsBattleItemView : public LeaderboardItemView {
public:
    void Setup(const LeaderboardEntry& entry) override;
    using LeaderboardItemView::Setup;
};

}  // namespace zovu::client::reward::windows
