#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// Paints the reach of the local player's area weapon on the ground, with the projectors below it.
class WeaponAreaOfEffectView : public EntityView {
private:
    void OnCreate() override;

    void ShowRadius(float radius);
};

}  // namespace zovu::client
