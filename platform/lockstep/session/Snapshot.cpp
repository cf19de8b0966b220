/*
 * Turns a frame into bytes by walking the schema's types, and back again. The write and read
 * functions mirror each other, so a change to the order or width of a field must be made on both
 * sides. WriteState serves both the snapshot and the checksum, which keeps player data out of the
 * hash. Read fills a separate frame and copies it over the target only when everything has been
 * decoded.
 */
#include "platform/lockstep/session/Snapshot.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/types/ValueCodec.h"

namespace zovu::lockstep {
namespace {

/// Ends the run of entities that have one component type.
constexpr uint16_t kEndOfType = 0xFFFF;
/// Leaves room to count on for years without overflow.
constexpr int32_t kMaxFrameNumber = 1 << 30;

// Lives in the simulation as an extension, so checksums taken tick after tick share one buffer.
// Two checksums on the same simulation must therefore not run at the same time.
struct ChecksumBuffer {
    Bytes Data;
};

}  // namespace

Bytes Snapshot::Write(const SimFrame& frame) {
    Bytes bytes;
    ByteWriter writer(bytes);
    writer.Write<int32_t>(frame.Number());
    WriteState(writer, frame);
    WritePlayerData(writer, frame);
    return bytes;
}

uint64_t Snapshot::Checksum(const SimFrame& frame) {
    Bytes& bytes = frame.Context().Extension<ChecksumBuffer>().Data;
    bytes.clear();
    ByteWriter writer(bytes);
    WriteState(writer, frame);
    // WriteState leaves out the frame number, so it enters as the seed, and equal states at
    // different ticks hash differently.
    return XXH64(bytes.data(), bytes.size(), frame.Number());
}

void Snapshot::Read(ByteSpan bytes, SimFrame& frame) {
    if (bytes.size() > kMaxBytes) throw DecodeError("The snapshot is too large");

    SimFrame read(frame.Context());
    ByteReader reader(bytes);
    read.number_ = reader.Read<int32_t>();
    if (read.number_ < 0 || read.number_ > kMaxFrameNumber) throw DecodeError("The snapshot's tick is out of range");
    try {
        ReadGlobals(reader, read);
        ReadEntities(reader, read);
        ReadComponents(reader, read);
    } catch (const SimError& error) {
        throw DecodeError(error.what());
    }
    ReadPlayerData(reader, read);
    reader.ExpectEnd();
    // The only write to the target, after the last check that can throw.
    frame.CopyFrom(read);
}

void Snapshot::WriteState(ByteWriter& writer, const SimFrame& frame) {
    const EntityTable& entities = frame.entities_;
    WriteValue(writer, *frame.layout_.Type, &frame.Globals<std::byte>(), &frame.heap_);

    writer.Write(entities.IndexLimit());
    // An entity's index is not written but follows from its position, so no index below the limit
    // may be left out.
    for (uint32_t index = 0; index < entities.IndexLimit(); ++index) writer.Write(entities.At(index).Version);

    for (const ComponentType& type : frame.Context().Schema().Components) {
        const std::array pool{type.Pool};
        // The search begins at the index it is given, and kMaxEntities means that none is left.
        // For a component on entities 2 and 5 this writes 2, its value, 5, its value and then the
        // end mark. kMaxEntities must not exceed 0xFFFF, or an index could pass for that mark.
        for (uint32_t index = 0; (index = entities.NextIndex(frame.heap_, pool, index)) != kMaxEntities; ++index) {
            writer.Write(static_cast<uint16_t>(index));
            WriteValue(writer, *type.Type, frame.FindComponent(type.Pool, entities.At(index)), &frame.heap_);
        }
        writer.Write(kEndOfType);
    }
}

void Snapshot::WritePlayerData(ByteWriter& writer, const SimFrame& frame) {
    for (const PlayerSlot player : kPlayerSlots) {
        const SimSchema::Message& data = frame.StateOf(player).Data;
        const Bytes bytes =
            data.Value ? frame.Context().Schema().EncodePlayerData(data.Index, data.Value.get()) : Bytes();
        writer.Write<uint8_t>(frame.IsPresent(player));
        // The length is written even when there is no data, as 0, because the reader expects one
        // for each slot.
        writer.Write(static_cast<uint32_t>(bytes.size()));
        writer.WriteBytes(bytes.data(), bytes.size());
    }
}

void Snapshot::ReadGlobals(ByteReader& reader, SimFrame& frame) {
    ReadValue(reader, *frame.layout_.Type, &frame.Globals<std::byte>(), {&frame.heap_, &frame.Assets()});
    // The map is part of the globals, so it can only be compared once they are read. A mismatch
    // ends the decoding before any entity is restored.
    if (frame.Global<ConfigRef<SceneMap>>(frame.layout_.Map) != frame.Context().Config().Map) {
        throw DecodeError("The snapshot is of another map");
    }
}

void Snapshot::ReadEntities(ByteReader& reader, SimFrame& frame) {
    const auto indexLimit = reader.Read<uint32_t>();
    // Checked before the loop, so a bad count cannot restore entities past the table's end.
    if (indexLimit > kMaxEntities) throw DecodeError("The snapshot has too many entities");
    for (uint32_t index = 0; index < indexLimit; ++index) frame.entities_.Restore({index, reader.Read<uint32_t>()});
}

void Snapshot::ReadComponents(ByteReader& reader, SimFrame& frame) {
    for (const ComponentType& type : frame.Context().Schema().Components) {
        for (uint16_t index; (index = reader.Read<uint16_t>()) != kEndOfType;) {
            // The range is tested before the table is accessed, since the index comes straight
            // from the bytes. The entity must have been restored by ReadEntities, which is why
            // that runs first. An index that appears twice under one type is refused as well,
            // because the component is already there the second time.
            const EntityHandle entity = index < kMaxEntities ? frame.entities_.At(index) : EntityHandle{};
            if (!frame.Exists(entity) || frame.FindComponent(type.Pool, entity)) {
                throw DecodeError(fmt::format("Entity {} cannot have a further {}", index, type.Type->Name));
            }
            void* component = frame.Emplace(type, entity);
            // ReadValue fills in an existing object, so the component is constructed in its
            // storage first.
            type.Type->Construct(component);
            ReadValue(reader, *type.Type, component, {&frame.heap_, &frame.Assets()});
        }
    }
}

void Snapshot::ReadPlayerData(ByteReader& reader, SimFrame& frame) {
    const MessageType& type = frame.Context().Schema().PlayerData;
    for (const PlayerSlot player : kPlayerSlots) {
        SimFrame::Player& state = frame.players_[player.Index()];
        state.IsPresent = reader.Read<uint8_t>() != 0;
        // A system may have made the record longer than one that a player can send, so only the snapshot bounds it.
        ByteReader record(reader.ReadBytes(reader.Read<uint32_t>()));
        if (record.Remaining() == 0) continue;

        const std::shared_ptr<void> data = type.Create();
        ReadValue(record, *type.Type, data.get());
        record.ExpectEnd();
        state.Data = {type.Index, data};
    }
}

}  // namespace zovu::lockstep
