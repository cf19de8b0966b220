#pragma once

#include <QSet>

#include "client/reward/windows/BaseWindowController.h"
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
    static const QSet<QString>& BlockingErrorCodes();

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

/// The feature's help, which scrolls.
class HelpWindowView : public BaseWindowView {
    Q_OBJECT
};

class HelpWindowController : public WindowController<HelpWindowView> {
    Q_OBJECT
};

}  // namespace zovu::client::reward::windows
