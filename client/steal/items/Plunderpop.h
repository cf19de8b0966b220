#pragma once

#include "client/steal/items/StealItem.h"
#include "platform/engine/core/Application.h"

namespace zovu::simulation {
struct EventOnPlunderpopSold;
}

namespace zovu::client {

/// The view of a meme. Unlike a lucky block, a meme can be sold.
class Plunderpop : public StealItem {
    Q_OBJECT

signals:
    /// By anyone.
    void OnPlunderpopPurchasedEvent();

private:
    void OnCreate() override;
    void HandleEntityInstantiated() override;
    void HandlePlunderpopPurchased(const simulation::EventOnPlunderpopPurchased& event) override;
    void HandleSold(const simulation::EventOnPlunderpopSold& event);
};

class PlunderpopEvents : public QObject, public engine::Singleton<PlunderpopEvents> {
    Q_OBJECT

signals:
    /// For every meme that gets a view, on the path or on a base.
    void OnMemeSpawned(zovu::client::Plunderpop* meme);
};

}  // namespace zovu::client
