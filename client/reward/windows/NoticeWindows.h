#pragma once

#include <QQuickItem>
#include <QSet>

#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/LinkHandler.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

/// Tells the player that the backend has blocked the account, the device or this kind of access.
class BlockingErrorWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(QString, MessageTerm)

public:
    /// The server's message is not shown.
    void SetError(const QString& errorCode, const QString& errorMessage);

    QString userBlockedTitle = "Blocking.UserBlocked";
    QString deviceBlockedTitle = "Blocking.DeviceBlocked";
    QString recentActivityTitle = "Blocking.RecentActivity";
    QString loginFromAnotherDeviceTitle = "Blocking.LoginFromAnotherDevice";
    QString accessDeniedTitle = "Blocking.AccessDenied";
    QString loginDeniedTitle = "Blocking.LoginDenied";
    QString sessionDeniedTitle = "Blocking.SessionDenied";
    QString unknownErrorTitle = "Blocking.Unknown";
};

/// Opens the blocking window for each blocking code of the backend, once a run per code.
class BlockingErrorWindowController : public WindowController<BlockingErrorWindowView> {
    Q_OBJECT

public:
    void HandleBlockingError(const QString& errorCode, const QString& errorMessage);
    engine::Task<> ShowError(QString errorCode, QString errorMessage);

    /// The codes shown in this run belong to the application, so each run starts with none.
    static void ResetShownErrors();
    static bool WasErrorShown(const QString& errorCode);

private:
    void OnCreate() override;
};

/// Asks the player to update the game.
class UpdateRequiredWindowView : public BaseWindowView {
    Q_OBJECT

public:
    /// Raises the event, then closes.
    Q_INVOKABLE void ClickUpdate();

signals:
    void OnUpdateButtonClicked();
};

/// Opens the update window for every "update_required" and every update recommendation at sign-in.
class UpdateRequiredWindowController : public WindowController<UpdateRequiredWindowView> {
    Q_OBJECT

public:
    struct Settings {
        QString storeUrl;
        ZOVU_RECORD(Settings, storeUrl)
    };

    UpdateRequiredWindowController() = default;
    explicit UpdateRequiredWindowController(const Settings& settings) : storeUrl(settings.storeUrl) {}

    /// True when the player chose to update.
    engine::Task<bool> ShowUpdateRequired(QString message);

    /// The store's web address; the page is /store/apps/details?id=<package id>.
    QString storeUrl = "https://play.google.com";

private:
    void OnCreate() override;
    bool ClosedResult() const override { return false; }
    void OpenStorePage();
};

/// The feature's help, which scrolls. Its texts link to the chat channel and to other reward windows.
class HelpWindowView : public BaseWindowView {
    Q_OBJECT

public:
    /// A touch on one of the help's texts, at a point in the text's units.
    Q_INVOKABLE void ClickText(QQuickItem* text, QPointF point) { links.OnPointerClick(text, point); }

    LinkHandler links;
};

/// Opens what the help's links name: "chat" is the chat channel of the sign-in window, and any other name is that
/// of a reward window, which opens over the help when the game has it.
class HelpWindowController : public WindowController<HelpWindowView> {
    Q_OBJECT

public:
    void OpenLink(const QString& link);

private:
    void OnCreate() override;
};

}  // namespace zovu::client::reward::windows
