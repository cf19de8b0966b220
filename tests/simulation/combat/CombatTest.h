#pragma once

#include <gmock/gmock.h>

#include "platform/lockstep/frame/EntityTransform.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {

/// Ann, with the bat in her hand, faces Bob on an open floor. Both are rich enough for any pedestal.
class CombatTest : public testing::Test {
protected:
    static constexpr PlayerSlot kAnn{0};
    static constexpr PlayerSlot kBob{1};

    CombatTest();

    /// Gives Ann a weapon of the real content, and selects it.
    void Equip(std::string_view weapon);
    void Select(uint8_t slot);
    /// Ann holds the attack button this long, and lets go for a tick.
    void Attack(int heldTicks = 1);
    void Place(EntityHandle character, const FixedVector3& position);
    FixedVector3 PositionOf(EntityHandle entity) { return frame_.Get<EntityTransform>(entity).Position; }
    /// Steps until the entity no longer has the component, and returns the ticks that took.
    template <class T>
    std::optional<int> WaitOut(EntityHandle entity) {
        return match_.StepUntil([&] { return !frame_.Has<T>(entity); });
    }

    TestMatch match_;
    SimFrame& frame_ = match_.Frame();
    const EntityHandle ann_ = match_.Join(kAnn);
    const EntityHandle bob_ = match_.Join(kBob);
};

}  // namespace zovu::simulation
