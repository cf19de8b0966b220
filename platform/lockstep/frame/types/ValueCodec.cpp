/*
 * Turns described values into bytes and back by recursing over their TypeInfo. WriteValue and
 * ReadValue switch on the same kinds and must change together, since the stream carries no kinds
 * or names, only contents. Collections and texts are preceded by their length, while an array's
 * count comes from its type. Reading checks counts, entity indices, players, duplicate keys and
 * union tags as it goes and throws DecodeError at the first bad one; asset references are checked
 * only if the context has a database. Heap collections are read from the given heap and rebuilt in
 * the context's heap.
 */
#include "platform/lockstep/frame/types/ValueCodec.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/FrameHeap.h"
#include "platform/lockstep/frame/PlayerSlot.h"
#include "platform/lockstep/frame/assets/AssetDatabase.h"
#include "platform/lockstep/frame/types/Elements.h"

namespace zovu::lockstep {
namespace {

/// Stands in place of the count of a heap collection that does not exist.
constexpr int32_t kNoCollection = -1;

// A missing collection and an empty one stay distinct: handle 0 writes -1 and nothing more, an
// empty list writes 0, and three elements write 3 and then the elements.
void WriteElements(ByteWriter& writer, const TypeInfo& type, const void* value, const FrameHeap* heap) {
    if (type.IsHeapCollection() && LoadAs<HeapOffset>(value) == 0) return writer.Write(kNoCollection);

    const Elements elements = ElementsOf(type, value, heap);
    // ReadValue takes an array's length from type.Count, so a count here would shift everything
    // after it.
    if (type.Kind != TypeKind::Array) writer.Write(static_cast<int32_t>(elements.Count));
    for (size_t i = 0; i < elements.Count; ++i) WriteValue(writer, elements.Type, elements[i], heap);
}

/// Every element takes at least a byte, so a forged count cannot make us allocate much more than was sent.
size_t CheckedCount(const ByteReader& reader, int32_t count) {
    // The reader is already past the count, so Remaining covers just what follows. A count of 1000
    // with 40 bytes left throws before anything is allocated.
    if (count < 0 || static_cast<size_t>(count) > reader.Remaining()) {
        throw DecodeError(fmt::format("A count of {} with {} bytes left", count, reader.Remaining()));
    }
    return count;
}

// The elements lie side by side, element.Size apart, and must already be constructed, as ReadValue
// fills in existing values.
void ReadElements(ByteReader& reader, const TypeInfo& element, void* data, size_t count, const DecodeContext& context) {
    for (size_t i = 0; i < count; ++i) ReadValue(reader, element, Advance(data, i * element.Size), context);
}

void ReadVector(ByteReader& reader, const TypeInfo& type, void* value, const DecodeContext& context) {
    const size_t count = CheckedCount(reader, reader.Read<int32_t>());
    // Resizing may move the storage, so VectorData is asked for only afterwards.
    type.ResizeVector(value, count);
    ReadElements(reader, type.Element(), type.VectorData(value), count, context);
}

/// No frame holds a key twice in a set or a dictionary, whose lookups would then see only the first.
void ExpectDistinctKeys(const TypeInfo& type, const Elements& elements) {
    if (type.Kind == TypeKind::HeapList) return;

    // A dictionary's key is the first field of its entry; in a set the whole element is the key.
    const FieldInfo* key = type.Kind == TypeKind::HeapDictionary ? &elements.Type.Fields.front() : nullptr;
    const size_t offset = key ? key->Offset : 0;
    const size_t size = key ? key->Type->Size : elements.Type.Size;
    // Views of the raw key bytes are sorted so that equal ones become neighbours: 5, 9, 5 turns
    // into 5, 5, 9 and throws. The byte order need not match the numeric one, as only adjacency
    // matters. The views point into the elements, which must stay in place meanwhile.
    std::vector<std::string_view> keys(elements.Count);
    for (size_t i = 0; i < elements.Count; ++i) keys[i] = {reinterpret_cast<const char*>(elements[i]) + offset, size};
    std::ranges::sort(keys);
    if (std::ranges::adjacent_find(keys) != keys.end()) throw DecodeError("A set or a dictionary holds a key twice");
}

// Needs context.Heap unless the collection is missing, in which case the value keeps the zero
// handle it has by default.
void ReadHeapCollection(ByteReader& reader, const TypeInfo& type, void* value, const DecodeContext& context) {
    const int32_t count = reader.Read<int32_t>();
    if (count == kNoCollection) return;

    const TypeInfo& element = type.Element();
    const HeapOffset collection = context.Heap->AllocateCollection(element.Size, CheckedCount(reader, count));
    // ExpectDistinctKeys finds the collection through the handle stored here.
    StoreAs(value, collection);
    for (int32_t i = 0; i < count; ++i) {
        void* storage = context.Heap->AppendTo(collection);
        // ReadValue expects a default value and leaves parts of it untouched, such as the unused
        // cases of a union or the handle of a missing collection, so raw storage must be
        // initialized first.
        element.Construct(storage);
        ReadValue(reader, element, storage, context);
    }
    ExpectDistinctKeys(type, ElementsOf(type, value, context.Heap));
}

// The tag has to be stored before ActiveCase can look at it. A tag of 0 without a case is an empty
// union and ends here; any other tag without a case throws.
void ReadUnion(ByteReader& reader, const TypeInfo& type, void* value, const DecodeContext& context) {
    const FieldInfo& tag = type.Fields.front();
    ReadValue(reader, *tag.Type, Advance(value, tag.Offset), context);
    if (const FieldInfo* member = ActiveCase(type, value)) {
        ReadValue(reader, *member->Type, Advance(value, member->Offset), context);
    } else if (LoadInteger(*tag.Type, Advance(value, tag.Offset)) != 0) {
        throw DecodeError(fmt::format("{} has no such case", type.Name));
    }
}

// A Text is followed by exactly its length in bytes. A FixedText always takes up its whole field,
// because WriteValue copies it whole: a field of 16 bytes is a 2-byte length and 14 bytes of text,
// of which a length of 5 keeps the first 5 and a length of 20 throws.
void ReadText(ByteReader& reader, const TypeInfo& type, void* value) {
    const size_t length =
        type.Kind == TypeKind::Text ? CheckedCount(reader, reader.Read<int32_t>()) : reader.Read<uint16_t>();
    const ByteSpan bytes = reader.ReadBytes(type.Kind == TypeKind::Text ? length : type.Size - sizeof(uint16_t));
    if (length > bytes.size()) throw DecodeError("A text is longer than its field");
    StoreText(type, value, {reinterpret_cast<const char*>(bytes.data()), length});
}

EntityHandle ReadEntity(ByteReader& reader) {
    // Braces evaluate their arguments from left to right, so the two words are read in stream
    // order; parentheses would not promise that.
    const EntityHandle entity{reader.Read<uint32_t>(), reader.Read<uint32_t>()};
    if (entity.Index >= kMaxEntities) throw DecodeError(fmt::format("There is no entity index {}", entity.Index));
    return entity;
}

PlayerSlot ReadPlayer(ByteReader& reader) {
    const int32_t index = reader.Read<int32_t>();
    // Besides 0 to kMaxPlayers - 1, the index -1 is valid. The check comes before a PlayerSlot is
    // made from the number.
    if (index < -1 || index >= kMaxPlayers) throw DecodeError(fmt::format("There is no player {}", index));
    return PlayerSlot(index);
}

// Id 0 is an empty reference and is never looked up. With a database, an unknown id and an asset
// of another type both throw; without one, the id is taken as it comes.
AssetId ReadAssetRef(ByteReader& reader, const TypeInfo& type, const AssetDatabase* assets) {
    const AssetId id = reader.Read<AssetId>();
    if (id != 0 && assets) {
        const ConfigAsset* asset = assets->FindById(id);
        if (!asset || !type.Accepts(*asset)) throw DecodeError(fmt::format("Asset {:x} is no {}", id, type.Name));
    }
    return id;
}

}  // namespace

void WriteValue(ByteWriter& writer, const TypeInfo& type, const void* value, const FrameHeap* heap) {
    const auto writeField = [&](const FieldInfo& field) {
        WriteValue(writer, *field.Type, Advance(value, field.Offset), heap);
    };
    switch (type.Kind) {
        // These kinds are copied as they lie in memory, in the machine's byte order. For a
        // FixedText that includes the bytes beyond its length.
        case TypeKind::Signed:
        case TypeKind::Unsigned:
        case TypeKind::Enum:
        case TypeKind::Fixed:
        case TypeKind::Entity:
        case TypeKind::AssetRef:
        case TypeKind::FixedText: return writer.WriteBytes(value, type.Size);
        // A bool takes four bytes in the stream though its field is smaller; on reading, any
        // nonzero number is true.
        case TypeKind::Bool: return writer.Write<uint32_t>(LoadAs<bool>(value));
        case TypeKind::Player: return writer.Write<int32_t>(LoadAs<PlayerSlot>(value).Index());
        case TypeKind::Text: {
            const std::string_view text = LoadText(type, value);
            writer.Write(static_cast<int32_t>(text.size()));
            return writer.WriteBytes(text.data(), text.size());
        }
        case TypeKind::Record: std::ranges::for_each(type.Fields, writeField); return;
        // Only the tag and the active case are sent, so stale bytes in the other cases never reach
        // the stream.
        case TypeKind::Union:
            writeField(type.Fields.front());
            if (const FieldInfo* member = ActiveCase(type, value)) writeField(*member);
            return;
        case TypeKind::Array:
        case TypeKind::Vector:
        case TypeKind::HeapList:
        case TypeKind::HeapSet:
        case TypeKind::HeapDictionary: return WriteElements(writer, type, value, heap);
    }
}

void ReadValue(ByteReader& reader, const TypeInfo& type, void* value, const DecodeContext& context) {
    switch (type.Kind) {
        case TypeKind::Signed:
        case TypeKind::Unsigned:
        case TypeKind::Enum:
        // Copied rather than cast, since the stream gives no promise of alignment.
        case TypeKind::Fixed: std::memcpy(value, reader.ReadBytes(type.Size).data(), type.Size); return;
        case TypeKind::Bool: return StoreAs(value, reader.Read<uint32_t>() != 0);
        case TypeKind::Entity: return StoreAs(value, ReadEntity(reader));
        case TypeKind::Player: return StoreAs(value, ReadPlayer(reader));
        case TypeKind::AssetRef: return StoreAs(value, ReadAssetRef(reader, type, context.Assets));
        case TypeKind::FixedText:
        case TypeKind::Text: return ReadText(reader, type, value);
        case TypeKind::Record:
            for (const FieldInfo& field : type.Fields) {
                ReadValue(reader, *field.Type, Advance(value, field.Offset), context);
            }
            return;
        case TypeKind::Union: return ReadUnion(reader, type, value, context);
        case TypeKind::Array: return ReadElements(reader, type.Element(), value, type.Count, context);
        case TypeKind::Vector: return ReadVector(reader, type, value, context);
        case TypeKind::HeapList:
        case TypeKind::HeapSet:
        case TypeKind::HeapDictionary: return ReadHeapCollection(reader, type, value, context);
    }
}

}  // namespace zovu::lockstep
