/*
 * Lets a user change the connection settings while the program runs and try them against the
 * relay. Each edit goes to the shared configuration first, and ShowConfig then copies that back to
 * the view's properties, so the two agree. The region is the exception: it lives only in the panel
 * and is used by the test. The values are saved as preferences when the panel is destroyed.
 */
#include "client/session/connect/watchdog/ConnectionSettingsUI.h"

#include "client/session/connect/link/RelayProbe.h"
#include "client/session/connect/watchdog/RealtimeConnectionConfig.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

/// The first stands for the best region.
constexpr const char* kRegionTokens[] = {"", "us", "usw", "asia", "jp", "au", "eu", "sa", "in", "kr"};

RealtimeConnectionConfig& Config() {
    return RealtimeConnectionConfig::Instance();
}

}  // namespace

void ConnectionSettingsUI::OnCreate() {
    QVariantList regions;
    // Keeps the order of kRegionTokens, since the chosen index is used to look up the token again:
    // "us" becomes the term "Region.us".
    for (const QString token : kRegionTokens) {
        regions.push_back(QVariant::fromValue(Term(token.isEmpty() ? "Network.AutoRegion" : "Region." + token)));
    }
    SetRegionOptions(regions);
    if (!Config().ProxyServers.empty()) SetProxy(QString::fromStdString(Config().ProxyServers.front()));
    ShowConfig();
}

// Saves the properties, which ShowConfig has kept equal to the configuration. Switches are stored
// as 0 or 1.
void ConnectionSettingsUI::OnDestroy() {
    auto& preferences = App().Get<Preferences>();
    preferences.SetInt("RealtimeConnection.Fallback", UsesFallback());
    preferences.SetInt("RealtimeConnection.Proxy", UsesProxy());
    preferences.SetInt("RealtimeConnection.WebSocket", UsesWebSocket());
    preferences.SetInt("RealtimeConnection.Debug", UsesDebugLogging());
    preferences.SetFloat("RealtimeConnection.Timeout", Timeout());
    preferences.Save();
}

void ConnectionSettingsUI::OnFallbackToggled(bool on) {
    Toggle(Config().EnableFallback, on, "Network.Fallback");
}

void ConnectionSettingsUI::OnProxyToggled(bool on) {
    Toggle(Config().EnableProxySupport, on, "Network.ProxySupport");
}

void ConnectionSettingsUI::OnWebSocketToggled(bool on) {
    Toggle(Config().EnableWebSocketFallback, on, "Network.WebSocket");
}

void ConnectionSettingsUI::OnDebugLoggingToggled(bool on) {
    Toggle(Config().EnableDebugLogging, on, "Network.DebugLogging");
}

// Takes any number; one that is 0 or less is turned down by IsValid when a test is started.
void ConnectionSettingsUI::OnTimeoutChanged(float seconds) {
    Config().ConnectionTimeout = seconds;
    ShowConfig();
}

// The index has to lie within kRegionTokens. Index 3 is shown as "ASIA", while 0 has a term of its
// own.
void ConnectionSettingsUI::OnRegionChanged(int index) {
    SetRegionIndex(index);
    const Term region = index == 0 ? Term("Network.Auto") : Term::Literal(QString(kRegionTokens[index]).toUpper());
    ShowStatus(Term("Network.RegionSet").With("REGION", region));
}

// Replaces the first proxy and keeps the rest: {a, b} with c entered becomes {c, b}. Clearing the
// field leaves the configured proxy in place.
void ConnectionSettingsUI::OnProxyChanged(const QString& proxy) {
    SetProxy(proxy);
    if (proxy.isEmpty()) return;
    std::vector<std::string>& proxies = Config().ProxyServers;
    if (proxies.empty()) proxies.emplace_back();
    proxies.front() = proxy.toStdString();
    ShowStatus(Term("Network.ProxySet").With("PROXY", proxy));
}

void ConnectionSettingsUI::OnResetClicked() {
    // Fields that aren't named return to their defaults; the proxies are carried over.
    Config() = {.ProxyServers = Config().ProxyServers};
    ShowConfig();
    ShowStatus(Term("Network.WasReset"));
}

Task<> ConnectionSettingsUI::TestConnection() {
    if (!Config().IsValid()) co_return ShowStatus(Term("Network.TestFailed"));
    // A copy, so the region and protocol chosen for the test don't reach the settings that real
    // connections use.
    relay::AppSettings settings = RealtimeServerSettings::Instance().AppSettings;
    settings.FixedRegion = kRegionTokens[RegionIndex()];
    settings.EnableProtocolFallback = UsesWebSocket();

    SetIsTesting(true);
    ShowStatus(Term("Network.Testing"));
    // The panel stays usable during the wait, and IsTesting tells the view that a test is under
    // way.
    const RelayProbe probe = co_await ProbeRelay(this, settings, Timeout());
    SetIsTesting(false);

    const Term outcome(probe.Succeeded() ? "Network.TestPassed" : "Network.TestFailed");
    const Term detail = probe.Succeeded() ? Term("Network.Milliseconds").With("N", probe.Milliseconds)
                                          : Term::Literal(EnumName(probe.Failure));
    ShowStatus(Term("Network.TestResult").With("OUTCOME", outcome).With("DETAIL", detail));
}

// The flag must be a field of the shared configuration. It is set before the status is shown, so
// switching debug logging off is displayed but no longer logged, while switching it on is logged.
void ConnectionSettingsUI::Toggle(bool& flag, bool on, const char* nameKey) {
    flag = on;
    ShowConfig();
    ShowStatus(Term(on ? "Network.Enabled" : "Network.Disabled").With("NAME", Term(nameKey)));
}

// Copies one way, from configuration to view, so it has to follow each change of the
// configuration.
void ConnectionSettingsUI::ShowConfig() {
    SetUsesFallback(Config().EnableFallback);
    SetUsesProxy(Config().EnableProxySupport);
    SetUsesWebSocket(Config().EnableWebSocketFallback);
    SetUsesDebugLogging(Config().EnableDebugLogging);
    SetTimeout(Config().ConnectionTimeout);
}

void ConnectionSettingsUI::ShowStatus(const Term& status) {
    SetStatus(status);
    if (Config().EnableDebugLogging) Log::Info("[ConnectionSettings] {}", status.Text());
}

}  // namespace zovu::client

#include "moc_ConnectionSettingsUI.cpp"
