/*
 * Implements the toy game that the session tests play. The input callback stores each player's
 * input in the globals, a player's join data creates a pawn, and PawnSystem then moves that pawn
 * and turns its player's commands into events. WitnessSystem notes pawns that come and go, and
 * Match puts assets, simulation and frame together for a test.
 */
#include "tests/platform/lockstep/support/ToyGame.h"

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/frame/systems/PlayerConnectionSystem.h"
#include "platform/lockstep/frame/systems/SceneEntitiesSystem.h"

namespace zovu::lockstep::toy {
namespace {

class PawnSystem final : public FilteredSystem<EntityTransform, Pawn>, public PlayerDataSetSignal {
public:
    // A pawn made here also walks in the tick that brought the join data, which the positions
    // expected by the tests count on.
    void PlayerDataSet(SimFrame& frame, PlayerSlot player) override {
        const EntityHandle entity = frame.Create();
        frame.Add<EntityTransform>(entity);
        frame.Add(entity, Pawn{.Player = player, .Name = FixedString32(frame.PlayerData<JoinData>(player)->Name)});
        frame.Raise(EventJoined{player});
    }

    void UpdateEntity(SimFrame& frame, EntityHandle, EntityTransform& transform, Pawn& pawn) override {
        // A pawn placed by a map has no player, as Player is not among its authorable fields, and
        // stands still.
        if (!pawn.Player) return;
        transform.Position.X += frame.Globals<Globals>().Inputs[pawn.Player.Index()];
        if (const auto* shout = frame.Command<CommandShout>(pawn.Player)) {
            frame.Raise(EventShouted{shout->Text});
            frame.Raise(EventShouted{shout->Text});
        }
    }
};

SimSchema BuildSchema() {
    SchemaBuilder builder;
    builder.SetGlobals<Globals>();
    builder.SetPlayerData<JoinData>();
    builder.SetMapSettings<Tuning>();
    builder.AddComponents<Pawn, Bag, Ride, Marker>();
    builder.AddCommands<CommandShout>();
    builder.AddEvents<EventJoined, EventShouted>();
    return builder.Build(
        [](SimFrame& frame, PlayerSlot player, PackedInput input) {
            // The one place where inputs enter the frame. UpdateEntity reads them back by the same
            // player index.
            frame.Globals<Globals>().Inputs[player.Index()] = input;
        },
        [](const RuntimeConfig&, const SimulationConfig&) {
            return MakeSystems<SceneEntitiesSystem, PlayerConnectionSystem, WitnessSystem, PawnSystem>();
        });
}

// The sink refers to the list and does not own it, so the list must outlive whatever logs into it.
SimLogSink Into(std::vector<std::string>& lines) {
    return [&lines](SimLogLevel, std::string_view line) { lines.emplace_back(line); };
}

}  // namespace

void Tuning::Validate(const AssetDatabase&) const {
    // Zero is allowed; a negative speed makes the content invalid.
    if (Speed < 0) throw ContentError("Speed: expected 0 or more");
}

void WitnessSystem::ComponentAdded(SimFrame& frame, EntityHandle, Pawn& pawn) {
    // The lines live with the simulation and not in the frame, so a rollback does not take them
    // back.
    frame.Context().Extension<Testimony>().Lines.push_back(fmt::format("+{}", pawn.Name.View()));
}

void WitnessSystem::ComponentRemoved(SimFrame& frame, EntityHandle entity, Pawn& pawn) {
    // An awake pawn has its entity destroyed from within the removal signal, which lets a test
    // provoke a destruction inside a removal.
    if (pawn.IsAwake) frame.Destroy(entity);
    frame.Context().Extension<Testimony>().Lines.push_back(fmt::format("-{}", pawn.Name.View()));
}

const SimSchema& Schema() {
    // Built on the first call and kept until the program ends, so matches can share it by
    // reference.
    static const SimSchema schema = BuildSchema();
    return schema;
}

// The members build on one another in the order of their declaration: the log takes lines from the
// assets on, the configuration needs the map added to the assets, and the frame needs the
// simulation. Both sinks point at this object's own Log.
Match::Match(std::string_view mapJson, const SimSchema& schema)
    : Assets(schema, "no-content", Into(Log)),
      Config{.Seed = 1, .Map = RefTo(Assets.AddMap("Toy", mapJson))},
      Context(Assets, Config, Into(Log)),
      Frame(Context) {
    Context.Initialize(Frame);
}

}  // namespace zovu::lockstep::toy
