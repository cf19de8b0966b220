/*
 * Checks four small rules of match flow: a match is built from JSON, commands or signals are
 * pushed into it, and components and recorded events are read back. Each test builds its own
 * TestMatch, so no state passes between them. The signal tests read their results without a step
 * in between, so they rely on a signal having done its work when the call returns.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/match/flow/AirDropSystem.h"
#include "simulation/match/flow/PlayerSkinUpdateSystem.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

TEST(ComponentsAddedRemovedSystem, AuthoredEntriesOfARunTimeListAreDroppedAndOtherListsStay) {
    TestMatch match(R"({"Nodes": [{"Components": {"Hazard": {
        "AlreadyDamaged": [{"Entity": "@.", "Timer": 9}], "DamageDealt": [{"Key": "@.", "Value": 1}]}}}]})");
    const Hazard& hazard = *match.Frame().FindSingleton<Hazard>();
    // The list must still exist and only be empty, so the handle is checked before its contents.
    EXPECT_TRUE(hazard.AlreadyDamaged);
    EXPECT_TRUE(match.Frame().Resolve(hazard.AlreadyDamaged).IsEmpty());
    EXPECT_EQ(match.Frame().Resolve(hazard.DamageDealt).Count(), 1);
}

TEST(PlayerSkinUpdateSystem, ChangesOnlyTheSendersOwnSkin) {
    constexpr PlayerSlot kAnn(0);
    constexpr PlayerSlot kBob(1);
    TestMatch match("{}");
    match.Connect(kAnn, {.BodyId = "old"});
    match.Connect(kBob, {.BodyId = "old"});
    // Ann sends this but names Bob, so it may change no skin and raise no event. Only the next
    // command, which names her own slot, gets through.
    match.Command(kAnn, CommandChangeSkin{.PlayerRef = kBob, .SkinId = "forged"});
    match.Command(kAnn, CommandChangeSkin{.PlayerRef = kAnn, .SkinId = "new"});

    EXPECT_EQ(match.Frame().PlayerData<RuntimePlayer>(kAnn)->BodyId, "new");
    EXPECT_EQ(match.Frame().PlayerData<RuntimePlayer>(kBob)->BodyId, "old");
    EXPECT_THAT(match.Values(&EventOnChangeSkin::PlayerRef), testing::ElementsAre(kAnn));
}

TEST(AirDropSystem, ASecondStartKeepsTheFirstSavedSettings) {
    TestMatch match(R"({"Settings": {"AirDropCharacterConfig": {"MaxSpeed": 1}},
                        "Nodes": [{"Components": {"CharacterMover": {"Config": {"MaxSpeed": 5}}}}]})");
    SimFrame& frame = match.Frame();
    const EntityHandle character = frame.First<CharacterMover>();

    frame.Signal<AirDropStartSignal>(character);
    // The mover already has the air drop speed 1 here. If this start saved its settings again, the
    // stop would bring back 1 instead of 5.
    frame.Signal<AirDropStartSignal>(character);
    EXPECT_EQ(frame.Get<CharacterMover>(character).MaxSpeed, 1);
    frame.Signal<AirDropStopSignal>(character);
    EXPECT_EQ(frame.Get<CharacterMover>(character).MaxSpeed, 5);
    // Two starts and a stop give two events, so the repeated start raises none.
    EXPECT_THAT(match.Values(&EventAirDropToggle::IsActive), testing::ElementsAre(true, false));
}

TEST(MoveBlockSystem, TheLatestBlockHoldsUntilAllAreReleased) {
    TestMatch match("{}");
    SimFrame& frame = match.Frame();
    const std::array characters{frame.Create(), frame.Create()};
    for (const EntityHandle character : characters) frame.Signal<BlockMovingAllowingVerticalSignal>(character, true);
    // This later block replaces the one that allowed vertical movement, for the first character
    // only.
    frame.Signal<BlockMovingSignal>(characters[0]);
    EXPECT_FALSE(frame.Get<IsBlockMoving>(characters[0]).AllowVerticalDirection);
    EXPECT_TRUE(frame.Get<IsBlockMoving>(characters[1]).AllowVerticalDirection);

    frame.Signal<UnBlockAllMovingSignal>();
    // An empty handle from First means that no entity has the component any more.
    EXPECT_FALSE(frame.First<IsBlockMoving>());
}

}  // namespace
}  // namespace zovu::simulation
