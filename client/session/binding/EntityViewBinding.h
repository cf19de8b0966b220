#pragma once

#include <memory>

#include "client/session/ZovuSim.h"
#include "client/session/binding/PoseSmoother.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::lockstep {
class SimRunner;
}

namespace zovu::client {

/// Ties an object to the entity that it shows, and moves it along. Every entity's view has one on its root, bound
/// before any component of the view is created; content names it only to change its settings.
class EntityViewBinding : public engine::Component {
    Q_OBJECT

public:
    struct Settings {
        /// A view lives while its entity is in the verified frame, so it hears all of the entity's events. With this
        /// it appears as soon as the entity is predicted, which may turn out to be a mistake.
        bool BindOnPrediction = false;
        /// The object stays when its entity goes, and must destroy itself.
        bool OutlivesEntity = false;
        /// Off for a view that places itself after its first pose.
        bool FollowsEntity = true;
        ZOVU_RECORD(Settings, BindOnPrediction, OutlivesEntity, FollowsEntity)
    };

    explicit EntityViewBinding(const Settings& settings) : settings_(settings) {}

    /// Of the view that the component is part of. Throws if it is in none.
    static EntityViewBinding& Of(const engine::Component& component);
    /// The view of an entity, or null.
    static EntityViewBinding* Find(lockstep::EntityHandle entity);

    const Settings& GetSettings() const { return settings_; }
    lockstep::EntityHandle Entity() const { return entity_; }
    bool IsLocalPlayer() const;

    /// These stay readable for as long as the view lives, even after the session has ended.
    const lockstep::SimGame& Game() const;
    const lockstep::SimFrame& Predicted() const { return Game().Predicted(); }
    const lockstep::SimFrame& Verified() const { return Game().Verified(); }
    /// How far the view is between `Game().PreviousPredicted()` and `Predicted()`.
    float InterpolationFactor() const;

    /// The entity's newest value of a component, or null. Like any pointer into a frame, it must not be kept.
    template <class T>
    const T* Read() const {
        return (Predicted().Exists(entity_) ? Predicted() : Verified()).template Find<T>(entity_);
    }

signals:
    /// After the events of the entity's last tick. Not raised when the whole scene goes.
    void OnEntityDestroyed();

private:
    friend class EntityViews;

    void Bind(std::shared_ptr<lockstep::SimRunner> runner, lockstep::EntityHandle entity);
    void Correct(const lockstep::SimFrame& resimulated);
    void Follow();
    void Release();

    Settings settings_;
    std::shared_ptr<lockstep::SimRunner> runner_;
    lockstep::EntityHandle entity_;
    PoseSmoother smoother_;
    Pose shown_;
};

}  // namespace zovu::client
