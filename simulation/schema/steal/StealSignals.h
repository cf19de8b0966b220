/*
 * Declares the signals that announce changes to bases, items and players inside the simulation. A
 * sender adds the suffix Signal to the name, as in frame.Signal<OnBaseOwnerChangedSignal>(base,
 * oldOwner, character), and passes the arguments in the order given here.
 */
#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

// The newOwner handle is empty when ClearBaseOwner frees the base.
ZOVU_SIGNAL(OnBaseOwnerChanged, EntityHandle baseEntity, EntityHandle oldOwner, EntityHandle newOwner);
ZOVU_SIGNAL(OnBaseBlockingActivated, EntityHandle baseEntity, EntityHandle playerEntity, Fixed64 blockDuration);
ZOVU_SIGNAL(OnBaseBlockingDeactivated, EntityHandle baseEntity, EntityHandle playerEntity);
ZOVU_SIGNAL(OnLuckyBlockOpened, EntityHandle playerEntRef, EntityHandle luckyBlockRef, EntityHandle baseRef,
            EntityHandle memeEntRef);
ZOVU_SIGNAL(OnPlunderpopBaseReached, EntityHandle memeEntRef, EntityHandle playerEntRef, EntityHandle baseEntRef);
ZOVU_SIGNAL(OnStealItemPurchased, EntityHandle itemRef, EntityHandle newOwnerRef);
ZOVU_SIGNAL(OnStealItemSpawned, EntityHandle itemRef);
ZOVU_SIGNAL(OnStealPlayerDisconnected, EntityHandle playerEntRef);

}  // namespace zovu::simulation
