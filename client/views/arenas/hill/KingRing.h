#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// The view of a ring: the decal "Fill" grows to the size of the decal "Frame" as the ring's time runs out.
class KingRing : public EntityView {
    void OnCreate() override;
    void OnStart() override;

    void ShowElapsed(float share);
};

}  // namespace zovu::client
