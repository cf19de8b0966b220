#pragma once

#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Three marks for the local player's charge.
class AttackChargeView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(int, LitMarks)

private:
    void OnCreate() override;
};

}  // namespace zovu::client
