#pragma once

#include <QSizeF>
#include <map>

#include "platform/engine/core/Application.h"

namespace zovu::services {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec };

struct AdInfo {
    /// US dollars; negative when it is not known.
    double Revenue = 0;
    QString NetworkName;
    QString NetworkPlacement;
    QString CreativeId;
};

/// The ad mediation service. Its signals never come from within the call that caused them.
class AdNetwork : public QObject, public engine::Singleton<AdNetwork> {
    Q_OBJECT

public:
    virtual void SetUserId(const QString& id) = 0;
    virtual void Initialize() = 0;

    virtual void Load(AdFormat format, const QString& unitId) = 0;
    virtual bool IsReady(AdFormat format, const QString& unitId) const = 0;

    /// Shows a loaded full-screen ad, which ends with Hidden or DisplayFailed.
    virtual void Show(AdFormat format, const QString& unitId) = 0;

    /// Makes room for a banner or a medium rectangle at the bottom centre; it appears once it is loaded.
    virtual void CreateBanner(AdFormat format, const QString& unitId, const std::map<QString, QString>& parameters) = 0;
    virtual QSizeF BannerSize(AdFormat format, const QString& unitId) const = 0;

signals:
    void Initialized();
    void Loaded(AdFormat format);
    void LoadFailed(AdFormat format);
    void DisplayFailed(AdFormat format);
    void Hidden(AdFormat format);
    void Clicked(AdFormat format);
    void RevenuePaid(AdFormat format, const AdInfo& ad);
    /// May come before the ad is hidden.
    void RewardReceived();
};

}  // namespace zovu::services
