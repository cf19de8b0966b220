#pragma once

#include <QPointer>
#include <vector>

#include "client/steal/items/Plunderpop.h"

namespace zovu::client {

class PlayerView;

/// The memes on the path that the local player could buy, and the one that the tutorial's arrow points at.
class MemeTargetHandler {
public:
    void HandleMemeSpawned(Plunderpop* meme);

    /// In the order of their spawning.
    std::vector<Plunderpop*> GetAffordableMemes() const;
    /// Without force an earlier target stays. The nearest affordable one to the player, or none.
    void SelectAffordableTarget(bool force, const PlayerView* player);
    /// To another affordable meme, if it is more than a tenth of a metre nearer than the target.
    void MaybeRetargetCloserNotPurchased(const PlayerView* player);
    bool IsCurrentTargetAffordableAndValid() const;
    void ClearCurrentTarget() { target_ = nullptr; }
    Plunderpop* CurrentAffordableTarget() const { return target_; }

    static bool IsAffordable(const Plunderpop* meme);

private:
    /// A view that has gone is forgotten, and so is a target that has.
    std::vector<QPointer<Plunderpop>> memes_;
    QPointer<Plunderpop> target_;
};

}  // namespace zovu::client
