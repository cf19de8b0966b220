#pragma once

#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// Tells QML, frame by frame, what asking for a rewarded ad would lead to.
class RewardedAdStatus : public QObject {
    Q_OBJECT
    /// The reward comes without an ad, as it does once no-ads is bought.
    ZOVU_PROPERTY(bool, IsWaived)
    ZOVU_PROPERTY(bool, IsReady)

public:
    RewardedAdStatus();

    /// As `RewardedAdStatus` of `Zovu.Ads`.
    static void Register();

private:
    void Refresh();
};

}  // namespace zovu::client
