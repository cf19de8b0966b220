/*
 * Switches static colliders while leaving the map untouched: the frame keeps a bit for each
 * switched collider, and the current state is the map's flag inverted where that bit is set.
 */
#include "platform/lockstep/physics/StaticCollider.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/PhysicsState.h"

namespace zovu::lockstep {
namespace {

const StaticCollider* FindCollider(const SimFrame& frame, int index) {
    const std::vector<StaticCollider>& colliders = frame.Map().Colliders;
    return index >= 0 && index < std::ssize(colliders) ? &colliders[index] : nullptr;
}

}  // namespace

StaticSwitches::StaticSwitches(const SimFrame& frame) {
    // Without the singleton the words stay empty, which leaves each collider as the map has it.
    if (const auto* state = frame.FindSingleton<PhysicsState>()) words_ = frame.Resolve(state->SwitchedColliders);
}

bool SetStaticColliderEnabled(SimFrame& frame, int index, bool enabled) {
    if (!FindCollider(frame, index)) return false;
    // The code below toggles, so a repeated request must stop here or it would undo the first.
    if (IsStaticColliderEnabled(frame, index) == enabled) return true;

    HeapList<uint64_t>& switched = frame.GetOrAddSingleton<PhysicsState>().SwitchedColliders;
    const ListView<uint64_t> words = switched ? frame.Resolve(switched) : frame.Allocate(switched);
    while (words.Count() <= index / 64) words.Add(0);
    // Index 70 needs two words and flips bit 6 of the second.
    words[index / 64] ^= uint64_t{1} << index % 64;
    return true;
}

bool IsStaticColliderEnabled(const SimFrame& frame, int index) {
    const StaticCollider* collider = FindCollider(frame, index);
    return collider && StaticSwitches(frame).IsEnabled(*collider);
}

}  // namespace zovu::lockstep
