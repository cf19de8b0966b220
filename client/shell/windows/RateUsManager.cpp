/*
 * Takes the player through the store's review in two awaited steps, the request and then the
 * launch, and reports the progress to analytics. An error at either step ends the flow with an
 * event of its own.
 */
#include "client/shell/windows/RateUsManager.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/services/Review.h"

namespace zovu::client {

using namespace engine;

namespace {

// Returns true if there was an error, which tells the caller to stop.
bool ReportedError(const services::ReviewResult& result, const char* event) {
    if (result.Error.isEmpty()) return false;
    Log::Info("[Rate us] {}", result.Error);
    AnalyticsManager::ReportEvent(event, {{"error_message", result.Error}});
    return true;
}

}  // namespace

void RateUsManager::ShowRateUs() {
    RunReviewFlow();
    // Says that the flow was started, not how it ended.
    Log::Info("[Rate us] True");
}

Task<> RateUsManager::RunReviewFlow() {
    services::Review& review = services::Review::Instance();
    Log::Info("[Rate us] 1");
    AnalyticsManager::ReportEvent("rate_us_start");
    if (ReportedError(co_await review.RequestFlow(), "rate_us_error_1")) co_return;

    Log::Info("[Rate us] 2");
    const services::ReviewResult result = co_await review.LaunchFlow();
    if (ReportedError(result, "rate_us_error_2")) co_return;

    // A flow can end without an error and still not count as successful, so the plain completion
    // event below is sent in both cases.
    if (result.IsSuccessful) AnalyticsManager::ReportEvent("rate_us_complete_is_successful");
    Log::Info("[Rate us] Complete");
    AnalyticsManager::ReportEvent("rate_us_complete");
}

}  // namespace zovu::client
