/*
 * Finds the skin JSON for the player behind an entity and puts it on the model's
 * AvatarSkinApplier. Offline, the JSON comes from AvatarSkinApplier itself; online, it is the
 * BodyId in that player's RuntimePlayer data. An empty string stands for "no skin known" and leads
 * to a random one.
 */
#include "client/session/character/PlayerCharacterGenerator.h"

#include "client/session/SimSession.h"
#include "client/skins/AvatarSkinApplier.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

QString SkinOf(const SimFrame& frame, EntityHandle entity) {
    const auto* link = frame.Find<PlayerLink>(entity);
    if (!link) return {};
    if (!SimSession::Instance().IsOnline()) return AvatarSkinApplier::GetJsonData();
    const auto* data = frame.PlayerData<RuntimePlayer>(link->Player);
    return data ? QString::fromStdString(data->BodyId) : QString();
}

}  // namespace

void PlayerCharacterGenerator::ApplySkin(const EntityViewBinding& view, SceneObject& model) {
    auto* applier = model.Get<AvatarSkinApplier>();
    if (!applier) return;
    if (const QString skin = SkinOf(view.Verified(), view.Entity()); skin.isEmpty()) {
        applier->GenerateRandomSkin();
    } else {
        applier->ApplySkinFromJson(skin);
    }
}

// The PlayerLink is looked up once, here, so an entity without one is dressed a single time and
// gets no subscription. The callback holds both arguments by reference, so the model must live as
// long as the owner.
void PlayerCharacterGenerator::KeepDressed(EntityView& owner, SceneObject& model) {
    const auto dress = [&owner, &model] { ApplySkin(owner.Binding(), model); };
    dress();
    if (const auto* link = owner.Verified().Find<PlayerLink>(owner.Entity())) {
        SubscribeWhere(&owner, &EventOnChangeSkin::PlayerRef, link->Player, dress);
    }
}

}  // namespace zovu::client
