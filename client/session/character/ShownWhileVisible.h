#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// Deactivates its object, a part of a character's view, while the character is invisible.
class ShownWhileVisible : public EntityView {
protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zovu::client
