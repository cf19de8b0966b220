#pragma once

#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"
#include "platform/lockstep/math/Fixed64.h"

namespace zovu::client {

/// How much of the local player's reload is still to go.
class AttackReloadView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(float, Fill)
};

class AttackReloadViewController : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    void UpdateView(lockstep::Fixed64 full, lockstep::Fixed64 current);
};

}  // namespace zovu::client
