/*
 * Turns the ad tracker's click events into a warning window or a block window. Each controller
 * connects in `OnStart`, hands the numbers to its view, and opens the window through `ShowAsync`,
 * which first closes the other limit windows. What the player has been told is kept in the
 * preferences, so the same news does not open a window again after a restart.
 */
#include "client/reward/windows/limits/AdClickWindows.h"

#include <cmath>

#include "client/ads/AdRevenueTracker.h"
#include "client/reward/windows/limits/AdLimitedWindowController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// Whether the window is up and not on its way out, so that a new event only changes its numbers.
bool IsShowing(const BaseWindowView* view) {
    return view && view->IsShown() && !view->IsClosing();
}

/// The server counts clicks by the day in UTC.
QString TodayUtc() {
    // The date is taken in UTC, so the device's time zone does not move the day, and as ISO text,
    // so two days can be compared as plain strings.
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Time::DeviceUtc().time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(since.count(), Qt::UTC).date().toString(Qt::ISODate);
}

}  // namespace

void CloseOtherLimitWindows(const BaseWindowView& opening) {
    const std::array<BaseWindowView*, 3> windows{FindComponent<AdClickWarningWindowView>(Inactive::Include),
                                                 FindComponent<AdClickBlockWindowView>(Inactive::Include),
                                                 FindComponent<AdLimitedWindowView>(Inactive::Include)};
    for (BaseWindowView* window : windows) {
        // A window that is already closing is left to finish and is not closed a second time.
        if (window && window != &opening && IsShowing(window)) window->CloseWindow(false);
    }
}

Term PercentTerm(float ratio) {
    // Halves round away from zero: 0.125 becomes 12.5 and then 13.
    return Term("Limits.Percent").With("VALUE", std::lround(static_cast<double>(ratio) * 100));
}

void AdClickWarningWindowView::SetRatios(float currentRatio, float thresholdRatio, float blockThresholdRatio) {
    SetDescription(Term(descriptionTerm)
                       .With("CLICK_RATIO", PercentTerm(currentRatio))
                       .With("CLICK_THRESHOLD", PercentTerm(thresholdRatio))
                       .With("CLICK_BLOCK_THRESHOLD", PercentTerm(blockThresholdRatio)));
}

void AdClickBlockWindowView::Initialize(std::optional<QDateTime> /*blockUntil*/, float currentRatio,
                                        float blockThresholdRatio) {
    SetDescription(Term(descriptionTerm)
                       .With("CLICK_RATIO", PercentTerm(currentRatio))
                       .With("CLICK_THRESHOLD", PercentTerm(blockThresholdRatio)));
}

void AdClickWarningWindowController::OnStart() {
    if (!view()) return Log::Error("[AdClickWarningWindowController] View is missing");
    if (AdRevenueTracker* tracker = AdRevenueTracker::Instance()) {
        connect(tracker, &AdRevenueTracker::OnClickWarning, this, [this](float current, float threshold, float block) {
            const QString today = TodayUtc();
            // A window on screen takes new numbers on any day; otherwise only the day's first
            // warning passes. Of three warnings in one day, the first opens the window, a second
            // changes its numbers if it is still up, and a third after it has closed does nothing.
            if (IsShowing(view()) || PrefsManager::GetString(kToldDayKey) != today) {
                PrefsManager::SetString(kToldDayKey, today);
                PrefsManager::Save();
                ShowAsync(current, threshold, block);
            }
        });
    }
}

Task<> AdClickWarningWindowController::ShowAsync(float currentRatio, float thresholdRatio, float blockThresholdRatio) {
    if (!view()) co_return;
    // The numbers are set before the check below, so that a window already on screen gets them
    // too.
    view()->SetRatios(currentRatio, thresholdRatio, blockThresholdRatio);
    if (IsShowing(view())) co_return;
    CloseOtherLimitWindows(*view());
    co_await Open();
}

void AdClickBlockWindowController::OnStart() {
    if (!view()) return Log::Error("[AdClickBlockWindowController] View is missing");
    if (AdRevenueTracker* tracker = AdRevenueTracker::Instance()) {
        connect(tracker, &AdRevenueTracker::OnClickBlocked, this,
                [this](std::optional<QDateTime> until, float current, float block) {
                    // This comes before the check of the stored end, so a repeated report still
                    // refreshes a window on screen although it opens nothing.
                    view()->Initialize(until, current, block);
                    // Without an end from the server, the block lasts until the next midnight in UTC.
                    const QDateTime midnight(QDate::fromString(TodayUtc(), Qt::ISODate).addDays(1), QTime(0, 0),
                                             Qt::UTC);
                    // As UTC text to the second, the same moment gives the same key whatever zone
                    // it came in. Reports without an end share one key until midnight in UTC, so
                    // they open the window once that day.
                    const QString end = until.value_or(midnight).toUTC().toString(Qt::ISODate);
                    if (PrefsManager::GetString(kToldUntilKey) == end) return;
                    PrefsManager::SetString(kToldUntilKey, end);
                    PrefsManager::Save();
                    ShowAsync();
                });
    }
}

Task<> AdClickBlockWindowController::ShowAsync() {
    // The view already has its numbers from the event, so nothing is left to do while it shows.
    if (!view() || IsShowing(view())) co_return;
    CloseOtherLimitWindows(*view());
    co_await Open();
}

}  // namespace zovu::client::reward::windows

#include "moc_AdClickWindows.cpp"
