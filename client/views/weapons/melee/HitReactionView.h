#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// The sight and sound of a blow that lands on its entity, and of the tumble after it.
class HitReactionView : public EntityView {
private:
    void OnCreate() override;

    int stunLevel_ = 0;
};

}  // namespace zovu::client
