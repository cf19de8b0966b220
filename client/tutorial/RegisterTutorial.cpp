/*
 * Makes the tutorial's component types known to the engine's component registry in one call.
 * TutorialState, TutorialController, MemeTargetHandler and TutorialPathTargetManager are not among
 * them, because StealTutorialManager creates those itself as plain objects that it owns.
 */
#include "client/tutorial/RegisterTutorial.h"

#include "client/tutorial/BaseTutorialDataHolder.h"
#include "client/tutorial/PathTargetArrow.h"
#include "client/tutorial/SkipTutorialHandler.h"
#include "client/tutorial/StealTutorialManager.h"
#include "client/tutorial/TutorialManager.h"
#include "client/tutorial/TutorialZone.h"
#include "client/tutorial/UI_Tutorial.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterTutorial() {
    ZOVU_REGISTER_COMPONENT(BaseTutorialDataHolder);
    ZOVU_REGISTER_COMPONENT(PathTargetArrow);
    ZOVU_REGISTER_COMPONENT(SkipTutorialHandler);
    ZOVU_REGISTER_COMPONENT(StealTutorialManager);
    ZOVU_REGISTER_COMPONENT(TutorialManager);
    ZOVU_REGISTER_COMPONENT(TutorialZone);
    ZOVU_REGISTER_COMPONENT(UI_Tutorial);
}

}  // namespace zovu::client
