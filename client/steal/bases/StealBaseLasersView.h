#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// Shows a laser while it is on.
class StealBaseLasersView : public EntityView {
private:
    void OnCreate() override;
    void Show(bool isOn);
};

}  // namespace zovu::client
