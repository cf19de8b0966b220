/*
 * Declares a window whose properties mirror the connection configuration for the view, and whose
 * invokable handlers carry the user's edits back into it. The handlers change the configuration
 * and refresh the properties from it, instead of setting the switches directly.
 */
#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// A panel for hunting connection trouble: it edits the `RealtimeConnectionConfig`, and tries a connection.
class ConnectionSettingsUI : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, UsesFallback)
    ZOVU_PROPERTY(bool, UsesProxy)
    ZOVU_PROPERTY(bool, UsesWebSocket)
    ZOVU_PROPERTY(bool, UsesDebugLogging)
    ZOVU_PROPERTY(float, Timeout)
    ZOVU_PROPERTY(QVariantList, RegionOptions)
    ZOVU_PROPERTY(int, RegionIndex)
    ZOVU_PROPERTY(QString, Proxy)
    ZOVU_PROPERTY(bool, IsTesting)
    ZOVU_PROPERTY(engine::Term, Status)

public:
    ConnectionSettingsUI() : View(engine::UiLayer::Window) {}

    Q_INVOKABLE void OnFallbackToggled(bool on);
    Q_INVOKABLE void OnProxyToggled(bool on);
    Q_INVOKABLE void OnWebSocketToggled(bool on);
    Q_INVOKABLE void OnDebugLoggingToggled(bool on);
    Q_INVOKABLE void OnTimeoutChanged(float seconds);
    Q_INVOKABLE void OnRegionChanged(int index);
    Q_INVOKABLE void OnProxyChanged(const QString& proxy);
    // Returns at once; the result arrives later through Status.
    Q_INVOKABLE void OnTestClicked() { TestConnection(); }
    Q_INVOKABLE void OnResetClicked();
    // Only hides the panel. The preferences are written in OnDestroy.
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Task<> TestConnection();
    // Needs a reference into the configuration, because ShowConfig reads the new value from there.
    void Toggle(bool& flag, bool on, const char* nameKey);
    void ShowConfig();
    void ShowStatus(const engine::Term& status);
};

}  // namespace zovu::client
