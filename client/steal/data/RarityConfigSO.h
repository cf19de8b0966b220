#pragma once

#include <QColor>
#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/text/Term.h"
#include "simulation/schema/steal/StealEnums.h"

namespace zovu::client {

struct RarityMapping {
    simulation::PlunderpopRarity Rarity = simulation::PlunderpopRarity::Common;
    engine::Term LocalizedString;
    QColor Color;
    /// An effect that surrounds the items of this rarity, in its colour; empty for none.
    QString Aura;
    ZOVU_RECORD(RarityMapping, Rarity, LocalizedString, Color, Aura)
};

struct RarityConfigSO : SingletonDataAsset<RarityConfigSO> {
    /// The first mapping of the rarity, or null.
    const RarityMapping* GetRarityData(simulation::PlunderpopRarity rarity) const;

    std::vector<RarityMapping> Mappings;
    ZOVU_RECORD(RarityConfigSO, Mappings)
};

}  // namespace zovu::client
