#include "client/reward/windows/limits/AdClickWindows.h"

#include <cmath>

#include "client/ads/AdRevenueTracker.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// Whether the window is up and not on its way out, so that a new event only changes its numbers.
bool IsShowing(const BaseWindowView* view) {
    return view && view->IsShown() && !view->IsClosing();
}

}  // namespace

Term PercentTerm(float ratio) {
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
        connect(tracker, &AdRevenueTracker::OnClickWarning, this,
                [this](float current, float threshold, float block) { ShowAsync(current, threshold, block); });
    }
}

Task<> AdClickWarningWindowController::ShowAsync(float currentRatio, float thresholdRatio, float blockThresholdRatio) {
    if (!view()) co_return;
    view()->SetRatios(currentRatio, thresholdRatio, blockThresholdRatio);
    if (IsShowing(view())) co_return;
    co_await Open();
}

void AdClickBlockWindowController::OnStart() {
    if (!view()) return Log::Error("[AdClickBlockWindowController] View is missing");
    if (AdRevenueTracker* tracker = AdRevenueTracker::Instance()) {
        connect(tracker, &AdRevenueTracker::OnClickBlocked, this,
                [this](std::optional<QDateTime> until, float current, float block) {
                    view()->Initialize(until, current, block);
                    ShowAsync();
                });
    }
}

Task<> AdClickBlockWindowController::ShowAsync() {
    if (!view() || IsShowing(view())) co_return;
    co_await Open();
}

}  // namespace zovu::client::reward::windows

#include "moc_AdClickWindows.cpp"
