#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/lockstep/frame/systems/EventQueue.h"

namespace zovu::lockstep {

class SimGame;

enum class EventDelivery {
    Earliest,  ///< once, as soon as it is raised; an unsynced event may turn out never to have happened
    Verified,  ///< once, when its tick is verified. Whatever books money or progress listens this way
};

/// Listens while it lives. It may outlive its bus.
using EventSubscription = std::shared_ptr<void>;

/// Hands the simulation's events to the view side. Listeners may come and go while it does; a new one hears the next
/// event.
class SimEventBus {
public:
    using Handler = std::function<void(const EventRecord&, SimGame&)>;

    /// The listener takes `(const Event&)`, or `(const Event&, SimGame&)` to reach the game that raised it.
    template <class Event, class Listener>
    [[nodiscard]] EventSubscription Subscribe(Listener listener, EventDelivery delivery = EventDelivery::Earliest) {
        return Add(Event::kId, delivery,
                   [listener = std::move(listener)](const EventRecord& record, SimGame& game) mutable {
                       if constexpr (std::is_invocable_v<Listener&, const Event&>) {
                           listener(*record.As<Event>());
                       } else {
                           listener(*record.As<Event>(), game);
                       }
                   });
    }

    /// The same for a listener that is handed the record.
    [[nodiscard]] EventSubscription Add(int id, EventDelivery delivery, Handler handler);

    void Dispatch(const EventRecord& record, SimGame& game);

private:
    struct Listener {
        EventDelivery Delivery;
        Handler Handle;
    };

    std::vector<std::vector<std::weak_ptr<Listener>>> listenersById_;
};

}  // namespace zovu::lockstep
