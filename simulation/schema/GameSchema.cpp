/*
 * Gathers the type lists, the input handler and the system factory into one schema, which the
 * event lookups then read.
 */
#include "simulation/schema/GameSchema.h"

#include <stdexcept>

#include "simulation/match/SystemSetup.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/match/ReservedEvents.h"

namespace zovu::simulation {

namespace {

SimSchema BuildSchema() {
    SchemaBuilder builder;

    AddMatchTypes(builder);
    AddMovementTypes(builder);
    AddModeTypes(builder);
    AddKartTypes(builder);
    AddStealTypes(builder);
    AddCombatTypes(builder);
    AddBotTypes(builder);

    // The framework hands over packed input; it is unpacked here before it reaches the globals.
    const auto setInput = [](SimFrame& frame, PlayerSlot player, PackedInput input) {
        SetPlayerInput(frame, player, Input::Unpack(input));
    };
    return builder.Build(setInput, &SystemSetup::CreateSystems);
}

}  // namespace

const SimSchema& GameSchema() {
    // Built on the first call and shared by all later ones.
    static const SimSchema schema = BuildSchema();
    return schema;
}

const TypeInfo& FrameEvents::GetEventType(int eventId) {
    // Ids 0 to 109 pass. The constant is the bound, so it must match the number of registered
    // events.
    if (eventId < 0 || eventId >= kEventTypeCount) throw std::out_of_range("eventID");
    return *GameSchema().Events[eventId].Type;
}

int FrameEvents::GetParentEventID(int eventId) {
    // Parentage rests on the ids lying in one unbroken range, both ends included.
    const bool isResourceEvent = eventId >= EventOnUsedHealthPotion::kId && eventId <= EventOnPickUpCoins::kId;
    return isResourceEvent ? EventResourceEvent::kId : -1;
}

}  // namespace zovu::simulation
