/*
 * Guards the layout and the rules of the game's data types. Filler walks the type descriptions and
 * writes a value into the fields it meets, so that a frame holding every component can go through
 * a snapshot and be compared with its copy and with a pinned checksum. The other tests pin event
 * ids and flags, refuse map content that sets protected state, and check the drive train's cases
 * and the encoding of join data.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/frame/types/Serialize.h"
#include "platform/lockstep/frame/types/ValueHash.h"
#include "platform/lockstep/session/FrameDiff.h"
#include "platform/lockstep/session/Snapshot.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/karts/DriveTrain.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::simulation {
namespace {

/// Gives every field of any type a value that is not its default, and that differs from its neighbours'.
class Filler {
public:
    Filler(SimFrame& frame, std::vector<const ConfigAsset*> assets) : frame_(frame), assets_(std::move(assets)) {}

    void Fill(const TypeInfo& type, void* value) {
        ++number_;
        switch (type.Kind) {
            case TypeKind::Bool: return StoreAs(value, true);
            case TypeKind::Signed:
            // While number_ is below 256, the product repeats it in five bytes: 3 gives
            // 0x0303030303, so a value stored too narrowly shows up. The lowest bit is forced on
            // because 256 would otherwise leave zero in a one-byte field.
            case TypeKind::Unsigned: return StoreInteger(type, value, number_ * 0x01010101'01 | 1);
            case TypeKind::Enum: return StoreInteger(type, value, type.Enumerators.back().Value);
            // Negative, so that the sign has to survive as well.
            case TypeKind::Fixed: return StoreAs(value, Fixed64::FromRaw(-number_ * 0x01010101'01));
            case TypeKind::Entity: return StoreAs(value, frame_.Create());
            case TypeKind::Player: return StoreAs(value, PlayerSlot(static_cast<int>(number_ % kMaxPlayers)));
            case TypeKind::AssetRef: return StoreAs(value, AssetFor(type));
            case TypeKind::Text:
            case TypeKind::FixedText: StoreText(type, value, fmt::format("Зову {}", number_)); return;
            case TypeKind::Record:
                for (const FieldInfo& field : type.Fields) Fill(*field.Type, Advance(value, field.Offset));
                return;
            case TypeKind::Union:
                // Field 0 is the tag, and the value 1 selects the case that field 1 holds. The
                // other cases are not filled.
                StoreInteger(*type.Fields[0].Type, value, 1);
                return Fill(*type.Fields[1].Type, Advance(value, type.Fields[1].Offset));
            case TypeKind::Array:
                for (size_t i = 0; i < type.Count; ++i) Fill(type.Element(), Advance(value, i * type.Element().Size));
                return;
            // FAIL returns from the function, which compiles only because Fill returns void.
            case TypeKind::Vector: FAIL() << "A component holds no vector";
            case TypeKind::HeapList:
            case TypeKind::HeapSet:
            case TypeKind::HeapDictionary: return StoreAs(value, CollectionOf(type.Element()));
        }
    }

private:
    AssetId AssetFor(const TypeInfo& reference) const {
        const auto asset =
            std::ranges::find_if(assets_, [&](const ConfigAsset* each) { return reference.Accepts(*each); });
        // A reference that accepts none of the loaded assets gets 0.
        return asset == assets_.end() ? 0 : (*asset)->Guid;
    }

    HeapOffset CollectionOf(const TypeInfo& element) {
        // Makes room for two elements and fills them in place. Fill calls this again for
        // collections inside an element.
        const HeapOffset collection = frame_.Heap().AllocateCollection(element.Size, 2);
        for (int i = 0; i < 2; ++i) Fill(element, frame_.Heap().AppendTo(collection));
        return collection;
    }

    SimFrame& frame_;
    std::vector<const ConfigAsset*> assets_;
    // Goes up with every call of Fill, records included, so a value depends on the order in which
    // fields are visited.
    int64_t number_ = 0;
};

/// A default asset of each type whose defaults are valid content.
std::vector<const ConfigAsset*> AddDefaultAssets(AssetDatabase& assets) {
    std::vector<const ConfigAsset*> added;
    for (const AssetType& type : assets.Schema().Assets) {
        const std::string_view name = type.Type->Name;
        try {
            // Each type gets a map of its own, so a type whose defaults are refused costs nothing
            // but itself.
            assets.AddMap(name, fmt::format(R"({{"Assets": {{"Default": {{"Type": "{}"}}}}}})", name));
            added.push_back(assets.FindById(AssetIdOf(fmt::format("{}/Default", name))));
        } catch (const ContentError&) {
            continue;
        }
    }
    return added;
}

TEST(GameSchemaTest, AFrameWithEveryComponentSurvivesASnapshotWithItsPinnedChecksum) {
    SimSchema schema = GameSchema();
    // Without systems, none can change the frame while it is being initialised.
    schema.CreateSystems = [](const RuntimeConfig&, const SimulationConfig&) { return SystemArray(); };
    AssetDatabase assets(schema, "no-content");
    Simulation simulation(assets, {.Seed = 1, .Map = RefTo(assets.AddMap("Empty", "{}"))});
    SimFrame frame(simulation);
    simulation.Initialize(frame);

    Filler filler(frame, AddDefaultAssets(assets));
    const EntityHandle entity = frame.Create();
    for (const ComponentType& component : schema.Components) {
        // The component starts as zero bytes, so whatever Fill does not write still has a known
        // value.
        const std::vector<std::byte> zeros(component.Type->Size);
        filler.Fill(*component.Type, frame.AddComponent(component.Pool, entity, zeros.data()));
    }
    filler.Fill(*schema.Globals.Type, &GlobalsOf(frame));
    // Fill has put a value into Map too, so it is set back to the map that the frame runs on.
    GlobalsOf(frame).Map = RefTo(frame.Map());

    SimFrame copy(simulation);
    Snapshot::Read(Snapshot::Write(frame), copy);
    // Listing the differences first names what was lost, which unequal checksums alone cannot do.
    for (const FrameDifference& difference : DiffFrames(frame, copy)) ADD_FAILURE() << difference.ToString();
    EXPECT_EQ(Snapshot::Checksum(copy), Snapshot::Checksum(frame));
    // Peers must agree on this. It changes, rightly, with the order or the width of any field in the frame.
    EXPECT_EQ(Snapshot::Checksum(frame), 17405829999651229392u);
}

TEST(GameSchemaTest, EventIdsAreDenseAndKeepTheirFlags) {
    const std::vector<EventType>& events = GameSchema().Events;
    ASSERT_EQ(events.size(), FrameEvents::kEventTypeCount);
    EXPECT_EQ(std::ranges::count(events, nullptr, &EventType::Type), 0);
    // Flags are compared as a whole. The two counts make 91 of the 110 events, and the other 19
    // carry different flags.
    EXPECT_EQ(std::ranges::count(events, kSynced, &EventType::Flags), 65);
    EXPECT_EQ(std::ranges::count(events, kUnsynced, &EventType::Flags), 26);

    EXPECT_EQ(FrameEvents::GetEventType(109).Name, "EventOnCollectiblePickupError");
    EXPECT_THROW(FrameEvents::GetEventType(110), std::out_of_range);
    EXPECT_THROW(FrameEvents::GetEventType(-1), std::out_of_range);
    // A parent of -1 means that the event has none.
    for (const auto& [id, parent] : {std::pair(69, -1), {70, 69}, {74, 69}, {75, -1}}) {
        EXPECT_EQ(FrameEvents::GetParentEventID(id), parent) << id;
    }
    EXPECT_EQ(EventHash(84, FrameEvents::GetEventType(84), nullptr), 503);
}

TEST(GameSchemaTest, ContentCannotSetWhatOnlySystemsMay) {
    AssetDatabase assets(GameSchema(), "no-content");
    const auto load = [&assets](std::string_view components) {
        // The component text doubles as the map's name, so that each attempt loads under a
        // different one.
        assets.AddMap(components, fmt::format(R"({{"Nodes": [{{"Components": {}}}]}})", components));
    };
    EXPECT_NO_THROW(load(R"({"SoccerBall": {"PointsCount": 2}})"));
    EXPECT_THROW(load(R"({"SoccerBall": {"GoalIsScored": true}})"), ContentError);
    EXPECT_THROW(load(R"({"Stunable": {"StunLevel": 1}})"), ContentError);
    // Refused even without fields: here the whole component is barred, not just one value in it.
    EXPECT_THROW(load(R"({"IsStun": {}})"), ContentError);
}

TEST(GameSchemaTest, ADriveTrainHoldsOnlyItsCurrentCase) {
    DriveTrain train;
    train.Select(DriveTrainCase::Advanced);
    train.Advanced.RPM = 900;
    // Selecting the current case again must keep its data. Leaving it and coming back, as below,
    // starts it from zero.
    train.Select(DriveTrainCase::Advanced);
    EXPECT_EQ(train.Advanced.RPM, 900);

    train.Select(DriveTrainCase::Arcade);
    train.Select(DriveTrainCase::Advanced);
    EXPECT_EQ(train.Advanced.RPM, 0);
}

TEST(GameSchemaTest, JoinDataArrivesAsItWasSent) {
    // The slots are out of order to show that their order is kept, the cash does not fit in 32
    // bits, and -5 needs its sign.
    const RuntimePlayer sent{.PlayerName = "Аня",
                             .RebirthCount = 255,
                             .Slots = {{7, "B"}, {2, "A"}},
                             .Cash = int64_t{1} << 40,
                             .LuckyBlocksData = {{7, -5}}};
    const auto received = FromByteArray<RuntimePlayer>(GameSchema().EncodePlayerData(sent));
    // FieldsAre matches by position, so it needs an entry for each field in declared order, with
    // defaults for those that were not sent.
    EXPECT_THAT(received,
                testing::FieldsAre("Аня", "", 255, 0,
                                   testing::ElementsAre(testing::FieldsAre(7, "B"), testing::FieldsAre(2, "A")), false,
                                   sent.Cash, false, testing::ElementsAre(testing::FieldsAre(7, -5))));
}

}  // namespace
}  // namespace zovu::simulation
