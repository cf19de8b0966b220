/*
 * Starts an online session from the menu, or resumes the last one. Connecting checks the name and
 * the app id, builds the settings, makes a client through CreateClient and passes control to
 * UIConnecting, which also runs the fallback if the first attempt is refused. Reconnecting prefers
 * the client that UIMain still holds and otherwise builds one from the stored
 * ReconnectInformation. The name lives in the device's Preferences.
 */
#include "client/session/connect/UIConnect.h"

#include "client/session/connect/UIConnectOptions.h"
#include "client/session/connect/UIConnecting.h"
#include "client/session/connect/UIDialog.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/UIReconnecting.h"
#include "client/session/connect/link/RealtimeNetwork.h"
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "client/session/connect/link/ReconnectInformation.h"
#include "client/session/connect/link/RoomProtocol.h"
#include "client/session/connect/watchdog/RealtimeTimeoutHandler.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/menu/LevelManager.h"
#include "client/skins/AvatarSkinApplier.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kTellAgainSeconds = 2;

// These belong to the device, so they bypass `PrefsManager` and the cloud.
constexpr const char* kUsernameKey = "Sim.Demo.UIConnect.LastUsername";
constexpr const char* kFirstLoginKey = "IsFirstPlayerLogin";

Preferences& Stored() {
    return App().Get<Preferences>();
}

/// A fresh profile's name is drawn once and kept at once, so that it stays the same from run to run.
QString LastUsername() {
    if (!Stored().HasKey(kUsernameKey)) {
        Stored().SetString(kUsernameKey, QString("Player#%1").arg(Random::Range(100, 10'000)));
        Stored().Save();
    }
    return Stored().GetString(kUsernameKey);
}

/// A run may end without warning, so the flag is cleared for the next one as soon as it has been read for this one.
struct FirstLogin {
    // The member's initialiser runs before this body, so IsThisRun holds the old value, and 1 if
    // the key was missing, before 0 is written.
    FirstLogin() {
        Stored().SetInt(kFirstLoginKey, 0);
        Stored().Save();
    }

    bool IsThisRun = Stored().GetInt(kFirstLoginKey, 1) == 1;
};

}  // namespace

bool UIConnect::IsPlayerFirstLogin() {
    return App().Get<FirstLogin>().IsThisRun;
}

void UIConnect::OnCreate() {
    // Reads and clears the flag now, so that this run counts as the first even if nobody asks
    // IsPlayerFirstLogin.
    App().Get<FirstLogin>();
    SetUsername(LastUsername());
    connect(&Object().Scene().Require<LevelManager>(), &LevelManager::OnOnlineRequested, this,
            &UIConnect::OnConnectClicked);

    const GooglePlaySaveManager* cloud = &GooglePlaySaveManager::Instance();
    connect(cloud, &GooglePlaySaveManager::CloudFullChanged, this, [this](bool full) {
        // A report that the cloud has room again clears the flag, so the next time it fills up the
        // player is told anew. For example, told = true stays true on full = true, but becomes
        // false on full = false.
        hasToldCloudFull_ &= full;
        TellCloudFull();
    });
    TellCloudFull();
}

void UIConnect::TellCloudFull() {
    if (hasToldCloudFull_ || !GooglePlaySaveManager::Instance().IsCloudFull()) return;
    // Said once, over whatever shows; the settings' account section keeps saying it.
    hasToldCloudFull_ = UIDialog::Show(Term("Settings.CloudFullTitle"), Term("Settings.CloudFullText"));
    // Another message, or a menu that is still loading, holds the dialog: the player hears of it a little later.
    if (!hasToldCloudFull_) tellAgain_ = After(this, kTellAgainSeconds, [this] { TellCloudFull(); });
}

void UIConnect::OnShowScreen() {
    SetIsReconnectShown(ReconnectInformation::Instance().IsValid());
    // OnReconnectClicked disables the button after a failure, so each showing has to enable it
    // again.
    SetIsReconnectEnabled(true);
}

void UIConnect::RememberUsername() const {
    if (Username().trimmed().isEmpty()) return;
    Stored().SetString(kUsernameKey, Username());
    Stored().Save();
}

void UIConnect::OpenOptions() const {
    Sibling<UIConnectOptions>().SetShown(true);
}

void UIConnect::OnConnectClicked(bool isAuto) {
    if (Username().trimmed().isEmpty()) {
        UIDialog::Show(Term("Connect.Error"), Term("Connect.NoUsername"));
        return;
    }
    RememberUsername();
    const std::string nickname = Username().toStdString();
    Log::Info("[UIConnect] Using user name '{}'", nickname);

    const RealtimeServerSettings& server = RealtimeServerSettings::Instance();
    // A copy, so that the region and version set below stay out of the shared settings.
    relay::AppSettings settings = server.AppSettings;
    // An app id is needed only when no server is named in the settings.
    if (!server.NamesServer() && QString::fromStdString(settings.AppId).trimmed().isEmpty()) {
        UIDialog::Show(Term("Connect.Error"), Term("Connect.NoAppId"));
        return;
    }
    // ConfirmRegion also stores the choice, so it is called only where a region matters.
    settings.FixedRegion = server.NamesServer() ? "" : Sibling<UIConnectOptions>().ConfirmRegion();
    settings.AppVersion = server.FullAppVersion();
    Log::Info("[UIConnect] Using app version '{}'", settings.AppVersion);

    // The connecting screen is shown whether or not the attempt is accepted, and before FallBack
    // starts, because the fallback reports its outcome there.
    const bool isAccepted = CreateClient(isAuto)->ConnectUsingSettings(settings, nickname);
    auto& connecting = Sibling<UIConnecting>();
    connecting.ShowScreen();
    if (isAccepted) return;
    Log::Error("[UIConnect] Standard connection failed, trying fallback strategies...");
    connecting.FallBack(settings, nickname);
}

std::shared_ptr<relay::RealtimeClient> UIConnect::CreateClient(bool isAuto) const {
    auto client = RealtimeNetwork::Instance().CreateClient();
    // The properties are set before the client is returned, so they are in place before either
    // caller connects.
    client->SetPlayerProperties(
        {{kSavedCharacterProperty, AvatarSkinApplier::GetJsonData().toStdString()}, {kIsAutoProperty, isAuto}});
    // UIMain must hold the new client, since UIConnecting's fallback and TryReconnect fetch it
    // from there.
    Sibling<UIMain>().SetClient(client);
    return client;
}

void UIConnect::OnReconnectClicked() {
    if (TryReconnect()) return Sibling<UIReconnecting>().ShowScreen();
    Log::Error("[UIConnect] Cannot reconnect");
    // Once an attempt has failed, the record is dropped, so that the next showing of this screen
    // does not offer the same way back.
    ReconnectInformation::Reset();
    SetIsReconnectEnabled(false);
}

bool UIConnect::TryReconnect() const {
    const RealtimeServerSettings& server = RealtimeServerSettings::Instance();
    const auto last = UIMain::Client();
    // A client that the watchdog has taken over may be anywhere by now, and only the record still knows the way.
    const RealtimeTimeoutHandler* watchdog = RealtimeTimeoutHandler::Instance();
    // Without a client, or with one the watchdog has taken over, control falls through to the
    // stored record.
    if (last && !(watchdog && watchdog->HasTakenOver())) {
        Log::Info("[UIConnect] Reconnecting {}", server.CanRejoin() ? "and rejoining" : "to master server");
        return server.CanRejoin() ? last->ReconnectAndRejoin() : last->ReconnectToMaster();
    }

    const ReconnectInformation record = ReconnectInformation::Instance();
    if (!record.IsValid()) return false;
    relay::AppSettings settings = server.AppSettings;
    settings.FixedRegion = record.Region;
    settings.AppVersion = record.AppVersion;

    const auto client = CreateClient(false);
    // The user id and the token from the record replace the new client's own before it connects,
    // so that it comes back as the same user.
    client->SetUserId(record.UserId);
    client->SetRejoinToken(ReconnectInformation::RejoinToken());
    // Uses the stored name rather than the text in the field, which may be empty or not yet
    // remembered.
    if (!client->ConnectUsingSettings(settings, LastUsername().toStdString())) return false;
    Log::Info("[UIConnect] Reconnecting to nameserver using reconnect info {}", record.ToString());
    return true;
}

}  // namespace zovu::client

#include "moc_UIConnect.cpp"
