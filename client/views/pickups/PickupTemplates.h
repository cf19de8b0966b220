#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

// The views of the simulation's pickups. They outlive their entity to play the pick-up, and then destroy themselves.

class CoinTemplate : public EntityView {
private:
    void OnCreate() override;
};

class StaminaTemplate : public EntityView {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
