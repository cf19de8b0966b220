#pragma once

#include <QColor>

#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::simulation {
struct Plunderpop;
}

namespace zovu::client {

class StealItem;

/// The base of the labels over items: name, rarity and catalogue price. A line without a text is hidden.
class StealItemLabel : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(zovu::engine::Term, Title)
    ZOVU_PROPERTY(zovu::engine::Term, Rarity)
    ZOVU_PROPERTY(QColor, RarityColor, Qt::transparent)
    ZOVU_PROPERTY(QString, Price)
    ZOVU_PROPERTY(bool, IsEligible)
    ZOVU_PROPERTY(bool, IsForSale)

public:
    StealItemLabel();

    virtual void SetData(const simulation::Plunderpop& entry);
    /// From now on the price shows whether the local player can pay it.
    void SetStealItem(const StealItem& item);
};

}  // namespace zovu::client
