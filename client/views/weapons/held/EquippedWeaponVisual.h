#pragma once

#include <vector>

#include "client/session/binding/EntityView.h"
#include "client/views/weapons/WeaponDisplayData.h"

namespace zovu::simulation {
struct EquippedWeapon;
}

namespace zovu::client {

/// Marks a held model with the weapon that it shows.
class WeaponDisplayTemplate : public engine::Component {
public:
    explicit WeaponDisplayTemplate(WeaponSpecRef spec) : spec_(spec) {}

    WeaponSpecRef WeaponSpec() const { return spec_; }

private:
    WeaponSpecRef spec_;
};

/// Puts the equipped weapon into the character's hand. A model is made when it is first needed, and then kept.
class EquippedWeaponVisual : public EntityView {
private:
    void OnCreate() override;
    void OnStart() override;

    void Show(const simulation::EquippedWeapon& equipped);
    WeaponDisplayTemplate* FindOrCreateModel(WeaponSpecRef spec);

    engine::SceneObject* attachPoint_ = nullptr;
    std::vector<WeaponDisplayTemplate*> pool_;
    WeaponDisplayTemplate* current_ = nullptr;
};

}  // namespace zovu::client
