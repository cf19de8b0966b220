#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

#include "client/session/ZovuSim.h"
#include "platform/lockstep/session/SimEventBus.h"

// Listening to the simulation's events. A subscription lasts until its owner is destroyed, and goes on while the owner
// is inactive. A listener is a lambda or a method of the owner, and takes the event or nothing:
//
//     Subscribe<EventOnGameEnded>(this, [this] { ShowResult(); });
//     SubscribeLocal(this, &EventOnCoinsPickUp::characterRef, &Wallet::Book, EventDelivery::Verified);

namespace zovu::client {

using lockstep::EventDelivery;

namespace detail {

void AddSimListener(QObject* owner, int eventId, EventDelivery delivery, std::function<void(const void*)> listener);

template <class Owner, class Listener, class Event>
void CallListener(Owner* owner, const Listener& listener, const Event& event) {
    if constexpr (!std::is_member_function_pointer_v<Listener>) {
        if constexpr (std::is_invocable_v<Listener, const Event&>) {
            listener(event);
        } else {
            listener();
        }
    } else if constexpr (std::is_invocable_v<Listener, Owner*, const Event&>) {
        (owner->*listener)(event);
    } else {
        (owner->*listener)();
    }
}

template <class Event, class Owner, class Filter, class Listener>
void SubscribeIf(Owner* owner, Filter accepts, Listener listener, EventDelivery delivery) {
    AddSimListener(owner, Event::kId, delivery, [=](const void* payload) {
        const auto& event = *static_cast<const Event*>(payload);
        if (accepts(event)) CallListener(owner, listener, event);
    });
}

}  // namespace detail

/// Every event of a kind. A win or a loss is told only on its player's device.
template <class Event, class Owner, class Listener>
void Subscribe(Owner* owner, Listener listener, EventDelivery delivery = EventDelivery::Earliest) {
    detail::SubscribeIf<Event>(owner, [](const Event&) { return true; }, listener, delivery);
}

/// The events whose field, a slot or an entity, is the local player or its character.
template <class Owner, class Event, class Field, class Listener>
void SubscribeLocal(Owner* owner, Field Event::* field, Listener listener,
                    EventDelivery delivery = EventDelivery::Earliest) {
    const auto isLocal = [field](const Event& event) { return ZovuSim::IsLocalPlayer(event.*field); };
    detail::SubscribeIf<Event>(owner, isLocal, listener, delivery);
}

/// The events whose field has this value.
template <class Owner, class Event, class Field, class Listener>
void SubscribeWhere(Owner* owner, Field Event::* field, std::type_identity_t<Field> value, Listener listener,
                    EventDelivery delivery = EventDelivery::Earliest) {
    const auto matches = [field, value](const Event& event) { return event.*field == value; };
    detail::SubscribeIf<Event>(owner, matches, listener, delivery);
}

}  // namespace zovu::client
