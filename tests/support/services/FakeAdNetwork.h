#pragma once

#include <set>

#include "platform/services/AdNetwork.h"
#include "tests/support/services/Fake.h"

namespace zovu::services {

/// Loads every ad in a frame. An ad stays on screen until the test ends it.
class FakeAdNetwork : public Fake<AdNetwork, FakeAdNetwork> {
public:
    void SetUserId(const QString& id) override { UserId = id; }
    void Initialize() override;
    void Load(AdFormat format, const QString& unitId) override;
    bool IsReady(AdFormat format, const QString&) const override { return Ready.contains(format); }
    void Show(AdFormat format, const QString& unitId) override;
    void CreateBanner(AdFormat format, const QString&, const std::map<QString, QString>&) override {
        Banners.push_back(format);
    }
    QSizeF BannerSize(AdFormat, const QString&) const override { return {320, 50}; }

    /// The player watches the ad on screen to its end: it pays, rewards if it is such an ad, and closes.
    void Finish();
    /// The player closes it early.
    void Skip();
    void FailToDisplay();

    bool HasAds = true;
    bool BecomesReady = true;
    AdInfo Ad{0.01, "network", "placement", "creative"};

    QString UserId;
    std::set<AdFormat> Ready;
    std::optional<AdFormat> Showing;
    std::vector<AdFormat> Loads;
    std::vector<AdFormat> Banners;

private:
    AdFormat TakeShowing() { return std::exchange(Showing, std::nullopt).value(); }
};

}  // namespace zovu::services
