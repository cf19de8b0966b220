#pragma once

#include "client/session/SimEvents.h"
#include "client/session/binding/EntityViewBinding.h"

namespace zovu::client {

/// The events whose field names the entity of the view that the owner is part of:
/// `SubscribeOwn(this, &EventToggleRagdoll::Entity, &Puppet::OnRagdoll)`.
template <class Owner, class Event, class Listener>
void SubscribeOwn(Owner* owner, lockstep::EntityHandle Event::* field, Listener listener,
                  EventDelivery delivery = EventDelivery::Earliest) {
    SubscribeWhere(owner, field, EntityViewBinding::Of(*owner).Entity(), listener, delivery);
}

/// A base for components anywhere in an entity's view. Subscribe in OnCreate: the events of the entity's first tick
/// come before OnStart. A player who joins late has missed earlier ones, so read the first state from a frame.
class EntityView : public engine::Component {
public:
    EntityViewBinding& Binding() const { return binding_ ? *binding_ : *(binding_ = &EntityViewBinding::Of(*this)); }
    lockstep::EntityHandle Entity() const { return Binding().Entity(); }
    const lockstep::SimFrame& Predicted() const { return Binding().Predicted(); }
    const lockstep::SimFrame& Verified() const { return Binding().Verified(); }

    template <class T>
    const T* Read() const {
        return Binding().Read<T>();
    }

private:
    mutable EntityViewBinding* binding_ = nullptr;
};

}  // namespace zovu::client
