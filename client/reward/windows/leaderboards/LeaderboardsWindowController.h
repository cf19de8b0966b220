#pragma once

#include <QDateTime>
#include <array>

#include "client/reward/backend/BackendRecords.h"
#include "client/reward/backend/RequestResult.h"
#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/leaderboards/LeaderboardsWindowView.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward {
class CrystalBalanceSO;
}

namespace zovu::client::reward::windows {

class LeaderboardRewardWindowController;

/// The rankings window. Before the first list of an opening it asks for the prizes that the player won and has not
/// seen, takes the balance that comes with them, marks them viewed and shows the newest of each ranking, one after
/// another; then it loads the tab shown last. Each tab is loaded once an opening, and its countdown runs until the
/// window closes. A window closed before the prizes' answer marks and shows none of them, so the next opening does.
class LeaderboardsWindowController : public WindowController<LeaderboardsWindowView> {
    Q_OBJECT

public:
    struct Settings {
        /// The objects, beside this one, of each ranking's prize window; empty for none.
        QString weeklyRewardWindow;
        QString allTimeRewardWindow;
        QString referralsBattleRewardWindow;
        /// Seconds between two steps of a countdown.
        float timerUpdateInterval = 1;
        ZOVU_RECORD(Settings, weeklyRewardWindow, allTimeRewardWindow, referralsBattleRewardWindow, timerUpdateInterval)
    };

    LeaderboardsWindowController() = default;
    explicit LeaderboardsWindowController(Settings settings) : settings_(std::move(settings)) {}

    /// The tab that the next opening shows: the one shown last in this run of the game.
    static LeaderboardTabType LastActiveTab();

    /// The rows of a ranking's answer: the entries in order, with the player's own row added in its place when it
    /// is ranked but not among them. A player without a place or a score is not added.
    static std::vector<LeaderboardEntry> ConvertServerDataToClientFormat(const LeaderboardData& data);

    /// Null in a game without the reward feature.
    CrystalBalanceSO* crystalBalanceSO = nullptr;

private:
    struct TabState {
        bool isLoaded = false;
        std::optional<std::vector<LeaderboardEntry>> rows;
        int total = 0;
        /// None when the period's end is unknown: no countdown runs.
        std::optional<QDateTime> endDate;
        engine::Routine countdown;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void PrepareOpening() override;
    engine::Task<> RunOpening(int opening);
    engine::Task<> CheckForUnviewedRewards(int opening);
    engine::Task<> ProcessUnviewedRewards(std::vector<LeaderboardRewardResultModel> rewards);
    void OnTabChanged(LeaderboardTabType tab);
    void RequestTab(LeaderboardTabType tab);
    void HandleTabAnswer(LeaderboardTabType tab, const RequestResult& result);
    void FailTab(LeaderboardTabType tab);
    void StartLeaderboardTimer(LeaderboardTabType tab);
    engine::Routine RunCountdown(LeaderboardTabType tab, QDateTime endDate);
    void HandleWindowClosed();
    void ResetTabs();
    bool IsOpening(int opening) const { return opening == opening_ && isOpen_; }
    LeaderboardRewardWindowController* RewardWindowNamed(const QString& name) const;

    TabState& StateOf(LeaderboardTabType tab) { return tabs_[static_cast<int>(tab)]; }

    Settings settings_;
    std::array<TabState, kLeaderboardTabCount> tabs_;
    bool isInitialTabSet_ = false;
    bool isOpen_ = false;
    /// Counts openings, so that an answer for an earlier one changes nothing.
    int opening_ = 0;
};

}  // namespace zovu::client::reward::windows
