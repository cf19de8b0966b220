#pragma once

#include <QString>

#include "simulation/schema/steal/StealEnums.h"

namespace zovu::client {

/// The words for an action on an item that the simulation has turned down.
struct StealRefusal {
    explicit StealRefusal(simulation::PurchaseMemeError error);
    explicit StealRefusal(simulation::PlunderpopError error);
    explicit StealRefusal(simulation::SellMemeError error);

    /// Logs it and shows its toast.
    void Announce() const;
    /// For analytics: "purchase_error_SlotsFull".
    QString EventName() const { return Action + "_error_" + ErrorName; }

    QString Action;
    QString Activity;
    QString ErrorName;
    QString ToastKey;
};

}  // namespace zovu::client
