/*
 * Runs each opening of the leaderboards window: first the prizes not yet seen, then the list of
 * the last shown tab, then other tabs as they are chosen. RequestTab sends a request, and
 * HandleTabAnswer turns the answer into rows, an end date and a countdown, kept per tab until the
 * window closes. A failed request or an unreadable answer ends in FailTab. The opening number ties
 * waits and callbacks to the opening that began them, so a late list is dropped. Backend times are
 * read as UTC and compared with the device's clock.
 */
#include "client/reward/windows/leaderboards/LeaderboardsWindowController.h"

#include <algorithm>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/Providers.h"
#include "client/reward/windows/leaderboards/LeaderboardRewardWindow.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneObject.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The tab shown last, kept by the running application so that every opening of the run starts on it.
struct LastLeaderboardTab {
    LeaderboardTabType Tab = LeaderboardTabType::ReferralsBattle;
};

LastLeaderboardTab& LastTab() {
    if (LastLeaderboardTab* last = App().Find<LastLeaderboardTab>()) return *last;
    return App().Provide<LastLeaderboardTab>();
}

const char* NameOf(LeaderboardTabType tab) {
    switch (tab) {
        case LeaderboardTabType::ReferralsBattle: return "referrals battle";
        case LeaderboardTabType::Weekly: return "weekly";
        case LeaderboardTabType::AllTime: break;
    }
    return "all-time";
}

// Device time in whole milliseconds, so a device clock that is off shifts the time left by as
// much.
QDateTime NowUtc() {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Time::DeviceUtc().time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(since.count(), Qt::UTC);
}

/// A date-time of the backend, taken as UTC when it names no zone: ISO 8601, or the culture-neutral
/// "MM/dd/yyyy HH:mm:ss" that a backend writes when it formats a date-time without a pattern.
std::optional<QDateTime> ParseUtc(const QString& text) {
    const QString trimmed = text.trimmed();
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!time.isValid()) {
        // The fallback takes one or two parts: "03/05/2024 14:30:00" is 5 March at 14:30, a lone
        // date is midnight, and a third part such as PM makes the whole text fail instead of being
        // ignored.
        const QStringList parts = trimmed.split(u' ', Qt::SkipEmptyParts);
        const QDate date = QDate::fromString(parts.value(0), QStringLiteral("MM/dd/yyyy"));
        const QTime clock =
            parts.size() == 1 ? QTime(0, 0) : QTime::fromString(parts.value(1), QStringLiteral("HH:mm:ss"));
        if (parts.size() > 2 || !date.isValid() || !clock.isValid()) return std::nullopt;
        return QDateTime(date, clock, Qt::UTC);
    }
    // A text without a zone parses as local time. Relabelling keeps its clock, so
    // "2024-03-05T14:30:00" stays 14:30 UTC; toUTC alone would shift it by the device's offset.
    // The same text with +02:00 skips this step and becomes 12:30.
    if (time.timeSpec() == Qt::LocalTime) time.setTimeSpec(Qt::UTC);
    return time.toUTC();
}

std::optional<int> RewardOfPosition(const LeaderboardData& data, int position) {
    const auto found = std::ranges::find(data.availableRewards, position, &LeaderboardReward::position);
    return found == data.availableRewards.end() ? std::nullopt : std::optional(found->crystalsAmount);
}

LeaderboardEntry EntryOf(const LeaderboardData& data, const LeaderboardServerEntry& entry) {
    return {.rank = entry.position,
            .playerId = entry.userId,
            .playerName = entry.nickname,
            .score = entry.score,
            .referralCount = entry.referralCount,
            .reward = RewardOfPosition(data, entry.position),
            .isCurrentUser = entry.isCurrentUser};
}

/// The period's end that the tab counts down to, or none.
std::optional<QDateTime> EndDateOf(LeaderboardTabType tab, const LeaderboardData& data) {
    // The weekly tab reads endDate alone. The others prefer nextRewardDate and fall back to
    // endDate when it is empty or does not parse. With no usable date, no countdown runs.
    if (tab == LeaderboardTabType::Weekly) {
        const auto end = ParseUtc(data.endDate);
        if (!end)
            Log::Warning("[LeaderboardsWindowController] Failed to parse weekly end date: {}",
                         data.endDate.toStdString());
        return end;
    }
    if (!data.nextRewardDate.isEmpty()) {
        if (const auto next = ParseUtc(data.nextRewardDate)) return next;
    }
    Log::Warning("[LeaderboardsWindowController] nextRewardDate not available, using endDate: {}",
                 data.endDate.toStdString());
    const auto end = ParseUtc(data.endDate);
    if (!end) {
        Log::Warning("[LeaderboardsWindowController] Failed to parse {} dates. nextRewardDate: {}, endDate: {}",
                     tab == LeaderboardTabType::AllTime ? "all-time" : "referrals battle",
                     data.nextRewardDate.toStdString(), data.endDate.toStdString());
    }
    return end;
}

std::chrono::seconds SecondsUntil(const QDateTime& end) {
    // Clamped, so a period that has ended reads 0 and not a negative time.
    return std::chrono::seconds(std::max<qint64>(0, NowUtc().secsTo(end)));
}

}  // namespace

LeaderboardTabType LeaderboardsWindowController::LastActiveTab() {
    return LastTab().Tab;
}

std::vector<LeaderboardEntry> LeaderboardsWindowController::ConvertServerDataToClientFormat(
    const LeaderboardData& data) {
    std::vector<LeaderboardEntry> rows;
    rows.reserve(data.entries.size() + 1);
    for (const LeaderboardServerEntry& entry : data.entries) rows.push_back(EntryOf(data, entry));

    const LeaderboardServerEntry& own = data.currentUserEntry;
    // An own entry that lacks an id, a name, a score or a place gives no row to mark or add.
    if (own.userId.isEmpty() || own.nickname.isEmpty() || own.score < 1 || own.position < 1) {
        Log::Info("[LeaderboardsWindowController] Current user has not participated yet");
        return rows;
    }
    // The player is already listed: marking that row avoids a duplicate, and the listed figures
    // stand.
    if (const auto mine = std::ranges::find(rows, own.userId, &LeaderboardEntry::playerId); mine != rows.end()) {
        mine->isCurrentUser = true;
        return rows;
    }
    Log::Info("[LeaderboardsWindowController] Adding current user to list: ID={}, Position={}, Score={}",
              own.userId.toStdString(), own.position, own.score);
    LeaderboardEntry row = EntryOf(data, own);
    row.isCurrentUser = true;
    rows.push_back(row);
    // Moves the added row to its rank; the stable sort leaves it behind listed rows of the same
    // rank. With listed ranks 1, 2, 3 and an own rank of 2, it comes third.
    std::ranges::stable_sort(rows, {}, &LeaderboardEntry::rank);
    return rows;
}

void LeaderboardsWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[LeaderboardsWindowController] View is missing");
    // Borrowed from the services, not owned. While it is null, the reward check logs a warning and
    // leaves the balance alone.
    if (const AdsRewardServices* services = App().Find<AdsRewardServices>()) crystalBalanceSO = &services->Balance();
    connect(view(), &LeaderboardsWindowView::OnWindowClosed, this, &LeaderboardsWindowController::HandleWindowClosed);
    connect(view(), &LeaderboardsWindowView::OnTabChanged, this, &LeaderboardsWindowController::OnTabChanged);
}

void LeaderboardsWindowController::OnDestroy() {
    // RunCountdown resumes into this object's settings and view, so it must not outlast them.
    for (TabState& tab : tabs_) tab.countdown.Stop();
}

void LeaderboardsWindowController::ResetTabs() {
    for (TabState& tab : tabs_) {
        // Stopped before the state is replaced, so that no countdown keeps writing times for a
        // cleared tab.
        tab.countdown.Stop();
        tab = {};
    }
    isInitialTabSet_ = false;
}

void LeaderboardsWindowController::PrepareOpening() {
    // A second tap on the menu's button finds the window open: its opening goes on as it is.
    if (isOpen_) return;
    ++opening_;
    isOpen_ = true;
    ResetTabs();
    view()->ShowLoadingEverywhere();
    RunOpening(opening_);
}

Task<> LeaderboardsWindowController::RunOpening(int opening) {
    // The list waits until the last prize window has closed. A failed check just returns, so the
    // tab still loads.
    co_await CheckForUnviewedRewards(opening);
    // A window closed meanwhile neither switches its tab nor asks for a list.
    if (!IsOpening(opening) || !view()) co_return;
    // Read after the wait, so a tab chosen while the prizes were showing is the one that opens.
    const LeaderboardTabType tab = LastActiveTab();
    view()->SwitchTab(tab);
    // Set after the switch: until then OnTabChanged just records the tab, so the switch cannot ask
    // for the list a second time.
    isInitialTabSet_ = true;
    RequestTab(tab);
}

Task<> LeaderboardsWindowController::CheckForUnviewedRewards(int opening) {
    LeaderboardsProvider* provider = LeaderboardsProvider::Instance();
    if (!provider) co_return Log::Error("[LeaderboardsWindowController] Failed to get unviewed rewards: no backend");
    const Completion<RequestResult> answered;
    provider->RequestUnviewedRewards([answered](const RequestResult& result) { answered.Set(result); });
    const RequestResult result = co_await answered;
    if (!result.Succeeded()) {
        co_return Log::Error("[LeaderboardsWindowController] Failed to get unviewed rewards: {}",
                             result.Message().toStdString());
    }
    QString error;
    const auto answer = TryFromJson<LeaderboardRewardResponse>(result.Response, &error);
    if (!answer) {
        co_return Log::Error("[LeaderboardsWindowController] Failed to parse unviewed rewards: {}",
                             error.toStdString());
    }
    // Handled before the opening is checked, so the balance is updated even when the window closed
    // meanwhile.
    if (!answer->crystalBalance) {
        Log::Warning("[LeaderboardsWindowController] The unviewed rewards carry no crystal balance");
    } else if (crystalBalanceSO) {
        crystalBalanceSO->SetCurrentBalance(answer->crystalBalance);
    } else {
        Log::Warning(
            "[LeaderboardsWindowController] CrystalBalanceSO reference is missing. Cannot update crystal balance.");
    }
    // Prizes that the player has not seen stay unviewed for the next opening.
    if (answer->rewards.empty() || !IsOpening(opening)) co_return;
    // Sent before the prize windows open and not awaited: a slow or failed mark does not hold back
    // the prizes.
    provider->MarkAllRewardsAsViewed([](const RequestResult& marked) {
        if (marked.Succeeded())
            return Log::Info("[LeaderboardsWindowController] Successfully marked all rewards as viewed");
        Log::Error("[LeaderboardsWindowController] Failed to mark all rewards as viewed: {}",
                   marked.Message().toStdString());
    });
    co_await ProcessUnviewedRewards(answer->rewards);
}

// Shows at most one prize per ranking, the newest, one window after another in the table's order.
// The rewards come by value because they are read across waits.
Task<> LeaderboardsWindowController::ProcessUnviewedRewards(std::vector<LeaderboardRewardResultModel> rewards) {
    const struct {
        const char* type;
        const QString& window;
    } rankings[] = {{"Weekly", settings_.weeklyRewardWindow},
                    {"AllTime", settings_.allTimeRewardWindow},
                    {"ReferralBattle", settings_.referralsBattleRewardWindow}};
    for (const auto& ranking : rankings) {
        std::vector<std::pair<QDateTime, LeaderboardRewardResultModel>> group;
        for (const LeaderboardRewardResultModel& reward : rewards) {
            // A date that does not parse counts as the oldest.
            if (reward.leaderboardType == ranking.type)
                group.emplace_back(ParseUtc(reward.awardedAt).value_or(QDateTime()), reward);
        }
        if (group.empty()) continue;
        std::ranges::stable_sort(group, [](const auto& a, const auto& b) {
            // Newest first, with invalid dates last and equal to each other, as a sort's ordering
            // requires. Awards of 5 March, no date and 12 March put 12 March at the front.
            return a.first.isValid() && (!b.first.isValid() || a.first > b.first);
        });
        LeaderboardRewardWindowController* window = RewardWindowNamed(ranking.window);
        if (window) co_await window->ShowAsync(group.front().second);
    }
}

LeaderboardRewardWindowController* LeaderboardsWindowController::RewardWindowNamed(const QString& name) const {
    if (name.isEmpty() || !Object().Parent()) return nullptr;
    SceneObject* holder = Object().Parent()->Find(name);
    return holder ? holder->Get<LeaderboardRewardWindowController>() : nullptr;
}

void LeaderboardsWindowController::OnTabChanged(LeaderboardTabType tab) {
    LastTab().Tab = tab;
    if (!isInitialTabSet_ || !view()) return;
    TabState& state = StateOf(tab);
    // A loaded tab is drawn from memory, and its countdown starts afresh from the kept end date. A
    // failed one is not loaded, so choosing it again sends a new request.
    if (state.isLoaded && state.rows) {
        view()->PopulateLeaderboard(tab, *state.rows, state.total);
        StartLeaderboardTimer(tab);
        return;
    }
    view()->ShowLoading(tab);
    RequestTab(tab);
}

void LeaderboardsWindowController::RequestTab(LeaderboardTabType tab) {
    LeaderboardsProvider* provider = LeaderboardsProvider::Instance();
    if (!provider) return HandleTabAnswer(tab, {RequestState::Failed, {}, ErrorResponse{{}, "No backend"}});
    const QPointer<LeaderboardsWindowController> self = this;
    // The number is captured now, because opening_ moves on with the next opening; the QPointer
    // covers a controller destroyed meanwhile.
    RequestCallback done = [self, tab, opening = opening_](const RequestResult& result) {
        // An answer for an opening that has closed has nowhere to go.
        if (self && self->IsOpening(opening)) self->HandleTabAnswer(tab, result);
    };
    switch (tab) {
        case LeaderboardTabType::ReferralsBattle: return provider->RequestReferralsBattleLeaderboard(std::move(done));
        case LeaderboardTabType::Weekly: return provider->RequestWeeklyLeaderboard(std::move(done));
        case LeaderboardTabType::AllTime: return provider->RequestAllTimeLeaderboard(std::move(done));
    }
}

void LeaderboardsWindowController::HandleTabAnswer(LeaderboardTabType tab, const RequestResult& result) {
    if (!view()) return;
    if (!result.Succeeded()) {
        Log::Error("[LeaderboardsWindowController] Failed to get {} leaderboard: {}", NameOf(tab),
                   result.Message().toStdString());
        return FailTab(tab);
    }
    QString error;
    const auto data = TryFromJson<LeaderboardData>(result.Response, &error);
    if (!data) {
        Log::Error("[LeaderboardsWindowController] Failed to parse {} leaderboard data: {}", NameOf(tab),
                   error.toStdString());
        return FailTab(tab);
    }
    TabState& state = StateOf(tab);
    // Stored before they are drawn, since the view is filled from the tab's own state and the
    // countdown needs the end date.
    state.rows = ConvertServerDataToClientFormat(*data);
    state.total = data->totalEntries;
    state.endDate = EndDateOf(tab, *data);
    view()->PopulateLeaderboard(tab, *state.rows, state.total);
    state.isLoaded = true;
    StartLeaderboardTimer(tab);
}

void LeaderboardsWindowController::FailTab(LeaderboardTabType tab) {
    view()->ShowEmptyState(tab);
    TabState& state = StateOf(tab);
    // A countdown left from an earlier answer would go on writing times over the empty state.
    state.countdown.Stop();
    state.isLoaded = false;
    state.rows.reset();
    state.total = 0;
}

void LeaderboardsWindowController::StartLeaderboardTimer(LeaderboardTabType tab) {
    TabState& state = StateOf(tab);
    // Keeps one countdown per tab: without the stop, each return to a loaded tab would add
    // another.
    state.countdown.Stop();
    if (!state.endDate || *state.endDate <= NowUtc()) return view()->UpdateTimeLeft(tab, {});
    // The routine waits before its first update, so the time is shown here at once.
    view()->UpdateTimeLeft(tab, SecondsUntil(*state.endDate));
    state.countdown = RunCountdown(tab, *state.endDate);
}

Routine LeaderboardsWindowController::RunCountdown(LeaderboardTabType tab, QDateTime endDate) {
    // The list stays as it is when the period ends: nothing is reloaded.
    for (;;) {
        co_await Wait::RealSeconds(settings_.timerUpdateInterval);
        if (!view()) co_return;
        // Worked out anew from the end date on each tick, so late ticks do not add up to a drift.
        const std::chrono::seconds left = SecondsUntil(endDate);
        view()->UpdateTimeLeft(tab, left);
        // Checked after the update, so the last time shown is zero.
        if (left.count() <= 0) co_return;
    }
}

void LeaderboardsWindowController::HandleWindowClosed() {
    // Lets the next PrepareOpening through. The lists go too, so each opening loads them again.
    isOpen_ = false;
    ResetTabs();
}

}  // namespace zovu::client::reward::windows

#include "moc_LeaderboardsWindowController.cpp"
