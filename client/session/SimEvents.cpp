/*
 * Connects listeners to the session's event bus and ties each subscription to the life of its
 * owner. Every delivery passes through one handler, which drops unwanted events and logs what a
 * listener throws.
 */
#include "client/session/SimEvents.h"

#include "client/session/SimSession.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/scene/Component.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

/// A child of the owner, with which it dies.
struct SubscriptionHolder : QObject {
    SubscriptionHolder(QObject* owner, EventSubscription subscription)
        : QObject(owner), Subscription(std::move(subscription)) {}

    EventSubscription Subscription;
};

bool IsForAnotherDevice(const EventRecord& record) {
    if (const auto* win = record.As<EventOnGameWin>()) return !ZovuSim::IsLocalPlayer(win->Player);
    if (const auto* loss = record.As<EventOnGameLoose>()) return !ZovuSim::IsLocalPlayer(loss->Player);
    return false;
}

}  // namespace

void detail::AddSimListener(QObject* owner, int eventId, EventDelivery delivery,
                            std::function<void(const void*)> listener) {
    // Null for an owner that is a plain QObject, and the check for a destroyed component is then
    // skipped.
    const auto* component = dynamic_cast<const Component*>(owner);
    auto handler = [owner, component, listener = std::move(listener)](const EventRecord& record, SimGame&) {
        if (!ZovuSim::Game() || (component && component->IsDestroyed()) || IsForAnotherDevice(record)) return;
        // Taken before the call, because the listener may delete its owner and the object could
        // not be asked for its type afterwards.
        const std::type_info& ownerType = typeid(*owner);
        try {
            listener(record.Payload);
        } catch (const std::exception& error) {
            Log::Error("[{}] {}", TypeName(ownerType), error.what());
        }
    };
    // The owner is the QObject parent and deletes the holder, so no pointer is kept.
    new SubscriptionHolder(owner, SimSession::Instance().Events().Add(eventId, delivery, std::move(handler)));
}

}  // namespace zovu::client
