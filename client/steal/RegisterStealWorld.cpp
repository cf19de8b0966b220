/*
 * Enters the component types that make up the Steal mode's playing field in the engine's component
 * registry: the bases, what a player can interact with, the items, the match and the slots. It is
 * one flat list without conditions, grouped like the folders of the headers above.
 */
#include "client/steal/RegisterStealWorld.h"

#include "client/steal/bases/StealBase.h"
#include "client/steal/bases/StealBaseBlockButtonController.h"
#include "client/steal/bases/StealBaseBlockButtonView.h"
#include "client/steal/bases/StealBaseLasersView.h"
#include "client/steal/bases/StealBaseNicknameBannerView.h"
#include "client/steal/bases/StealFloorController.h"
#include "client/steal/bases/StealMultiplierView.h"
#include "client/steal/interaction/BaseLasersInteractable.h"
#include "client/steal/interaction/BaseZoneTrigger.h"
#include "client/steal/interaction/LuckyBlockInteractable.h"
#include "client/steal/interaction/MemeInteractable.h"
#include "client/steal/items/Plunderpop.h"
#include "client/steal/items/PlunderpopAudio.h"
#include "client/steal/items/PlunderpopModelController.h"
#include "client/steal/items/PlunderpopView.h"
#include "client/steal/items/StealLuckyBlock.h"
#include "client/steal/items/StealLuckyBlockView.h"
#include "client/steal/match/StealPlayer.h"
#include "client/steal/match/StealServerLuckManager.h"
#include "client/steal/match/StealingController.h"
#include "client/steal/slots/StealSlot.h"
#include "client/steal/slots/StealSlotEventListener.h"
#include "client/steal/slots/StealSlotView.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterStealWorld() {
    // BaseToggleSet has no include of its own name above, and neither has StealHomeMarkerView at
    // the end of this group; both are declared through other headers, so check them before
    // dropping an include.
    ZOVU_REGISTER_COMPONENT(BaseToggleSet);
    ZOVU_REGISTER_COMPONENT(StealBase);
    ZOVU_REGISTER_COMPONENT(StealBaseBlockButtonController);
    ZOVU_REGISTER_COMPONENT(StealBaseBlockButtonView);
    ZOVU_REGISTER_COMPONENT(StealBaseLasersView);
    ZOVU_REGISTER_COMPONENT(StealBaseNicknameBannerView);
    ZOVU_REGISTER_COMPONENT(StealFloorController);
    ZOVU_REGISTER_COMPONENT(StealMultiplierView);
    ZOVU_REGISTER_COMPONENT(StealHomeMarkerView);

    ZOVU_REGISTER_COMPONENT(BaseLasersInteractable);
    ZOVU_REGISTER_COMPONENT(BaseZoneTrigger);
    ZOVU_REGISTER_COMPONENT(LuckyBlockInteractable);
    ZOVU_REGISTER_COMPONENT(MemeInteractable);

    // Two kinds of item are registered here, each with a view apart from the item itself;
    // Plunderpop also has types for its audio and its model.
    ZOVU_REGISTER_COMPONENT(Plunderpop);
    ZOVU_REGISTER_COMPONENT(PlunderpopAudio);
    ZOVU_REGISTER_COMPONENT(PlunderpopModelController);
    ZOVU_REGISTER_COMPONENT(PlunderpopView);
    ZOVU_REGISTER_COMPONENT(StealLuckyBlock);
    ZOVU_REGISTER_COMPONENT(StealLuckyBlockView);

    ZOVU_REGISTER_COMPONENT(StealPlayer);
    ZOVU_REGISTER_COMPONENT(StealServerLuckManager);
    ZOVU_REGISTER_COMPONENT(StealingController);

    // The slot, its event listener and its view are separate components, so each has an entry.
    ZOVU_REGISTER_COMPONENT(StealSlot);
    ZOVU_REGISTER_COMPONENT(StealSlotEventListener);
    ZOVU_REGISTER_COMPONENT(StealSlotView);
}

}  // namespace zovu::client
