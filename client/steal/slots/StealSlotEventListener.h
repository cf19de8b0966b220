#pragma once

#include "client/steal/slots/StealSlotEventDispatcher.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Hears the events of all slots, and hands each to the slot that it names. A scene with bases needs one.
class StealSlotEventListener : public engine::Component, public engine::SceneSingleton<StealSlotEventListener> {
public:
    StealSlotEventDispatcher Dispatcher;

private:
    void OnCreate() override;
    void UpdateMultipliers(lockstep::EntityHandle base, lockstep::EntityHandle owner) const;
};

}  // namespace zovu::client
