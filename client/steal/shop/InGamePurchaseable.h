#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/text/Term.h"
#include "platform/lockstep/frame/EntityHandle.h"

namespace zovu::client {

/// The goods of the offer on the same object.
class InGamePurchaseable : public engine::Component {
    Q_OBJECT

public:
    /// Hands the goods to the local player, whose character this is. A refusal changes nothing.
    bool TryPurchase(lockstep::EntityHandle buyer);

    /// How much of them there is, if that is worth telling.
    virtual engine::Term Amount() const { return {}; }

signals:
    void OnPurchased();

private:
    virtual bool Grant(lockstep::EntityHandle buyer) = 0;
};

}  // namespace zovu::client
