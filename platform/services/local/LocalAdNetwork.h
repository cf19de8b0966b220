#pragma once

#include <set>

#include "platform/engine/async/Task.h"
#include "platform/services/AdNetwork.h"

namespace zovu::services {

/// Always has an ad, and pays the same for each.
class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(double revenue) : ad_{revenue, "Sandbox", "local", "sample-ad"} {}

    void SetUserId(const QString&) override {}
    void Initialize() override;
    void Load(AdFormat format, const QString& unitId) override;
    bool IsReady(AdFormat format, const QString&) const override { return ready_.contains(format); }
    void Show(AdFormat format, const QString& unitId) override;
    void CreateBanner(AdFormat format, const QString& unitId, const std::map<QString, QString>& parameters) override;
    QSizeF BannerSize(AdFormat format, const QString& unitId) const override;

private:
    engine::Task<> ShowOverlay(AdFormat format);
    void ShowBanner(AdFormat format);

    AdInfo ad_;
    std::set<AdFormat> ready_;
    std::set<AdFormat> emptyBanners_;
    bool showing_ = false;
};

}  // namespace zovu::services
