/*
 * Runs the steal mode for a long time and looks for states that should never occur. CommandStorm
 * reads the current frame to build random but often plausible input, and FindBrokenStealRules
 * checks the frame after every step. The other tests let scripted players use the whole mode, and
 * replace all players again and again to see whether the frame grows. Randomness comes from a
 * fixed seed unless shuffling is on, so a failure can be repeated.
 */
#include <set>

#include "platform/lockstep/session/Snapshot.h"
#include "simulation/headless/HeadlessMatch.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "tests/simulation/steal/StealMatch.h"

namespace zovu::simulation {
namespace {

using namespace testing;

/// Sends every kind of command, with fields that are often plausible and often absurd.
class CommandStorm {
public:
    // Keeps a reference to the frame, which must outlive the storm. Since the commands depend on
    // that frame, the same seed repeats a run only if the simulation behaves the same too.
    CommandStorm(SimFrame& frame, int seed) : frame_(frame), random_(SimRandom::FromSeed(seed)) {}

    TickInput NextTick() {
        TickInput input;
        for (const PlayerSlot player : kPlayerSlots) {
            PlayerTick& tick = input.Players[player.Index()];
            // A present player drops out about once in 200 ticks and an absent one returns about
            // once in 15, so most slots are filled at most times.
            tick.IsPresent = frame_.IsPresent(player) ? !OneIn(200) : OneIn(15);
            if (!tick.IsPresent) continue;
            // A save is needed on arrival. The rare extra one reaches a player who is already in
            // the match.
            if (!frame_.IsPresent(player) || OneIn(500)) tick.PlayerData = GameSchema().EncodePlayerData(AnySave());
            tick.Input = static_cast<PackedInput>(random_.NextBits());
            tick.Command = AnyCommand(player);
        }
        return input;
    }

private:
    bool OneIn(int count) { return random_.Next(0, count) == 0; }
    int64_t AnyNumber() {
        // The random shift spreads the numbers over all magnitudes, from small ones to huge ones.
        return OneIn(2) ? kFortune : static_cast<int64_t>(uint64_t{random_.NextBits()} << random_.Next(0, 33));
    }
    template <class Items>
    const auto& AnyOf(const Items& items) {
        // The upper bound of Next is excluded, so the index is always valid as long as items isn't
        // empty.
        return items[random_.Next(0, static_cast<int>(items.size()))];
    }

    std::string AnyKey() {
        const auto& memes = frame_.Asset(InitDataOf(frame_).StealSettings.PlunderpopSpawnConfig).Memes;
        // One key in ten is nonsense, three in ten are the last entry of the catalogue and the
        // rest are drawn evenly.
        return OneIn(10) ? "Nonsense" : OneIn(3) ? memes.back().Key : AnyOf(memes).Key;
    }

    RuntimePlayer AnySave() {
        RuntimePlayer save{.RebirthCount = static_cast<uint8_t>(random_.Next(0, OneIn(10) ? 256 : 4)),
                           .IsPurchasedAdditionalSlot = OneIn(2)};
        for (int count = random_.Next(0, 16); count > 0; --count) {
            // Slots may repeat or lie beyond the base, and loading has to cope with both. The
            // lucky block entry uses the same slot, so that it can match the item.
            const auto slot = static_cast<uint8_t>(random_.Next(0, OneIn(10) ? 256 : 16));
            save.Slots.push_back({slot, AnyKey()});
            save.LuckyBlocksData.push_back({slot, AnyNumber()});
        }
        return save;
    }

    template <class Component>
    EntityHandle AnyWith() {
        // The null handle and a made-up one come first, so the list is never empty and a command
        // may name something that doesn't exist.
        std::vector<EntityHandle> entities{{}, {static_cast<uint32_t>(random_.Next(0, 300)), 1}};
        for (const auto [entity, component] : frame_.Each<Component>()) entities.push_back(entity);
        return AnyOf(entities);
    }

    /// Whom a command names. The sender is put beside it, or it would nearly always be out of reach.
    EntityHandle AnyTarget(PlayerSlot sender) {
        // One in six is a base, a quarter of the rest are lucky blocks (5 in 24), and the
        // remaining 15 in 24 are items.
        const EntityHandle target = OneIn(6)   ? AnyWith<StealBaseComponent>()
                                    : OneIn(4) ? AnyWith<StealLuckyBlockComponent>()
                                               : AnyWith<StealSlotItemComponent>();
        const EntityHandle character = CharacterOf(frame_, sender);
        const auto* home = frame_.Find<StealPlayerBaseComponent>(character);
        const auto* base = home ? frame_.Find<StealBaseComponent>(home->BaseRef) : nullptr;
        // Now and then the sender is put at their own base's trigger instead, where a stolen item
        // can be delivered.
        const auto* place = frame_.Find<EntityTransform>(base && OneIn(8) ? base->TriggerRef : target);
        if (character && place) frame_.Get<EntityTransform>(character).Position = place->Position;
        return target;
    }

    // Fills a value by its type description. Anything that isn't a basic kind is treated as a
    // group of fields, and each is filled in turn at its offset. Filling an entity field also
    // moves the sender, through AnyTarget.
    void Fill(const TypeInfo& type, void* value, PlayerSlot sender) {
        switch (type.Kind) {
            case TypeKind::Bool: return StoreAs(value, OneIn(2));
            // Small numbers from 0 to 8, which are likely to be valid slots as well as wrong ones.
            case TypeKind::Unsigned: return StoreInteger(type, value, random_.Next(0, 9));
            case TypeKind::Signed:
            case TypeKind::Fixed: return StoreInteger(type, value, AnyNumber());
            // Next can return -1 here, so a command may name no valid player.
            case TypeKind::Player: return StoreAs(value, OneIn(2) ? sender : PlayerSlot(random_.Next(-1, kMaxPlayers)));
            case TypeKind::Entity: return StoreAs(value, AnyTarget(sender));
            case TypeKind::Text: StoreText(type, value, AnyKey()); return;
            default:
                for (const FieldInfo& field : type.Fields) Fill(*field.Type, Advance(value, field.Offset), sender);
        }
    }

    Bytes AnyCommand(PlayerSlot sender) {
        const MessageType& type = AnyOf(GameSchema().Commands);
        // A rebirth empties a base, so too many would leave nothing to fight over.
        if (type.Index == MessageIndexOf<CommandRebirth>() && !OneIn(8)) return {};
        const std::shared_ptr<void> command = type.Create();
        Fill(*type.Type, command.get(), sender);
        return GameSchema().EncodeCommand(type.Index, command.get());
    }

    SimFrame& frame_;
    SimRandom random_;
};

TEST(StealEnduranceTest, AStormOfCommandsBreaksNoRule) {
    // Without shuffling the product is 0 and the seed is 1 in every run. With it, a random seed of
    // 41 gives 42.
    const int seed = 1 + UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle);
    Simulation simulation(TestAssets(), {.Seed = seed, .Map = RefTo(TestAssets().LoadMap("Plunderpop"))});
    SimFrame frame(simulation);
    simulation.Initialize(frame);

    CommandStorm storm(frame, seed);
    std::set<int> raised;
    while (frame.Number() < 2500) {
        simulation.Step(frame, storm.NextTick());
        // An ASSERT stops at the first bad tick, because later ones would only repeat the damage.
        ASSERT_THAT(FindBrokenStealRules(frame), IsEmpty()) << "seed " << seed << ", tick " << frame.Number();
        // Ids are collected before the events are cleared, as the next step should start with
        // none.
        for (size_t index = 0; index < simulation.Events().Count(); ++index)
            raised.insert(simulation.Events()[index].Id);
        simulation.Events().Clear();
    }
    // Guards the test itself: if every command were refused, no rule would break and the storm
    // would prove nothing.
    EXPECT_THAT(raised,
                IsSupersetOf({EventOnPlunderpopPurchased::kId, EventOnPlunderpopSold::kId,
                              EventOnPlunderpopStealSuccess::kId, EventOnPlunderpopStealFailed::kId,
                              EventOnStealPlayerRebirth::kId, EventOnStealBaseForceBlockingDeactivateSuccess::kId}));
}

TEST(StealEnduranceTest, ScriptedPlayersUseTheWholeModeWithinTenMinutes) {
    std::set<int> missing{EventOnPlunderpopPurchased::kId,
                          EventOnPlunderpopCoinsClaimRequested::kId,
                          EventOnPlunderpopSold::kId,
                          EventOnPlunderpopStealSuccess::kId,
                          EventOnStealBaseBlockingActivated::kId,
                          EventToggleRagdoll::kId,
                          EventOnLuckyBlockOpened::kId,
                          EventOnStealPlayerRebirth::kId};
    HeadlessMatch match(TestAssets(), "Plunderpop", 1, kMaxPlayers);
    // Ends as soon as every event has been seen, or after 600 seconds of match time.
    while (!missing.empty() && match.Frame().Number() < 600 * kTicksPerSecond) {
        match.Step();
        for (size_t index = 0; index < match.Events().Count(); ++index) missing.erase(match.Events()[index].Id);
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(FindBrokenStealRules(match.Frame()), IsEmpty());
}

TEST(StealEnduranceTest, PlayersComingAndGoingLeaveNothingBehind) {
    StealMatch match;
    RuntimePlayer save = SaveWith(30, 9);
    save.IsPurchasedAdditionalSlot = true;
    save.Steal_IsFirstGame = false;
    save.LuckyBlocksData = {{0, 1}};
    // Empties the match, fills it again with the same saves and returns the snapshot size and the
    // heap in use, which can then be compared between rounds.
    const auto replaceEveryone = [&] {
        for (const PlayerSlot player : kPlayerSlots) match.Leave(player);
        // Gives the leavers time to disappear before their bases are handed out again.
        match.Step(20);
        for (const PlayerSlot player : kPlayerSlots) match.Join(player, save);
        // What walks the path comes and goes by the clock.
        match.Frame().GetOrAddSingleton<PlunderpopSpawnTimer>() = {};
        match.ClearEvents();
        return std::pair(Snapshot::Write(match.Frame()).size(), match.Frame().Heap().UsedBytes());
    };

    // Two rounds are thrown away, so that storage which grows on first use has its lasting size
    // before the third is measured.
    replaceEveryone();
    replaceEveryone();
    const auto [snapshotBytes, heapBytes] = replaceEveryone();
    EXPECT_LT(snapshotBytes, 128 * 1024);
    // Smaller is fine, but a single byte more in any of the six rounds counts as something left
    // behind.
    for (int round = 0; round < 6; ++round) EXPECT_THAT(replaceEveryone(), Pair(Le(snapshotBytes), Le(heapBytes)));
}

}  // namespace
}  // namespace zovu::simulation
