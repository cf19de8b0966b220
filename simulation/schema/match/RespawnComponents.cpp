/*
 * Stores a new respawn pose, and announces it if the position moved.
 */
#include "simulation/schema/match/RespawnComponents.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

void RespawnPosition::SetDataWithoutNotification(const FixedVector3& newPosition, const FixedQuaternion& newRotation,
                                                 bool isAirDrop) {
    // The old position is saved on each call, so a repeat of the same position makes the two
    // equal.
    prevPosition = std::exchange(position, newPosition);
    rotation = newRotation;
    IsAirDrop = isAirDrop;
}

void RespawnPosition::SetData(SimFrame& frame, EntityHandle entity, const FixedVector3& newPosition,
                              const FixedQuaternion& newRotation, bool isAirDrop) {
    SetDataWithoutNotification(newPosition, newRotation, isAirDrop);
    // A change of rotation or air drop alone is already stored but goes unannounced.
    if (position == prevPosition) return;
    frame.Raise(EventRespawnPositionChanged{position});
    frame.Signal<OnRespawnPositionChangedSignal>(entity, position);
}

}  // namespace zovu::simulation
