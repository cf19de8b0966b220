#include "simulation/headless/StrikerScript.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "simulation/schema/modes/TeamComponents.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kRunUp = 2.4_fx;
constexpr Fixed64 kSwingDistance = 2.6_fx;
constexpr Fixed64 kLinedUp = 0.85_fx;  // the cosine of the angle between the run and the shot
constexpr Fixed64 kLookAheadSeconds = 0.2_fx;

FixedVector3 TargetOf(const SimFrame& frame, Team team) {
    for (auto [entity, goal, transform] : frame.Each<SoccerGoal, EntityTransform>()) {
        if (goal.Team != team) return transform.Position;
    }
    return {};
}

}  // namespace

void StrikerScript::Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    const EntityHandle entity = frame.First<SoccerBall>();
    if (!entity) return hands.Move(frame.Get<RespawnPosition>(character).position - position);

    const FixedVector3 ball =
        frame.Get<EntityTransform>(entity).Position + frame.Get<DynamicBody>(entity).Velocity * kLookAheadSeconds;
    const FixedVector3 shot = (TargetOf(frame, frame.Get<TeamMarker>(character).Team) - ball).Horizontal().Normalized();
    const FixedVector3 toBall = (ball - position).Horizontal();
    const bool isLinedUp = Dot(toBall.Normalized(), shot) > kLinedUp;
    const FixedVector3 roundTheBall = -(shot + toBall.Normalized()).Normalized() * kRunUp - shot;

    hands.Move(isLinedUp ? toBall : toBall + roundTheBall);
    if (frame.Get<SprintController>(character).Stamina > 0.2_fx) hands.HoldSprint();
    // The bat swings when the button is let go. Now and then it goes off early, so that no two players play alike.
    if (!(isLinedUp && toBall.Length() < kSwingDistance) && random_.Next(0, 2 * kTicksPerSecond) != 0)
        hands.HoldAttack();
}

}  // namespace zovu::simulation
