#pragma once

#include "platform/engine/ui/View.h"
#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::client {

/// A base for displays that read the local character in the predicted frame on every rendered frame, instead of
/// listening to events.
class PolledWeaponHud : public engine::View {
    Q_OBJECT

protected:
    void OnStart() override;
    virtual void Draw(const lockstep::SimFrame& frame, lockstep::EntityHandle character) = 0;

private:
    void OnUpdate() override;

    lockstep::EntityHandle character_;
};

}  // namespace zovu::client
