/*
 * Keeps a panel state, a participant count, a time left and a caption flag for each tab, and
 * copies them into the window's published properties. Each setter changes the slot of one tab and
 * then publishes again. Panel states go through `SetPanelState` to the three flags shared by the
 * tabs, which follow the tab on screen, while the texts go out as lists that cover every tab.
 */
#include "client/reward/windows/leaderboards/LeaderboardsWindowView.h"

#include <algorithm>
#include <ranges>

namespace zovu::client::reward::windows {

using namespace engine;

LeaderboardsWindowView::LeaderboardsWindowView() {
    // The order must match the values of `LeaderboardTabType`, because a tab's position is cast
    // straight to it and back.
    Tabs().Assign({{.Title = Term("Leaderboards.TabReferralsBattle")},
                   {.Title = Term("Leaderboards.TabWeekly")},
                   {.Title = Term("Leaderboards.TabAllTime")}});
    for (int tab = 0; tab < kLeaderboardTabCount; ++tab) {
        amounts_[tab] = Term("Leaderboards.Participants").With("AMOUNT", 0);
        timesLeft_[tab] = Term("Leaderboards.TimeLeft").With("DAYS", 0).With("HOURS", 0).With("MINUTES", 0);
    }
    PublishTabTexts();
    ShowLoadingEverywhere();
}

void LeaderboardsWindowView::ClickTab(int index) {
    // An index outside the tabs is dropped here, since the cast checks nothing and the value later
    // indexes the arrays.
    if (index >= 0 && index < kLeaderboardTabCount) SwitchTab(static_cast<LeaderboardTabType>(index));
}

void LeaderboardsWindowView::SwitchTab(LeaderboardTabType tab) {
    // The current tab changes first because the panels are chosen by it. The signal comes last, so
    // a handler that sets a panel state already works on the new tab.
    SetCurrentTab(Index(tab));
    ShowPanelsOfCurrentTab();
    emit OnTabChanged(tab);
}

void LeaderboardsWindowView::ShowLoading(LeaderboardTabType tab) {
    SetPanelState(tab, PanelState::Loading);
}

void LeaderboardsWindowView::HideLoading(LeaderboardTabType tab) {
    SetPanelState(tab, PanelState::Content);
}

void LeaderboardsWindowView::ShowEmptyState(LeaderboardTabType tab, const QString&) {
    SetPanelState(tab, PanelState::Empty);
}

void LeaderboardsWindowView::ShowLoadingEverywhere() {
    // Only the panel states go back to loading; rows, counts and times stay until they are filled
    // again.
    panels_.fill(PanelState::Loading);
    ShowPanelsOfCurrentTab();
}

void LeaderboardsWindowView::SetPanelState(LeaderboardTabType tab, PanelState state) {
    panels_[Index(tab)] = state;
    ShowPanelsOfCurrentTab();
}

void LeaderboardsWindowView::ShowPanelsOfCurrentTab() {
    // The clamp keeps the index inside the array whatever number the property holds.
    const PanelState state = panels_[std::clamp(CurrentTab(), 0, kLeaderboardTabCount - 1)];
    SetIsLoadingShown(state == PanelState::Loading);
    SetIsContentShown(state == PanelState::Content);
    SetIsEmptyShown(state == PanelState::Empty);
}

CellList<LeaderboardItemCell>& LeaderboardsWindowView::RowsOf(LeaderboardTabType tab) {
    switch (tab) {
        case LeaderboardTabType::ReferralsBattle: return ReferralsBattleRows();
        case LeaderboardTabType::Weekly: return WeeklyRows();
        case LeaderboardTabType::AllTime: break;
    }
    // `AllTime` leaves the switch to end here, so every path returns a list.
    return AllTimeRows();
}

void LeaderboardsWindowView::PopulateLeaderboard(LeaderboardTabType tab, const std::vector<LeaderboardEntry>& entries,
                                                 int totalEntries) {
    const bool isBattle = tab == LeaderboardTabType::ReferralsBattle;
    std::vector<LeaderboardItemCell> cells;
    cells.reserve(entries.size());
    for (const LeaderboardEntry& entry : entries) {
        LeaderboardReferralsBattleItemView battleRow;
        LeaderboardItemView plainRow;
        // A reference keeps the battle row whole; a copy into a `LeaderboardItemView` would cut it
        // down to its base.
        LeaderboardItemView& row = isBattle ? battleRow : plainRow;
        row.colorSettings = colorSettings;
        row.Setup(entry);
        cells.push_back(row.Cell());
    }
    // A tab filled again from the cache keeps its cells, so its delegates bind nothing anew.
    CellList<LeaderboardItemCell>& rows = RowsOf(tab);
    // The counts are compared first, so the row by row check never reads past the shorter list.
    const bool isSame =
        rows.Count() == static_cast<int>(cells.size()) &&
        std::ranges::all_of(std::views::iota(0, rows.Count()), [&](int row) { return rows.At(row) == cells[row]; });
    if (!isSame) rows.Assign(cells);
    if (!entries.empty()) {
        // One prize above zero is enough for the caption, and a missing prize counts as zero:
        // none, 0 and 5 show it, none and 0 do not.
        captionsShown_[Index(tab)] =
            std::ranges::any_of(entries, [](const LeaderboardEntry& entry) { return entry.reward.value_or(0) > 0; });
        HideLoading(tab);
    } else {
        ShowEmptyState(tab);
    }
    amounts_[Index(tab)] = Term("Leaderboards.Participants").With("AMOUNT", totalEntries);
    PublishTabTexts();
}

void LeaderboardsWindowView::UpdateTimeLeft(LeaderboardTabType tab, std::chrono::seconds timeLeft) {
    const std::int64_t seconds = std::max<std::int64_t>(0, timeLeft.count());
    // Each unit is cut down, not rounded: 93,784 seconds give 1 day, 26 % 24 = 2 hours and 1,563 %
    // 60 = 3 minutes, and the last 4 seconds are dropped.
    timesLeft_[Index(tab)] = Term("Leaderboards.TimeLeft")
                                 .With("DAYS", seconds / 86'400)
                                 .With("HOURS", seconds / 3'600 % 24)
                                 .With("MINUTES", seconds / 60 % 60);
    PublishTabTexts();
}

void LeaderboardsWindowView::PublishTabTexts() {
    // The lists are rebuilt whole because a value's position is what ties it to its tab.
    QVariantList amounts, timesLeft, captions;
    for (int tab = 0; tab < kLeaderboardTabCount; ++tab) {
        amounts << QVariant::fromValue(amounts_[tab]);
        timesLeft << QVariant::fromValue(timesLeft_[tab]);
        captions << captionsShown_[tab];
    }
    SetEntriesAmounts(amounts);
    SetTimesLeft(timesLeft);
    SetRewardCaptionsShown(captions);
}

}  // namespace zovu::client::reward::windows

#include "moc_LeaderboardsWindowView.cpp"
