#pragma once

#include <cstdint>

#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// A pedestal's label: what the weapon is, what it takes, and whether the local player has that.
class CollectibleWeaponView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    ZOVU_PROPERTY(QString, CostText)
    ZOVU_PROPERTY(int, RebirthRequired)
    /// Empty unless the weapon is held in limited number.
    ZOVU_PROPERTY(QString, QuantityText)
    ZOVU_PROPERTY(bool, IsEnoughBalance)
    ZOVU_PROPERTY(bool, IsEnoughRebirth)
    ZOVU_PROPERTY(bool, IsBelowLimit, true)
    /// All three; the pedestal's ring shows it.
    ZOVU_PROPERTY(bool, IsEligible)

public:
    using Settings = OptimizeConfig;

    struct Data {
        engine::Term Title;
        std::int64_t Cost = 0;
        std::uint8_t RebirthRequired = 0;
    };

    explicit CollectibleWeaponView(const OptimizeConfig& config);

    /// From now on it follows the player's cash and rebirths.
    void Initialize(const Data& data);
    void ShowQuantity(int owned, int maximum);

private:
    void HandleBalanceChanged(std::int64_t balance);
    void HandleRebirthChanged(std::uint8_t count);
    void CheckPurchaseEligibility();

    std::int64_t cost_ = 0;
};

}  // namespace zovu::client
