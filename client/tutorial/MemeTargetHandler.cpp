/*
 * Remembers the memes that have spawned through weak pointers and picks one as the tutorial's
 * target. Whether a meme is affordable is worked out on each query from its state and the saved
 * balance, so an answer holds only for that moment. A chosen target can outlive the cash for it,
 * which is why callers test it with IsCurrentTargetAffordableAndValid.
 */
#include "client/tutorial/MemeTargetHandler.h"

#include <limits>

#include "client/session/character/PlayerView.h"
#include "client/steal/items/Plunderpop.h"
#include "client/steal/save/StealSaveManager.h"

namespace zovu::client {

namespace {

float DistanceTo(const Plunderpop* meme, const PlayerView& player) {
    return meme->Object().Position().distanceToPoint(player.Object().Position());
}

}  // namespace

void MemeTargetHandler::HandleMemeSpawned(Plunderpop* meme) {
    // Deleted memes are dropped only here; between spawns their null entries stay and IsAffordable
    // filters them out.
    std::erase_if(memes_, [](const QPointer<Plunderpop>& known) { return !known; });
    if (meme) memes_.emplace_back(meme);
}

bool MemeTargetHandler::IsAffordable(const Plunderpop* meme) {
    return meme && !meme->Object().IsDestroyed() && meme->State() == simulation::StealSlotItemState::NotPurchased &&
           StealSaveManager::Instance().GetBalance() >= meme->Cost();
}

std::vector<Plunderpop*> MemeTargetHandler::GetAffordableMemes() const {
    std::vector<Plunderpop*> affordable;
    for (const QPointer<Plunderpop>& meme : memes_) {
        if (IsAffordable(meme)) affordable.push_back(meme);
    }
    return affordable;
}

void MemeTargetHandler::SelectAffordableTarget(bool force, const PlayerView* player) {
    if (!force && target_) return;
    const std::vector<Plunderpop*> affordable = GetAffordableMemes();
    if (affordable.empty()) {
        target_ = nullptr;
        return;
    }
    // No distance can be measured without a player, so the earlier target stays.
    if (!player) return;
    Plunderpop* nearest = affordable.front();
    for (Plunderpop* meme : affordable) {
        if (DistanceTo(meme, *player) < DistanceTo(nearest, *player)) nearest = meme;
    }
    target_ = nearest;
}

void MemeTargetHandler::MaybeRetargetCloserNotPurchased(const PlayerView* player) {
    if (!player) return;
    // Having no target counts as the farthest distance, so the nearest affordable meme wins.
    const float current = target_ ? DistanceTo(target_, *player) : std::numeric_limits<float>::max();
    Plunderpop* nearest = nullptr;
    for (Plunderpop* meme : GetAffordableMemes()) {
        if (meme != target_ && (!nearest || DistanceTo(meme, *player) < DistanceTo(nearest, *player))) nearest = meme;
    }
    // The margin stops the arrow from flipping between memes at nearly equal distance: with the
    // target at 5.0, one at 4.95 is passed over and one at 4.8 is taken.
    if (nearest && current > DistanceTo(nearest, *player) + 0.1f) target_ = nearest;
}

bool MemeTargetHandler::IsCurrentTargetAffordableAndValid() const {
    return IsAffordable(target_);
}

}  // namespace zovu::client
