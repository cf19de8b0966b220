/*
 * Runs the menu's settings window, filling its properties from the stored settings, the sign-in
 * state and the current language. A sign-in begins in SignIn and ends through signals:
 * OnAuthenticationComplete clears the busy flag and reads the outcome, while OnMenuAuthenticated
 * loads from the cloud. The frame rate switch acts on the overlay at once, but is stored only by
 * Save.
 */
#include "client/shell/settings/UIMenuSettings.h"

#include "client/reward/windows/menu/AdsRewardSettingsView.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/settings/StatsController.h"
#include "client/shell/settings/UILanguageList.h"
#include "platform/engine/text/Localization.h"
#include "platform/services/SystemShell.h"

namespace zovu::client {

using namespace engine;

void UIMenuSettings::ChooseLanguage() {
    Object().Require<UILanguageList>().SetShown(true);
}

void UIMenuSettings::SignIn() {
    // A second press during a sign-in does nothing. OnAuthenticationComplete makes the button work
    // again.
    if (IsAuthenticating()) return;
    // Set before the call, so that an answer which arrives during it can still clear the flag.
    SetIsAuthenticating(true);
    GooglePlaySaveManager::Instance().AuthenticateFromMenu();
}

void UIMenuSettings::OpenSupport() const {
    services::SystemShell::Instance().OpenUrl(settings_.SupportUrl);
}

QObject* UIMenuSettings::Rewards() const {
    return Object().Get<reward::windows::AdsRewardSettingsView>();
}

void UIMenuSettings::OnCreate() {
    // These stay connected while the window is closed, since a sign-in may end after that.
    const GooglePlaySaveManager* cloud = &GooglePlaySaveManager::Instance();
    connect(cloud, &GooglePlaySaveManager::OnAuthenticationComplete, this, &UIMenuSettings::OnAuthenticationComplete);
    connect(cloud, &GooglePlaySaveManager::OnMenuAuthenticated, this, &UIMenuSettings::OnMenuAuthenticated);
    connect(cloud, &GooglePlaySaveManager::CloudFullChanged, this, &UIMenuSettings::SetIsCloudFull);
    // The signal tells of later changes, so the present state is read here.
    SetIsCloudFull(cloud->IsCloudFull());

    connect(&Localization::Instance(), &Localization::LanguageChanged, this, &UIMenuSettings::ShowLanguage);
    connect(this, &UIMenuSettings::ShowFPSChanged, [this] {
        if (StatsController* stats = StatsController::Instance()) stats->SetFPSVisibility(ShowFPS());
    });
}

void UIMenuSettings::Load() {
    SettingsPanel::Load();
    SetShowFPS(SettingsSystem::GetStatsSettings().ShowFPS);
    SetIsSignedIn(GooglePlaySaveManager::Instance().IsAuthenticated());
    SetIsCloudFull(GooglePlaySaveManager::Instance().IsCloudFull());
    ShowLanguage();
}

void UIMenuSettings::Save() {
    // Starts from the stored record because this window edits only ShowFPS. A fresh record would
    // put the other switches back to their defaults.
    StatsSettings stats = SettingsSystem::GetStatsSettings();
    stats.ShowFPS = ShowFPS();
    SettingsSystem::SaveStatsSettings(stats);
    // Storing the stats starts no cloud save, so they are written first and are already in place
    // if the panel's own Save starts one.
    SettingsPanel::Save();
}

void UIMenuSettings::ShowLanguage() {
    const Language& language = Localization::Instance().Current();
    SetLanguageName(language.Name);
    SetLanguageFlag(language.Flag);
}

void UIMenuSettings::OnAuthenticationComplete() {
    SetIsAuthenticating(false);
    // The signal marks the end of the attempt, so whether the player is signed in has to be asked.
    SetIsSignedIn(GooglePlaySaveManager::Instance().IsAuthenticated());
}

void UIMenuSettings::OnMenuAuthenticated() {
    AnalyticsManager::ReportEvent("gpg_menu_authenticated");
    GooglePlaySaveManager::Instance().LoadFromCloud();
}

}  // namespace zovu::client

#include "moc_UIMenuSettings.cpp"
