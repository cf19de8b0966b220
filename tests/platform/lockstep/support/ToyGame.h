#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/types/FixedString.h"
#include "tests/platform/lockstep/math/FixedMatchers.h"

/// The smallest game that uses every kind of field: each player walks a pawn, and a command makes it shout.
namespace zovu::lockstep::toy {

struct Globals {
    ConfigRef<SceneMap> Map;
    PlayerBits PlayerLastConnectionState;
    Fixed64 DeltaTime;
    SimRandom RngSession;
    std::array<PackedInput, kMaxPlayers> Inputs{};
    SystemBits Systems;
};
ZOVU_FIELDS(Globals, Map, PlayerLastConnectionState, DeltaTime, RngSession, Inputs, Systems)

enum class Colour : uint8_t { Red = 1, Green = 2, Blue = 4 };
ZOVU_ENUM(Colour, Red, Green, Blue)

struct Tuning : ConfigAsset {
    Fixed64 Speed = 1;
    Colour Paint = Colour::Red;
    uint8_t Lives = 0;
    std::vector<int> Colliders;
    std::vector<EntityTransform> Stops;
    FixedCurve Curve;
    ConfigRef<Tuning> Next;

    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(Tuning, Speed, Paint, Lives, Colliders, Stops, Curve, Next)

struct Pawn {
    PlayerSlot Player;
    bool IsAwake = false;
    FixedString32 Name;
    ConfigRef<Tuning> Config;
};
ZOVU_FIELDS(Pawn, Player, IsAwake, Name, Config)
ZOVU_AUTHORABLE(Pawn, Name, Config)

struct Pocket {
    HeapList<EntityHandle> Things;
};
ZOVU_FIELDS(Pocket, Things)

struct Bag {
    HeapList<Pocket> Pockets;
    HeapDictionary<EntityHandle, Fixed64> Weights;
    std::array<EntityHandle, 2> Straps{};
};
ZOVU_FIELDS(Bag, Pockets, Weights, Straps)
ZOVU_AUTHORABLE(Bag, Pockets, Weights, Straps)

struct Ride {
    static constexpr bool kIsUnion = true;
    int32_t Case = 0;
    Fixed64 Horse;
    FixedVector2 Boat;
};
ZOVU_FIELDS(Ride, Case, Horse, Boat)
ZOVU_AUTHORABLE(Ride, Horse, Boat)

struct Marker {};
ZOVU_FIELDS(Marker)

struct JoinData {
    std::string Name;
};
ZOVU_FIELDS(JoinData, Name)

struct CommandShout : SimCommand {
    std::string Text;
};
ZOVU_FIELDS(CommandShout, Text)

struct EventJoined {
    ZOVU_EVENT(0, kSynced);
    PlayerSlot Player;
};
ZOVU_FIELDS(EventJoined, Player)

/// Raised twice for each command, to show that equal events of one tick are not merged.
struct EventShouted {
    ZOVU_EVENT(1, kUnsynced);
    std::string Text;
};
ZOVU_FIELDS(EventShouted, Text)

/// Remembers the names of the pawns that come and go, outside the frame, for tests to look at.
class WitnessSystem final : public SignalsOnlySystem,
                            public ComponentAddedSignal<Pawn>,
                            public ComponentRemovedSignal<Pawn> {
public:
    void ComponentAdded(SimFrame& frame, EntityHandle entity, Pawn& pawn) override;
    void ComponentRemoved(SimFrame& frame, EntityHandle entity, Pawn& pawn) override;
};
struct Testimony {
    std::vector<std::string> Lines;
};

const SimSchema& Schema();

/// An initialised match on a map with these fields.
struct Match {
    explicit Match(std::string_view mapJson = "{}", const SimSchema& schema = Schema());

    std::vector<std::string> Log;
    AssetDatabase Assets;
    RuntimeConfig Config;
    Simulation Context;
    SimFrame Frame;
};

}  // namespace zovu::lockstep::toy
