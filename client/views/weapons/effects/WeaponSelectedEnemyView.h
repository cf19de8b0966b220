#pragma once

#include <QPointer>

#include "client/session/binding/EntityView.h"
#include "client/views/weapons/effects/CharacterTint.h"

namespace zovu::client {

/// Reddens the rival whom the local player's weapon has picked by itself.
class WeaponSelectedEnemyView : public EntityView {
private:
    void OnCreate() override;
    void OnDestroy() override { Mark({}); }

    void Mark(lockstep::EntityHandle target);

    QPointer<CharacterTint> target_;
};

}  // namespace zovu::client
