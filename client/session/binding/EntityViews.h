#pragma once

#include <QPointer>
#include <map>
#include <memory>

#include "client/session/binding/EntityViewBinding.h"
#include "platform/lockstep/frame/EntityOrigin.h"

namespace zovu::client {

class MapViews;

/// Gives each authored entity that has a look or a view an object below its own, for as long as the entity exists.
class EntityViews : public engine::Component {
public:
    EntityViews(std::shared_ptr<lockstep::SimRunner> runner, MapViews& views);
    ~EntityViews() override;

    EntityViewBinding* Find(lockstep::EntityHandle entity) const;

private:
    struct Entry {
        lockstep::EntityOrigin Origin;
        QPointer<EntityViewBinding> Binding;  // null for an entity that shows nothing
    };

    void OnCreate() override;

    void BindAll();
    void Bind(const lockstep::SimFrame& frame, lockstep::EntityHandle entity, const lockstep::EntityOrigin& origin);
    void CorrectAll(const lockstep::SimFrame& frame);
    void ReleaseDead();

    std::shared_ptr<lockstep::SimRunner> runner_;
    MapViews& views_;
    std::map<lockstep::EntityHandle, Entry> entries_;
    int shownTick_ = -1;
};

}  // namespace zovu::client
