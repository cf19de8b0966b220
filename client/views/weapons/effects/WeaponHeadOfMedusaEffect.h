#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// The gaze of a character who uses the head of Medusa, and the stone look of one who has met it.
class WeaponHeadOfMedusaEffect : public EntityView {
private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zovu::client
