/*
 * Registers the component types that match content may name, in four groups behind a single entry
 * point. It has to run before any scene that names one of them is loaded. The components that
 * MatchScene::ShowMap adds in code, such as MapScenery and EntityViews, are not listed, because
 * they are built there with constructor arguments and not from content.
 */
#include "client/session/RegisterMatch.h"

#include "client/session/ConnectionManager.h"
#include "client/session/MatchScene.h"
#include "client/session/binding/EntityViewBinding.h"
#include "client/session/camera/CameraDistance.h"
#include "client/session/camera/CameraRotation.h"
#include "client/session/camera/CameraTimelineController.h"
#include "client/session/camera/PlayerFollowCamera.h"
#include "client/session/character/AnimationProvider.h"
#include "client/session/character/Balloon.h"
#include "client/session/character/CharacterSoundController.h"
#include "client/session/character/LocalUiHolder.h"
#include "client/session/character/NicknameView.h"
#include "client/session/character/PlayerAnimationView.h"
#include "client/session/character/PlayerCharacterView.h"
#include "client/session/character/PlayerView.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/session/character/ShownWhileVisible.h"
#include "client/session/character/TeamView.h"
#include "client/session/hud/GameTimerHud.h"
#include "client/session/hud/InGameShopButtonView.h"
#include "client/session/hud/StartCountdownView.h"
#include "client/session/input/LocalInput.h"
#include "client/session/input/OnScreenInputState.h"
#include "client/session/input/UI_Controls.h"
#include "client/session/input/WeaponSprintInput.h"
#include "client/session/interaction/InteractRaycaster.h"
#include "client/session/interaction/WorldSpaceInteractionButton.h"
#include "client/session/join/AddLocalPlayers.h"
#include "client/session/join/CustomCallbacks.h"
#include "client/session/join/SkinInRuntimeHandler.h"
#include "client/session/join/SoccerBootstrap.h"
#include "client/views/distance/DistanceOptimizer.h"
#include "client/views/distance/ParticleOptimizer.h"
#include "client/views/distance/Shadow.h"
#include "client/views/pickups/Coin.h"
#include "client/views/pickups/Pickup.h"
#include "client/views/pickups/PickupTemplates.h"
#include "client/views/props/CollideEffector.h"
#include "client/views/props/FloatingObjectAnimation.h"
#include "client/views/props/PhysicLavaBallView.h"
#include "client/views/props/TileAnimationController.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

namespace {

// The components around the session itself: the scene's driver, its way out, the joining of
// players and the bootstraps of the game modes. No registration here uses the result of another,
// so a new line can go anywhere in its group.
void RegisterSession() {
    ZOVU_REGISTER_COMPONENT(AddLocalPlayers);
    ZOVU_REGISTER_COMPONENT(ConnectionManager);
    ZOVU_REGISTER_COMPONENT(CustomCallbacks);
    ZOVU_REGISTER_COMPONENT(EntityViewBinding);
    // This bootstrap, like the King of the Hill and Steal ones, has no header of its own name in
    // the include list. The declaration arrives through another header, so removing an include
    // that looks unneeded can break these lines.
    ZOVU_REGISTER_COMPONENT(FallingFloorBootstrap);
    ZOVU_REGISTER_COMPONENT(KingOfTheHillBootstrap);
    ZOVU_REGISTER_COMPONENT(MatchScene);
    ZOVU_REGISTER_COMPONENT(SkinInRuntimeHandler);
    ZOVU_REGISTER_COMPONENT(SoccerBootstrap);
    ZOVU_REGISTER_COMPONENT(StealBootstrap);
}

// Camera, input, interaction and HUD components. The macro is handed the bare class name, so
// renaming a class means checking the content that refers to it.
void RegisterControls() {
    ZOVU_REGISTER_COMPONENT(CameraRotation);
    ZOVU_REGISTER_COMPONENT(CameraTimelineController);
    ZOVU_REGISTER_COMPONENT(GameTimerHud);
    ZOVU_REGISTER_COMPONENT(InGameShopButtonView);
    ZOVU_REGISTER_COMPONENT(InteractRaycaster);
    ZOVU_REGISTER_COMPONENT(LocalInput);
    ZOVU_REGISTER_COMPONENT(OnScreenInputState);
    ZOVU_REGISTER_COMPONENT(PlayerFollowCamera);
    ZOVU_REGISTER_COMPONENT(CameraDistance);
    ZOVU_REGISTER_COMPONENT(StartCountdownView);
    ZOVU_REGISTER_COMPONENT(UI_Controls);
    ZOVU_REGISTER_COMPONENT(WeaponSprintInput);
    ZOVU_REGISTER_COMPONENT(WorldSpaceInteractionButton);
}

// What a character's object is made of. BotView, JampSoundPlayer and NicknameViewController also
// come in through headers named after other classes.
void RegisterCharacters() {
    ZOVU_REGISTER_COMPONENT(AnimationProvider);
    ZOVU_REGISTER_COMPONENT(Balloon);
    ZOVU_REGISTER_COMPONENT(BotView);
    ZOVU_REGISTER_COMPONENT(CharacterSoundController);
    // The spelling is that of the class, and content has to use the same one.
    ZOVU_REGISTER_COMPONENT(JampSoundPlayer);
    ZOVU_REGISTER_COMPONENT(LocalUiHolder);
    ZOVU_REGISTER_COMPONENT(NicknameView);
    ZOVU_REGISTER_COMPONENT(NicknameViewController);
    ZOVU_REGISTER_COMPONENT(PlayerAnimationView);
    ZOVU_REGISTER_COMPONENT(PlayerCharacterView);
    ZOVU_REGISTER_COMPONENT(PlayerView);
    ZOVU_REGISTER_COMPONENT(PlayerViewProvider);
    ZOVU_REGISTER_COMPONENT(ShownWhileVisible);
    ZOVU_REGISTER_COMPONENT(TeamView);
}

// Pickups, moving props and the distance optimizers. Both pickups are registered beside a template
// type of their own, Coin with CoinTemplate and Stamina with StaminaTemplate.
void RegisterProps() {
    ZOVU_REGISTER_COMPONENT(Coin);
    ZOVU_REGISTER_COMPONENT(CoinTemplate);
    ZOVU_REGISTER_COMPONENT(CollideEffector);
    ZOVU_REGISTER_COMPONENT(DistanceOptimizationManager);
    ZOVU_REGISTER_COMPONENT(DistanceOptimizer);
    ZOVU_REGISTER_COMPONENT(FloatingObjectAnimation);
    ZOVU_REGISTER_COMPONENT(ParticleOptimizer);
    ZOVU_REGISTER_COMPONENT(PhysicLavaBallView);
    ZOVU_REGISTER_COMPONENT(Shadow);
    ZOVU_REGISTER_COMPONENT(Stamina);
    ZOVU_REGISTER_COMPONENT(StaminaTemplate);
    ZOVU_REGISTER_COMPONENT(TileAnimationController);
}

}  // namespace

// The calls are explicit, so registration does not hang on the order of static initialization
// across files. A new group needs its call here, or its components stay unknown to content.
void RegisterMatch() {
    RegisterSession();
    RegisterControls();
    RegisterCharacters();
    RegisterProps();
}

}  // namespace zovu::client
