/*
 * Watches one client for silence and timeouts, and tries to bring the connection back. Both
 * OnUpdate and OnDisconnected lead to HandleConnectionTimeout, which lets a single Reconnect task
 * run at a time. That task ends with a connection or, after its last attempt, with a dialog that
 * leads back to the connect screen. SetClient starts everything afresh.
 */
#include "client/session/connect/watchdog/RealtimeTimeoutHandler.h"

#include "client/session/connect/UIConnect.h"
#include "client/session/connect/UIDialog.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/link/RealtimeConnectionHelper.h"
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "platform/engine/async/Wait.h"

namespace zovu::client {

using namespace engine;
using relay::DisconnectCause;

namespace {

constexpr int kMaxReconnectAttempts = 5;
// The first attempt waits 2 seconds before connecting; each later one waits 4 and then 2, so five
// attempts spend 26 seconds on waiting alone.
constexpr float kReconnectDelaySeconds = 2;

}  // namespace

void RealtimeTimeoutHandler::SetClient(std::shared_ptr<relay::RealtimeClient> client) {
    // The running task uses client_ after each wait, so it is stopped before the client is
    // exchanged.
    reconnection_.Stop();
    hasTakenOver_ = false;
    if (client_) client_->RemoveCallbackTarget(*this);
    client_ = std::move(client);
    if (!client_) return;

    client_->AddCallbackTarget(*this);
    client_->SetSentCountAllowance(RealtimeConnectionHelper::kSentCountAllowance);
    // The interval may have been set before there was a client, as the manager does on creation,
    // so each new client is given it here.
    client_->SetPingInterval(pingInterval_);
    Note(fmt::format("Client set, ping interval: {}ms", pingInterval_.count()));
}

void RealtimeTimeoutHandler::UpdatePingInterval(float milliseconds) {
    // Fractions are cut off: 2000.7 becomes 2000 milliseconds.
    pingInterval_ = std::chrono::milliseconds(static_cast<int>(milliseconds));
    if (client_) client_->SetPingInterval(pingInterval_);
}

void RealtimeTimeoutHandler::OnUpdate() {
    // Silence means nothing while disconnected, and during a reconnection the task is already at
    // work.
    if (!client_ || !client_->IsConnected() || reconnection_.IsRunning()) return;
    // Silence of exactly the limit still passes.
    if (client_->SilentFor() <= std::chrono::duration<float>(connectionTimeout_)) return;
    Note("Connection health check failed - no ping response");
    HandleConnectionTimeout();
}

void RealtimeTimeoutHandler::OnRegionListReceived(const std::vector<relay::Region>& regions) {
    std::string summary = "Received region list:";
    for (const relay::Region& region : regions) summary += ' ' + region.Code;
    Note(summary);
}

void RealtimeTimeoutHandler::OnDisconnected(DisconnectCause cause) {
    Note(fmt::format("Disconnected: {}", NameOf(cause)));
    // Only timeouts are answered with a reconnection. A disconnect the client asked for is
    // intended, and other causes are just noted.
    if (cause == DisconnectCause::ClientTimeout || cause == DisconnectCause::ServerTimeout) {
        Note("Timeout disconnect detected");
        HandleConnectionTimeout();
    } else if (cause == DisconnectCause::ClientRequest) {
        Note("Disconnected by client logic - no reconnection needed");
    } else {
        Note(fmt::format("Other disconnect cause: {}", NameOf(cause)));
    }
}

void RealtimeTimeoutHandler::HandleConnectionTimeout() {
    // The same loss can be reported by the health check and by the disconnect callback; the second
    // report is dropped while the task runs.
    if (!client_ || reconnection_.IsRunning()) return;
    hasTakenOver_ = true;
    reconnection_ = Reconnect();
}

Task<> RealtimeTimeoutHandler::Reconnect() {
    const std::string& known = client_->LocalPlayer().Nickname;
    // A copy, because the name is needed after waits and disconnects, when the client's own may
    // have changed.
    const std::string nickname = known.empty() ? "Player" : known;

    for (int attempt = 1; attempt <= kMaxReconnectAttempts; ++attempt) {
        if (attempt > 1) co_await Wait::RealSeconds(2 * kReconnectDelaySeconds);
        Note(fmt::format("Connection timeout detected. Attempting reconnection ({}/{})", attempt,
                         kMaxReconnectAttempts));
        if (client_->IsConnected()) client_->Disconnect();
        co_await Wait::RealSeconds(kReconnectDelaySeconds);

        // Read anew for each attempt, so a change made in between is taken up.
        const relay::AppSettings settings = RealtimeServerSettings::Instance().AppSettings;
        if (co_await RealtimeConnectionHelper::ConnectWithFallback(this, client_, settings, nickname)) {
            co_return Note("Reconnection successful!");
        }
        Note(fmt::format("Reconnection attempt {} failed", attempt));
    }
    GiveUp();
}

void RealtimeTimeoutHandler::GiveUp() const {
    Note("Maximum reconnection attempts reached. Connection failed permanently.");
    // The dialog's callback captures nothing, so it can run even after this handler is gone.
    UIDialog::Show(Term("Connect.Lost"), Term("Connect.LostText"), [] {
        UIMain::Disconnect();
        // The connect screen may be inactive at this point, and a search among active objects
        // would miss it.
        FindComponent<UIConnect>(Inactive::Include)->ShowScreen();
    });
}

void RealtimeTimeoutHandler::Note(const std::string& message) const {
    if (enableDebugLogging_) Log::Info("[RealtimeTimeoutHandler] {}", message);
}

}  // namespace zovu::client
