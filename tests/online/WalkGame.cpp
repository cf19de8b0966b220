/*
 * Defines a tiny deterministic game whose state sums up everything that reached it. Join data
 * creates a Walker, inputs move it, and WalkSystem folds inputs, data sizes and commands into the
 * Trace in the globals. PulseSystem reports that Trace on every tick, so peers that differ in one
 * input show it from the next pulse on. LoadGame wraps the schema and an empty map for
 * ScriptedPeer, and the two functions at the end let tests inspect a frame.
 */
#include "tests/online/WalkGame.h"

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/frame/systems/PlayerConnectionSystem.h"

namespace zovu::relay::walk {

using namespace lockstep;

struct MapSettings : ConfigAsset {};
ZOVU_FIELDS(MapSettings)

namespace {

void Mix(SimFrame& frame, uint32_t value) {
    uint32_t& trace = frame.Globals<Globals>().Trace;
    // The result depends on the order of the values. Adding 1 makes zeros count too: from 0, a
    // value of 0 gives 1 and another gives 16777620, where the product alone would stay at 0.
    trace = (trace ^ value) * 16777619U + 1;
}

class WalkSystem final : public SimSystem, public PlayerDataSetSignal {
public:
    void OnInit(SimFrame& frame) override { Mix(frame, frame.Context().Config().Seed); }

    void PlayerDataSet(SimFrame& frame, PlayerSlot player) override { frame.Add(frame.Create(), Walker{player}); }

    void Update(SimFrame& frame) override {
        for (auto [entity, walker] : frame.Each<Walker>()) {
            walker.Position += frame.Globals<Globals>().Inputs[walker.Player.Index()];
            // Counts absent ticks in a row; a single tick of presence starts it over.
            walker.AbsentTicks = frame.IsPresent(walker.Player) ? 0 : walker.AbsentTicks + 1;
            if (walker.AbsentTicks >= kSlotRestTicks) frame.Destroy(entity);
        }
        for (const PlayerSlot player : kPlayerSlots) {
            const auto* data = frame.PlayerData<JoinData>(player);
            // Empty slots are mixed in as well, so a tick always adds a value per slot. The
            // luggage is 1500 letters plus the name's length, so an idle "Peer0" adds 1505, and
            // join data shows in the Trace even while the input is 0.
            Mix(frame, frame.Globals<Globals>().Inputs[player.Index()] + (data ? data->Luggage.size() : 0));
            if (const auto* say = frame.Command<CommandSay>(player)) {
                Mix(frame, say->Number);
                frame.Raise(EventSaid{data ? data->Name : "", say->Number});
            }
        }
    }
};

/// Runs before the connection system, which overwrites who was there on the tick before.
class PulseSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override {
        EventPulse pulse{frame.Number(), frame.Globals<Globals>().Trace};
        for (const PlayerSlot player : kPlayerSlots) {
            // Present now but not yet recorded as connected means new on this tick; slot index 2
            // sets the value 4.
            const bool arrives = frame.IsPresent(player) && !frame.ConnectedPlayers().IsSet(player.Index());
            pulse.Arrivals |= arrives << player.Index();
        }
        frame.Raise(pulse);
    }
};

SimSchema BuildSchema() {
    SchemaBuilder builder;
    builder.SetGlobals<Globals>();
    builder.SetPlayerData<JoinData>();
    builder.SetMapSettings<MapSettings>();
    builder.AddComponents<Walker>();
    builder.AddCommands<CommandSay>();
    builder.AddEvents<EventPulse, EventSaid>();
    return builder.Build([](SimFrame& frame, PlayerSlot player,
                            PackedInput input) { frame.Globals<Globals>().Inputs[player.Index()] = input; },
                         [](const RuntimeConfig&, const SimulationConfig&) {
                             // The order matters: the pulse carries the Trace as the tick before
                             // left it, and reads the connection bits before they are renewed.
                             return MakeSystems<PulseSystem, PlayerConnectionSystem, WalkSystem>();
                         });
}

}  // namespace

PeerGame LoadGame() {
    static const SimSchema schema = BuildSchema();
    const auto assets = std::make_shared<AssetDatabase>(schema, "no-content");
    return {
        .Assets = assets, .Config = {.Map = RefTo(assets->AddMap("Plain", "{}"))}, .OnStarted = [](ScriptedPeer& peer) {
            // Too much for one datagram, like the join data of a player who has much.
            peer.Game().SendPlayerData(JoinData{peer.Name, std::string(1500 + peer.Name.size(), 'x')});
        }};
}

const Walker* FindWalker(const SimFrame& frame, PlayerSlot player) {
    for (const auto [entity, walker] : frame.Each<Walker>()) {
        // The pointer leads into the frame itself, so use it only while that frame stays
        // unchanged.
        if (walker.Player == player) return &walker;
    }
    return nullptr;
}

int CountWalkers(const SimFrame& frame) {
    int count = 0;
    for ([[maybe_unused]] const auto each : frame.Each<Walker>()) ++count;
    return count;
}

}  // namespace zovu::relay::walk
