#pragma once

#include "client/session/interaction/Interactable.h"

namespace zovu::client {

class StealBase;

/// Switches another player's lasers off for gems, which are taken once that has worked. A base has exactly one, since
/// each would take them.
class BaseLasersInteractable : public Interactable {
public:
    engine::Term Title() const override;
    engine::Term Description() const override;
    bool IsInteractable() const override;
    float InteractionDuration() const override { return 2; }
    void Interact() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    const StealBase* base_ = nullptr;
};

}  // namespace zovu::client
