/*
 * Links a character's entity to its view: requests go out as commands, and deaths, finishes and
 * respawns come back as events that switch the object and are passed on as signals. A command
 * changes nothing here by itself; the view waits for the event. Getters read from simulation
 * frames and keep no copy.
 */
#include "client/session/character/CharacterView.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::client {

using namespace simulation;

void CharacterView::Respawn() const {
    ZovuSim::Send(CommandRespawnEntity{.EntityRef = Entity()});
}

void CharacterView::SetRespawnPosition(const FixedVector3& position, const FixedQuaternion& rotation) const {
    ZovuSim::Send(CommandSetNewRespawnPosition{
        .EntityRef = Entity(), .NewRespawnPosition = position, .NewRespawnRotation = rotation});
}

QString CharacterView::GetNickName(const SimFrame& frame) const {
    const auto* holder = frame.Find<NickNameHolder>(Entity());
    return holder ? QString::fromStdString(std::string(holder->NickName.View())) : QString();
}

std::vector<FixedVector3> CharacterView::GetVisitedRespawnPositions() const {
    std::vector<FixedVector3> points;
    // The component holds a handle to the list, which has to be resolved in the same frame that
    // the component came from.
    if (const auto* storage = Verified().Find<VisitedRespawnPointsStorage>(Entity())) {
        for (const FixedVector3& point : Verified().Resolve(storage->visitedRespawns)) points.push_back(point);
    }
    return points;
}

// An entity without the component yields a default vector, which a caller cannot tell from a real
// position of that value.
FixedVector3 CharacterView::GetCurrentRespawnPosition() const {
    const auto* respawn = Verified().Find<RespawnPosition>(Entity());
    return respawn ? respawn->position : FixedVector3{};
}

void CharacterView::OnCreate() {
    // These methods are virtual, so a subclass's override is what runs. It must call the base
    // method to keep the switching and the signal.
    SubscribeOwn(this, &EventOnEntityDeath::Entity, &CharacterView::OnCharacterDeath);
    SubscribeOwn(this, &EventOnEntityFinished::Entity, &CharacterView::OnCharacterFinished);
    SubscribeOwn(this, &EventOnRespawnEntity::Entity, &CharacterView::OnCharacterRespawn);
}

void CharacterView::OnStart() {
    // It went before this device joined the match.
    if (IsDead(Verified(), Entity())) {
        OnCharacterDeath();
    } else if (Verified().Has<Finished>(Entity())) {
        OnCharacterFinished();
    }
}

void CharacterView::OnCharacterDeath() {
    // The object is switched before the signal here and in the two handlers below, so listeners
    // find it in its new state.
    Object().SetActive(false);
    emit OnDeath();
}

void CharacterView::OnCharacterFinished() {
    Object().SetActive(false);
    emit OnFinish();
}

void CharacterView::OnCharacterRespawn() {
    Object().SetActive(true);
    emit OnRespawn();
}

}  // namespace zovu::client

#include "moc_CharacterView.cpp"
