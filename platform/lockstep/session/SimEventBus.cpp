/*
 * Keeps listeners in lists by event id and calls those that are due for a record. The bus holds
 * only weak references, so dropping the subscription ends a listener; its entry goes at the next
 * dispatch of that id.
 */
#include "platform/lockstep/session/SimEventBus.h"

namespace zovu::lockstep {

EventSubscription SimEventBus::Add(int id, EventDelivery delivery, Handler handler) {
    if (id >= std::ssize(listenersById_)) listenersById_.resize(id + 1);
    auto listener = std::make_shared<Listener>(Listener{delivery, std::move(handler)});
    listenersById_[id].push_back(listener);
    return listener;
}

void SimEventBus::Dispatch(const EventRecord& record, SimGame& game) {
    if (record.Id >= std::ssize(listenersById_)) return;
    std::erase_if(listenersById_[record.Id], [](const auto& listener) { return listener.expired(); });

    // By index, since a listener that subscribes another may move the lists.
    const size_t count = listenersById_[record.Id].size();
    for (size_t i = 0; i < count; ++i) {
        // Keeps the listener alive while its handler runs, even if that drops its own
        // subscription.
        const std::shared_ptr<Listener> listener = listenersById_[record.Id][i].lock();
        if (!listener) continue;
        // A record that was already predicted goes at most to verified listeners, so that the
        // others hear it once.
        const bool isDue = listener->Delivery == EventDelivery::Verified ? record.IsVerified : !record.WasPredicted;
        if (isDue) listener->Handle(record, game);
    }
}

}  // namespace zovu::lockstep
