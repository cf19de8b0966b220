#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// Shows its child in the character's right hand, upright, while the character drops in from the air.
class Balloon : public EntityView {
private:
    void OnLateUpdate() override;
};

}  // namespace zovu::client
