/*
 * Declares the notices that movement code can raise: falling floor tiles, characters in the air,
 * animations and emoji, stamina, and pickups. Each struct is plain data with an event number and a
 * kSynced or kUnsynced mark, followed by a ZOVU_FIELDS line that names its members in declaration
 * order. AddMovementTypes registers every one of them, so a new event needs its own number, a
 * matching field line and an entry there.
 */
#pragma once

#include <string>

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct EventOnFallingFloorTileStartDamaging {
    ZOVU_EVENT(12, kSynced);
    int32_t triggerIndex = 0;
    int32_t StepCount = 0;
    EntityHandle SteppedEntityRef;
};
ZOVU_FIELDS(EventOnFallingFloorTileStartDamaging, triggerIndex, StepCount, SteppedEntityRef)

struct EventOnFallingFloorTileDamage {
    ZOVU_EVENT(13, kSynced);
    int32_t triggerIndex = 0;
    int32_t StepCount = 0;
};
ZOVU_FIELDS(EventOnFallingFloorTileDamage, triggerIndex, StepCount)

struct EventOnFallingFloorTileStartDestroying {
    ZOVU_EVENT(14, kSynced);
    int32_t triggerIndex = 0;
    int32_t StepCount = 0;
    EntityHandle SteppedEntityRef;
};
ZOVU_FIELDS(EventOnFallingFloorTileStartDestroying, triggerIndex, StepCount, SteppedEntityRef)

struct EventOnFallingFloorTileDestroy {
    // Unlike the three tile events above, this one carries no step count and no entity, so a
    // listener that needs either must keep it from an earlier event, matched by triggerIndex.
    ZOVU_EVENT(15, kSynced);
    int32_t triggerIndex = 0;
};
ZOVU_FIELDS(EventOnFallingFloorTileDestroy, triggerIndex)

struct EventOnCharacterFalling {
    ZOVU_EVENT(16, kSynced);
    EntityHandle characterRef;
};
ZOVU_FIELDS(EventOnCharacterFalling, characterRef)

struct EventOnCharacterLanded {
    ZOVU_EVENT(17, kSynced);
    EntityHandle characterRef;
};
ZOVU_FIELDS(EventOnCharacterLanded, characterRef)

struct EventOnCharacterJumped {
    ZOVU_EVENT(18, kSynced);
    EntityHandle characterRef;
};
ZOVU_FIELDS(EventOnCharacterJumped, characterRef)

struct EventOnCharacterStartAnimation {
    ZOVU_EVENT(19, kUnsynced);
    EntityHandle EntityRef;
    // The event owns its copy of the text, so the struct is not trivially copyable and can't be
    // moved around with memcpy.
    std::string AnimationName;
};
ZOVU_FIELDS(EventOnCharacterStartAnimation, EntityRef, AnimationName)

struct EventOnCharacterShowEmoji {
    ZOVU_EVENT(20, kUnsynced);
    EntityHandle EntityRef;
    std::string EmojiName;
};
ZOVU_FIELDS(EventOnCharacterShowEmoji, EntityRef, EmojiName)

struct EventOnStaminaValueChanged {
    ZOVU_EVENT(21, kUnsynced);
    EntityHandle entity;
    Fixed64 NormalizedStamina;
};
ZOVU_FIELDS(EventOnStaminaValueChanged, entity, NormalizedStamina)

struct EventPlayerJump {
    // Names a player slot, while EventOnCharacterJumped names the character's entity and is
    // kSynced. The numbers jump from 21 to 66 here, and 22 to 35 are used by the steal base
    // events, so check the other headers before choosing a new one.
    ZOVU_EVENT(66, kUnsynced);
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(EventPlayerJump, PlayerRef)

struct EventOnCoinsPickUp {
    ZOVU_EVENT(80, kSynced);
    EntityHandle coinEntityRef;
    EntityHandle characterRef;
    int32_t amount = 0;
};
ZOVU_FIELDS(EventOnCoinsPickUp, coinEntityRef, characterRef, amount)

struct EventOnStaminaPickUp {
    ZOVU_EVENT(81, kSynced);
    EntityHandle staminaEntityRef;
    EntityHandle characterRef;
    // Fixed-point like StaminaComponent::Amount, whereas the coin event's amount is a whole number
    // like CoinComponent::Amount.
    Fixed64 amount;
};
ZOVU_FIELDS(EventOnStaminaPickUp, staminaEntityRef, characterRef, amount)

}  // namespace zovu::simulation
