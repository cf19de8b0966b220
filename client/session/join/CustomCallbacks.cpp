/*
 * Passes trouble in a match on: a resync goes to the log, a checksum error becomes an analytics
 * event, and the errors collected by the watch are drained and reported on update.
 */
#include "client/session/join/CustomCallbacks.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/lockstep/session/SimGame.h"

namespace zovu::client {

using namespace engine;

void CustomCallbacks::OnGameResync(const lockstep::SimGame& game) {
    Log::Info("[CustomCallbacks] Detected Resync. Verified tick: {}", game.Verified().Number());
}

void CustomCallbacks::OnChecksumError(const std::string& message, int frameCount) {
    AnalyticsManager::ReportEvent(
        "sim_error", {{"error_message", QString::fromStdString(message)}, {"frames_count", std::int64_t{frameCount}}});
}

void CustomCallbacks::OnUpdate() {
    // Each error taken gives its own report, so three errors collected between two updates make
    // three reports.
    for (const std::string& error : errors_.Take()) {
        AnalyticsManager::ReportError("Error", "Error: " + QString::fromStdString(error));
    }
}

}  // namespace zovu::client
