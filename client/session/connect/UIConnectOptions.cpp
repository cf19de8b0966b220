/*
 * Fills the lists of regions and app versions and turns the chosen region into a token for
 * UIConnect. Position 0 in the region list is the best region, and the configured ones follow in
 * order, so ListRegions and ConfirmRegion must keep the same offset of one. The region is stored
 * when ConfirmRegion is called, not when the selection changes.
 */
#include "client/session/connect/UIConnectOptions.h"

#include "client/session/connect/UIDialog.h"
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "client/session/connect/watchdog/ConnectionSettingsUI.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kRegionKey = "Sim.Demo.UIConnect.LastSelectedRegion";
constexpr const char* kAppVersionKey = "Sim.Demo.UIConnect.LastSelectedAppVersion";

QString LastSelectedRegion() {
    return App().Get<Preferences>().GetString(
        kRegionKey, QString::fromStdString(RealtimeServerSettings::Instance().AppSettings.FixedRegion));
}

}  // namespace

void UIConnectOptions::OnCreate() {
    ListRegions();
    ListAppVersions();
    SetShown(false);
}

void UIConnectOptions::OnEnable() {
    SetHasRegionChoice(!RealtimeServerSettings::Instance().NamesServer());
}

void UIConnectOptions::ListRegions() {
    const RealtimeServerSettings& server = RealtimeServerSettings::Instance();
    const std::string last = LastSelectedRegion().toStdString();
    QVariantList options{QVariant::fromValue(Term("Connect.BestRegion"))};
    const auto add = [&](const Term& name, const std::string& token) {
        // The size before the push is the index the entry will get. With regions A and B and B
        // stored, the list already holds "best" and A, so the index becomes 2.
        if (token == last) SetRegionIndex(static_cast<int>(options.size()));
        options.push_back(QVariant::fromValue(name));
    };

    for (const auto& [name, token] : server.Regions) add(name, token);
    // With no regions listed, a configured fixed region is offered alone, at index 1.
    if (const std::string& fixed = server.AppSettings.FixedRegion; server.Regions.empty() && !fixed.empty()) {
        add(Term::Literal(QString::fromStdString(fixed)), fixed);
    }
    SetRegionOptions(options);
}

void UIConnectOptions::ListAppVersions() {
    const RealtimeServerSettings& server = RealtimeServerSettings::Instance();
    const QString configured = QString::fromStdString(server.AppSettings.AppVersion);
    QVariantList options{QVariant::fromValue(Term("Connect.PrivateVersion")),
                         QVariant::fromValue(Term("Connect.RealtimeVersion").With("VERSION", configured))};
    for (const QString& version : server.CustomVersions) options.push_back("'" + version + "'");
    SetAppVersionOptions(options);
    SetAppVersionIndex(App().Get<Preferences>().GetInt(kAppVersionKey));
}

void UIConnectOptions::OnAppVersionHelpButtonClicked() const {
    UIDialog::Show(Term("Connect.AppVersion"), Term("Connect.AppVersionHelp"));
}

std::string UIConnectOptions::ConfirmRegion() const {
    const RealtimeServerSettings& server = RealtimeServerSettings::Instance();
    std::string region = server.AppSettings.FixedRegion;
    // That lone fixed region fails this test, as 1 > 0, so the configured token is returned and
    // nothing is stored. With two regions, index 2 passes and gives Regions[1].
    if (RegionIndex() <= std::ssize(server.Regions)) {
        region = RegionIndex() == 0 ? "" : server.Regions[RegionIndex() - 1].Token;
        // The best region is returned as an empty token but stored as "best". Unless a region has
        // that very token, ListRegions then finds no match and leaves the index alone.
        App().Get<Preferences>().SetString(kRegionKey, region.empty() ? "best" : QString::fromStdString(region));
    }
    Log::Info("[UIConnectOptions] Using region '{}'", LastSelectedRegion());
    return region;
}

void UIConnectOptions::OpenConnectionSettings() {
    Close();
    Object().Parent()->Require<ConnectionSettingsUI>().SetShown(true);
}

}  // namespace zovu::client

#include "moc_UIConnectOptions.cpp"
