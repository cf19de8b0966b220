/*
 * Reads a goal's team from its simulation component and sets off a horn and fireworks when a goal
 * event names that team as the owner of the goal that was hit.
 */
#include "client/views/arenas/soccer/SoccerGoal.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::client {

using namespace engine;

simulation::Team SoccerGoal::Team() const {
    return Read<simulation::SoccerGoal>()->Team;
}

void SoccerGoalEffector::OnCreate() {
    auto& horn = Object().Add<AudioSource>();
    horn.Clip = AudioMixer::Instance().Clip("GoalHorn");

    // The team is read once and becomes the subscription's filter, so the effector must sit under
    // a SoccerGoal whose entity already has its team.
    const simulation::Team team = Object().GetInParent<SoccerGoal>()->Team();
    SubscribeWhere(this, &simulation::EventOnSoccerBallGoal::GoalTeam, team, [this, &horn] {
        ParticleSystem::Spawn("GoalFireworks", Object().Position(), &Object());
        horn.Play();
    });
}

}  // namespace zovu::client
