#pragma once

#include <array>
#include <chrono>

#include "client/reward/windows/BaseWindowView.h"
#include "client/reward/windows/leaderboards/LeaderboardItemView.h"

namespace zovu::client::reward::windows {

struct LeaderboardTabCell {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Title)
};

/// The three rankings, a tab each: the rows, the prize caption, the number of participants and the time left. The
/// loading indicator, the list and the empty-state panel are shared by the tabs, and always show the state of the tab
/// on screen; an answer for another tab fills only that tab.
class LeaderboardsWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_LIST(LeaderboardTabCell, Tabs)
    ZOVU_PROPERTY(int, CurrentTab)
    ZOVU_PROPERTY(bool, IsLoadingShown)
    ZOVU_PROPERTY(bool, IsContentShown)
    ZOVU_PROPERTY(bool, IsEmptyShown)
    ZOVU_LIST(LeaderboardItemCell, ReferralsBattleRows)
    ZOVU_LIST(LeaderboardItemCell, WeeklyRows)
    ZOVU_LIST(LeaderboardItemCell, AllTimeRows)
    /// Per tab, in the order of LeaderboardTabType.
    ZOVU_PROPERTY(QVariantList, EntriesAmounts)
    ZOVU_PROPERTY(QVariantList, TimesLeft)
    ZOVU_PROPERTY(QVariantList, RewardCaptionsShown)

public:
    LeaderboardsWindowView();

    /// Shows the tab, and raises `OnTabChanged` with it.
    void SwitchTab(LeaderboardTabType tab);
    LeaderboardTabType GetCurrentTab() const { return static_cast<LeaderboardTabType>(CurrentTab()); }

    void ShowLoading(LeaderboardTabType tab);
    void HideLoading(LeaderboardTabType tab);
    /// The message goes to no one: the panel has its own text.
    void ShowEmptyState(LeaderboardTabType tab, const QString& message = {});
    /// Every tab back to loading, as an opening starts.
    void ShowLoadingEverywhere();

    /// Exactly these rows, in this order.
    void PopulateLeaderboard(LeaderboardTabType tab, const std::vector<LeaderboardEntry>& entries, int totalEntries);
    /// Days, hours and minutes; seconds are not shown, and a negative span shows as zero.
    void UpdateTimeLeft(LeaderboardTabType tab, std::chrono::seconds timeLeft);

    engine::CellList<LeaderboardItemCell>& RowsOf(LeaderboardTabType tab);
    const engine::Term& TimeLeftOf(LeaderboardTabType tab) const { return timesLeft_[Index(tab)]; }

    Q_INVOKABLE void ClickTab(int index);

    const LeaderboardRankColors* colorSettings = nullptr;

signals:
    void OnTabChanged(LeaderboardTabType tab);

private:
    enum class PanelState { Loading, Content, Empty };

    static int Index(LeaderboardTabType tab) { return static_cast<int>(tab); }
    void SetPanelState(LeaderboardTabType tab, PanelState state);
    void ShowPanelsOfCurrentTab();
    void PublishTabTexts();

    std::array<PanelState, kLeaderboardTabCount> panels_{};
    std::array<engine::Term, kLeaderboardTabCount> amounts_;
    std::array<engine::Term, kLeaderboardTabCount> timesLeft_;
    std::array<bool, kLeaderboardTabCount> captionsShown_{};
};

}  // namespace zovu::client::reward::windows
