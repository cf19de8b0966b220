/*
 * Turns commands and join data into bytes and back with the help of the type descriptions in the
 * schema, and looks up component and asset types. A command travels as one byte, its place in
 * `Commands`, followed by its fields; join data is the fields alone, as there is just one such
 * type. Decoding a command fills the record kept for its wire id in the caller's storage, while
 * join data gets a new record each time.
 */
#include "platform/lockstep/frame/SimSchema.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/lockstep/frame/types/ValueCodec.h"

namespace zovu::lockstep {
namespace {

template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto entry = std::ranges::find(entries, name, [](const Entry& each) { return each.Type->Name; });
    return entry == entries.end() ? nullptr : &*entry;
}

// The message shares `value` and does not copy it, so a later decode into the same record also
// changes what an earlier message shows.
SimSchema::Message Decode(const MessageType& type, ByteSpan bytes, size_t maxBytes,
                          const std::shared_ptr<void>& value) {
    if (bytes.size() > maxBytes) throw DecodeError(fmt::format("{} is too long", type.Type->Name));
    ByteReader reader(bytes);
    ReadValue(reader, *type.Type, value.get());
    reader.ExpectEnd();
    return {type.Index, value};
}

}  // namespace

const ComponentType& SimSchema::ComponentOfPool(int pool) const {
    // `pool` is used as an index unchecked, so it must be below `kMaxComponentTypes`.
    if (ComponentIdByPool[pool] < 0) throw SimError("A component type is missing from the schema");
    return Components[ComponentIdByPool[pool]];
}

const ComponentType* SimSchema::FindComponent(std::string_view name) const {
    return FindByName(Components, name);
}

const AssetType* SimSchema::FindAssetType(std::string_view name) const {
    return FindByName(Assets, name);
}

Bytes SimSchema::EncodeCommand(int messageIndex, const void* command) const {
    const auto type = std::ranges::find(Commands, messageIndex, &MessageType::Index);
    if (type == Commands.end()) throw SimError("A command type is missing from the schema");

    Bytes bytes;
    ByteWriter writer(bytes);
    // The wire id is the position in `Commands`, not `messageIndex`: the third command goes out as
    // 2. Both ends must therefore list the commands in the same order.
    writer.Write(static_cast<uint8_t>(type - Commands.begin()));
    WriteValue(writer, *type->Type, command);
    return bytes;
}

Bytes SimSchema::EncodePlayerData(int messageIndex, const void* data) const {
    if (messageIndex != PlayerData.Index) throw SimError("The record is not the schema's join data");
    Bytes bytes;
    ByteWriter writer(bytes);
    WriteValue(writer, *PlayerData.Type, data);
    return bytes;
}

// The records stand in the order of `Commands`, which lets `DecodeCommand` pick one by wire id.
SimSchema::CommandStorage SimSchema::MakeCommandStorage() const {
    CommandStorage storage;
    for (const MessageType& type : Commands) storage.push_back(type.Create());
    return storage;
}

SimSchema::Message SimSchema::DecodeCommand(ByteSpan bytes, const CommandStorage& storage) const {
    const auto id = ByteReader(bytes).Read<uint8_t>();
    if (id >= Commands.size()) throw DecodeError(fmt::format("There is no command {}", id));
    // The limit covers the id byte too, so of 8192 bytes 8191 are left for the record.
    return Decode(Commands[id], bytes.subspan(sizeof id), kMaxCommandBytes - sizeof id, storage[id]);
}

SimSchema::Message SimSchema::DecodePlayerData(ByteSpan bytes) const {
    return Decode(PlayerData, bytes, kMaxPlayerDataBytes, PlayerData.Create());
}

}  // namespace zovu::lockstep
