#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// Grows its object from nothing to full size while somebody collects the entity.
class CollactibleTimerBehaviour : public EntityView {
private:
    void OnUpdate() override;
};

}  // namespace zovu::client
