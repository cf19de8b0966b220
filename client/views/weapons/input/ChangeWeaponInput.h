#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// The keys 1 to 6 pick the weapon of that slot.
class ChangeWeaponInput : public engine::Component {
public:
    static constexpr uint8_t kNothing = 255;

    void SetWeaponSelected(uint8_t slot);
    /// The slot that was last picked since the previous call.
    uint8_t GetWeaponIndexInput() { return std::exchange(lastWeaponSelected_, kNothing); }

private:
    void OnUpdate() override;

    uint8_t lastWeaponSelected_ = kNothing;
};

}  // namespace zovu::client
