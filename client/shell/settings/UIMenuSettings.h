#pragma once

#include "client/shell/settings/SettingsPanel.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// The menu's settings window. It opens the `UILanguageList` below its object.
class UIMenuSettings : public SettingsPanel {
    Q_OBJECT
    ZOVU_PROPERTY(bool, ShowFPS)
    ZOVU_PROPERTY(QString, LanguageName)
    ZOVU_PROPERTY(QString, LanguageFlag)
    ZOVU_PROPERTY(bool, IsSignedIn)
    /// The cloud refused the progress for want of room: it stays on this device.
    ZOVU_PROPERTY(bool, IsCloudFull)
    ZOVU_PROPERTY(bool, IsAuthenticating)
    /// The crystals section beside it, or null.
    Q_PROPERTY(QObject* Rewards READ Rewards CONSTANT)

public:
    struct Settings {
        QString SupportUrl;
        ZOVU_RECORD(Settings, SupportUrl)
    };

    explicit UIMenuSettings(Settings settings) : settings_(std::move(settings)) {}

    Q_INVOKABLE void Close() { SetShown(false); }
    Q_INVOKABLE void ChooseLanguage();
    Q_INVOKABLE void SignIn();
    Q_INVOKABLE void OpenSupport() const;

    QObject* Rewards() const;

private:
    void OnCreate() override;
    void Load() override;
    void Save() override;

    void ShowLanguage();
    void OnAuthenticationComplete();
    void OnMenuAuthenticated();

    Settings settings_;
};

}  // namespace zovu::client
