#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

class StealBaseBlockButtonView;

/// The view of a floor's lock button, which shows the state of its base's lock.
class StealBaseBlockButtonController : public EntityView {
public:
    void SetTriggerState(bool isEnabled);

private:
    void OnCreate() override;
    void Initialize(lockstep::EntityHandle base);
    void FollowLock(lockstep::EntityHandle base);

    StealBaseBlockButtonView* view_ = nullptr;
};

}  // namespace zovu::client
