#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The connect screen's window for the region and the app version. The version's choice is only shown: whom a player
/// meets is for the build to say.
class UIConnectOptions : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, HasRegionChoice)
    ZOVU_PROPERTY(QVariantList, RegionOptions)
    ZOVU_PROPERTY(int, RegionIndex)
    ZOVU_PROPERTY(QVariantList, AppVersionOptions)
    ZOVU_PROPERTY(int, AppVersionIndex)

public:
    UIConnectOptions() : View(engine::UiLayer::Window) {}

    /// Remembers the chosen region and gives its token, which is empty for the best one.
    std::string ConfirmRegion() const;

    Q_INVOKABLE void OnAppVersionHelpButtonClicked() const;
    Q_INVOKABLE void OpenConnectionSettings();
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void ListRegions();
    void ListAppVersions();
};

}  // namespace zovu::client
