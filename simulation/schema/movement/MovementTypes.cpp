/*
 * Registers the movement part of the schema in one call: config assets first, then components,
 * then events. A type reaches the builder through its place in one of these template lists, so
 * declaring a struct in a header is not enough. The signals are not listed here.
 */
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/movement/FallingFloor.h"
#include "simulation/schema/movement/InputHolder.h"
#include "simulation/schema/movement/MovementComponents.h"
#include "simulation/schema/movement/MovementConfigs.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "simulation/schema/movement/Pickups.h"
#include "simulation/schema/movement/PlatformComponents.h"

namespace zovu::simulation {

void AddMovementTypes(SchemaBuilder& builder) {
    // PlatformComponents.h only forward-declares PlatformConfig and RotationConfig, so this file
    // also includes the config headers.
    builder.AddAssets<SprintConfig, CharacterEventsConfig, PlatformControllerConfig, PlatformConfig, RotationConfig,
                      CoinsSpawnConfig, StaminaSpawnConfig, FallingFloorTileConfig>();
    // CoinData is left out although it has a field list, as it is a plain value and not a
    // component.
    builder.AddComponents<InputHolder, SprintController, CharacterEventsController, CheckIsGround,
                          PlayerPlatformController, Platform, Rotation, TransformFollower, CoinComponent,
                          StaminaComponent, CoinsSpawnComponent, StaminaSpawnComponent, FallingFloorTileStates>();
    // Holds all 13 structs of MovementEvents.h, in the order of that header, which makes a missing
    // one easy to spot.
    builder.AddEvents<EventOnFallingFloorTileStartDamaging, EventOnFallingFloorTileDamage,
                      EventOnFallingFloorTileStartDestroying, EventOnFallingFloorTileDestroy, EventOnCharacterFalling,
                      EventOnCharacterLanded, EventOnCharacterJumped, EventOnCharacterStartAnimation,
                      EventOnCharacterShowEmoji, EventOnStaminaValueChanged, EventPlayerJump, EventOnCoinsPickUp,
                      EventOnStaminaPickUp>();
}

}  // namespace zovu::simulation
