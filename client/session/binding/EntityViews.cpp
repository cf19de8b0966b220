/*
 * Keeps one entry per entity handle in step with the game's frames. On the session's BindViews,
 * BindAll makes the views that are lacking and moves the others along; on ReleaseViews,
 * ReleaseDead lets go of those whose entity is gone. In between, the game passes simulated ticks
 * to CorrectAll, which compares the views with the one tick that they last showed.
 */
#include "client/session/binding/EntityViews.h"

#include "client/session/SimSession.h"
#include "client/session/binding/MapViews.h"
#include "platform/lockstep/session/SimRunner.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

EntityViews::EntityViews(std::shared_ptr<SimRunner> runner, MapViews& views)
    : runner_(std::move(runner)), views_(views) {
    runner_->Game().OnTickSimulated = [this](const SimFrame& frame) { CorrectAll(frame); };
}

EntityViews::~EntityViews() {
    // The runner is shared, so the game can outlive this component, and the callback holds `this`.
    runner_->Game().OnTickSimulated = nullptr;
}

EntityViewBinding* EntityViews::Find(EntityHandle entity) const {
    const auto entry = entries_.find(entity);
    if (entry == entries_.end()) return nullptr;
    EntityViewBinding* binding = entry->second.Binding;
    return binding && !binding->IsDestroyed() ? binding : nullptr;
}

void EntityViews::OnCreate() {
    connect(&SimSession::Instance(), &SimSession::BindViews, this, &EntityViews::BindAll);
    connect(&SimSession::Instance(), &SimSession::ReleaseViews, this, &EntityViews::ReleaseDead);
}

void EntityViews::BindAll() {
    const SimFrame& verified = runner_->Game().Verified();
    const SimFrame& predicted = runner_->Game().Predicted();
    // Verified entities come first, since they get a view whatever their settings say. The second
    // loop adds those that exist only as a prediction.
    for (auto [entity, origin] : verified.Each<EntityOrigin>()) Bind(verified, entity, origin);
    for (auto [entity, origin] : predicted.Each<EntityOrigin>()) {
        if (!verified.Exists(entity)) Bind(predicted, entity, origin);
    }

    for (const auto& [entity, entry] : entries_) {
        if (entry.Binding) entry.Binding->Follow();
    }
    shownTick_ = predicted.Number();
}

void EntityViews::Bind(const SimFrame& frame, EntityHandle entity, const EntityOrigin& origin) {
    if (const auto known = entries_.find(entity); known != entries_.end()) {
        // The usual case: the entity was handled in an earlier pass.
        if (known->second.Origin == origin) return;
        // A misprediction gave this handle to an entity of another kind.
        if (EntityViewBinding* stale = known->second.Binding) stale->Release();
        entries_.erase(known);
    }

    const bool isVerified = &frame == &runner_->Game().Verified();
    // No entry is stored for an entity that is held back here, so each later pass tries again and
    // binds it once it is verified.
    if (!isVerified && !views_.BindsOnPrediction(origin)) return;

    EntityViewBinding* binding = views_.BuildEntityView(origin, Object());
    // Stored even if the binding is null, so that an entity that shows nothing is not looked up
    // anew in each pass.
    entries_[entity] = {origin, binding};
    if (!binding) return;
    // The object is still inactive here. It must be bound before it is activated, because
    // components may ask for their entity as soon as they are created.
    binding->Bind(runner_, entity);
    binding->Object().SetActive(true);
}

void EntityViews::CorrectAll(const SimFrame& frame) {
    // The smoother knows only the pose of the tick last shown. If that was 120 and ticks 118 to
    // 121 are simulated, only 120 is compared; with 121, ordinary movement would pass for an
    // error.
    if (frame.Number() != shownTick_) return;
    for (const auto& [entity, entry] : entries_) {
        if (entry.Binding) entry.Binding->Correct(frame);
    }
}

void EntityViews::ReleaseDead() {
    const SimGame& game = runner_->Game();
    std::erase_if(entries_, [&game](const auto& item) {
        const auto& [entity, entry] = item;
        // One of the frames is enough: a predicted spawn is not verified yet, and a predicted
        // death may still be taken back.
        if (game.Verified().Has<EntityOrigin>(entity) || game.Predicted().Has<EntityOrigin>(entity)) return false;
        if (entry.Binding) entry.Binding->Release();
        return true;
    });
}

}  // namespace zovu::client
