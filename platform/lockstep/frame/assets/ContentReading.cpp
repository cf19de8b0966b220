// How each kind of value is written in content; docs/maps.md tells the same to authors.

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/lockstep/frame/assets/AssetLoader.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::lockstep {
namespace {

// Lists the permitted names for an error message, so that an author sees what could have been
// written.
template <class Entries, class Predicate>
std::string ListNames(const Entries& entries, Predicate isListed) {
    std::vector<std::string_view> names;
    for (const auto& entry : entries) {
        if (isListed(entry)) names.push_back(entry.Name);
    }
    return fmt::to_string(fmt::join(names, ", "));
}

const std::string& ReadText(const ContentValue& content) {
    if (!content.IsText()) content.Fail("a text");
    return content.Source().get_ref<const std::string&>();
}

// A path to a node may stand in for a number and gives the index of the node's static collider,
// which is negative if it has none.
int64_t ReadWholeNumber(const ContentValue& content) {
    if (content.NamesNode()) {
        if (content.Node().Collider < 0) content.Fail("a node with a static collider");
        return content.Node().Collider;
    }
    const Json& source = content.Source();
    // The parser keeps large positive numbers as unsigned. From 9223372036854775808 on they would
    // turn negative in the conversion to `int64_t`, so they are refused here.
    if (!source.is_number_integer() || (source.is_number_unsigned() && source.get<uint64_t>() > INT64_MAX)) {
        content.Fail("a whole number");
    }
    return source.get<int64_t>();
}

// Takes a number, a name or a list of either, whose values are combined bit by bit: names that
// stand for 1 and 4 give 5, and an empty list gives 0. A number is not compared with the
// enumerators, only later with the size of the field.
int64_t ReadEnumerator(const ContentValue& content, const TypeInfo& type) {
    if (content.Source().is_number_integer()) return ReadWholeNumber(content);
    if (content.IsList()) {
        int64_t flags = 0;
        for (const ContentValue& flag : content.Items()) flags |= ReadEnumerator(flag, type);
        return flags;
    }
    const auto found = std::ranges::find(type.Enumerators, ReadText(content), &EnumeratorInfo::Name);
    if (found == type.Enumerators.end())
        content.Fail("one of " + ListNames(type.Enumerators, [](auto&) { return true; }));
    return found->Value;
}

// Stores the number and reads it back to see whether it survived: 300 in an unsigned field of 8
// bits comes back as 44. The sign is tested apart, because in 64 bits a negative number has the
// same bits as a large unsigned one and would pass.
void StoreChecked(const ContentValue& content, const TypeInfo& type, void* value, int64_t number) {
    StoreInteger(type, value, number);
    if (LoadInteger(type, value) != number || (number < 0 && type.Kind == TypeKind::Unsigned)) {
        content.Fail(fmt::format("a number that fits {} {}bits", 8 * type.Size,
                                 type.Kind == TypeKind::Signed ? "" : "unsigned "));
    }
}

/// The parser's double prints as the shortest decimal that gives it back, which is the decimal as it was written.
Fixed64 ReadFixed(const ContentValue& content) {
    const Json& source = content.Source();
    // Going through the text keeps binary floating point out of the conversion, so each peer gets
    // the same fixed value.
    const std::optional<Fixed64> value = source.is_number() ? Fixed64::Parse(source.dump()) : std::nullopt;
    if (!value) content.Fail("a number");
    return *value;
}

PlayerSlot ReadPlayer(const ContentValue& content) {
    const int64_t index = ReadWholeNumber(content);
    if (index < 0 || index >= kMaxPlayers) content.Fail("a player's index");
    return PlayerSlot(static_cast<int>(index));
}

// Entities and heap collections are not written into the value itself. They are noted in the
// surrounding prototype with their offset, so there has to be one.
PrototypeData& PrototypeOf(const ContentValue& content) {
    if (!content.Scope().Prototype) content.Fail("no entity or heap collection outside a component");
    return *content.Scope().Prototype;
}

SceneEntityId ReadSceneEntityId(const ContentValue& content) {
    if (!content.NamesNode()) return content.As<SceneEntityId>();
    // Outside a map there are no nodes to look up, so "@." must be dealt with before `Node` is
    // used. It means the entity that the prototype describes.
    if (!content.Scope().Map && content.Source() == "@.") return kEntityItself;
    if (content.Node().Entity < 0) content.Fail("a node that is an entity");
    // Scene ids start at 1 while the nodes count entities from 0, so the first entity has the id
    // 1.
    return content.Node().Entity + 1;
}

// Members that the content leaves out keep the value they had. An unknown name is an error and not
// skipped, so that a misspelt field does not quietly keep its default.
void ReadRecord(const ContentValue& content, const TypeInfo& type, void* value) {
    for (const auto& [name, member] : content.Members()) {
        if (name == "ForEach") continue;
        const FieldInfo* field = type.FindField(name);
        if (!field || !field->IsAuthorable) {
            const std::string names = ListNames(type.Fields, [](const FieldInfo& each) { return each.IsAuthorable; });
            member.Fail(fmt::format("a field that content may set in {} ({})", type.Name, names));
        }
        member.ReadInto(*field->Type, Advance(value, field->Offset));
    }
}

/// The case is named in capitals under "CaseName", and only its own member is read.
void ReadUnion(const ContentValue& content, const TypeInfo& type, void* value) {
    const std::string caseName = content.Has("CaseName") ? ReadText(content["CaseName"]) : "";
    // Without a case name the union is left as it was, even if members are written.
    if (caseName.empty()) return;

    const auto inCapitals = [](char letter) { return static_cast<char>(std::toupper(letter)); };
    // Field 0 holds the tag, and the cases follow from 1. With the fields Tag, Circle and Box,
    // "BOX" stores the tag 2.
    for (size_t tag = 1; tag < type.Fields.size(); ++tag) {
        const FieldInfo& member = type.Fields[tag];
        // Only the member's name is put in capitals, so "Box" in content matches nothing.
        if (!std::ranges::equal(caseName, member.Name, {}, {}, inCapitals)) continue;
        StoreInteger(*type.Fields.front().Type, Advance(value, type.Fields.front().Offset), static_cast<int64_t>(tag));
        // The case may be named without its member, which then keeps its defaults.
        if (content.Has(member.Name)) content[member.Name].ReadInto(*member.Type, Advance(value, member.Offset));
        return;
    }
    // An unknown case is logged and loading goes on, with the tag untouched.
    content.Scope().Loader->Log().Error("{}: unknown union field \"{}\"", content.Path(), caseName);
}

// A wrong length is only a warning. Three elements for an array of five set the first three and
// leave the other two as they were; of seven, the last two are ignored.
void ReadArray(const ContentValue& content, const TypeInfo& type, void* value) {
    const std::vector<ContentValue> items = content.Items();
    const size_t used = std::min(items.size(), type.Count);
    if (items.size() != type.Count) {
        content.Scope().Loader->Log().Warning("{}: {} elements for an array of {}, {} used", content.Path(),
                                              items.size(), type.Count, used);
    }
    for (size_t i = 0; i < used; ++i) items[i].ReadInto(type.Element(), Advance(value, i * type.Element().Size));
}

void ReadVector(const ContentValue& content, const TypeInfo& type, void* value) {
    const std::vector<ContentValue> items = content.Items();
    // The vector gets its full size before any element is read, because resizing may move the
    // elements and they are read in place.
    type.ResizeVector(value, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].ReadInto(type.Element(), type.VectorData(value) + i * type.Element().Size);
    }
}

void ReadHeapCollection(const ContentValue& content, const TypeInfo& type, void* value) {
    const std::vector<ContentValue> items = content.Items();
    // An empty collection needs no entry, and so it is also allowed where there is no prototype.
    if (items.empty()) return;

    std::vector<PrototypeData> elements;
    // The elements cannot go into a frame's heap yet, so each is kept as a prototype of its own.
    // The owner notes them with the collection's type and its offset in the component.
    for (const ContentValue& item : items) elements.push_back(PrototypeData::Read(item, type.Element()));
    PrototypeData& owner = PrototypeOf(content);
    owner.Collections.push_back({owner.OffsetOf(value), &type, std::move(elements)});
}

template <size_t N>
std::array<Fixed64, N> ReadNumbers(const ContentValue& content) {
    // The length is checked here because reading an array would only warn, and a vector with a
    // missing coordinate must be an error.
    if (!content.IsList() || content.Source().size() != N) content.Fail(fmt::format("a list of {} numbers", N));
    return content.As<std::array<Fixed64, N>>();
}

}  // namespace

// A type's own reader goes before its kind. That is how a vector or a curve is read from a list
// although it is built from fields.
void ContentValue::ReadInto(const TypeInfo& type, void* value) const {
    type.ReadContent ? type.ReadContent(*this, value) : ReadFieldsInto(type, value);
}

void ContentValue::ReadFieldsInto(const TypeInfo& type, void* value) const {
    switch (type.Kind) {
        case TypeKind::Bool:
            if (!Source().is_boolean()) Fail("true or false");
            return StoreAs(value, Source().get<bool>());
        case TypeKind::Signed:
        case TypeKind::Unsigned: return StoreChecked(*this, type, value, ReadWholeNumber(*this));
        case TypeKind::Enum: return StoreChecked(*this, type, value, ReadEnumerator(*this, type));
        case TypeKind::Fixed: return StoreAs(value, ReadFixed(*this));
        case TypeKind::Player: return StoreAs(value, ReadPlayer(*this));
        case TypeKind::Entity: {
            PrototypeData& owner = PrototypeOf(*this);
            // The value itself is not written here; the scene id is kept beside its offset until
            // there is an entity to put in its place.
            return owner.Entities.push_back({owner.OffsetOf(value), ReadSceneEntityId(*this)});
        }
        // This may load the asset first, which leads back into this function for that asset's
        // fields. A null reference stores 0.
        case TypeKind::AssetRef: return StoreAs(value, scope_.Loader->Resolve(*this, type));
        case TypeKind::FixedText:
        case TypeKind::Text:
            if (!StoreText(type, value, ReadText(*this)))
                scope_.Loader->Log().Error("{}: the text is cut to fit", path_);
            return;
        case TypeKind::Record: return ReadRecord(*this, type, value);
        case TypeKind::Union: return ReadUnion(*this, type, value);
        case TypeKind::Array: return ReadArray(*this, type, value);
        case TypeKind::Vector: return ReadVector(*this, type, value);
        case TypeKind::HeapList:
        case TypeKind::HeapSet:
        case TypeKind::HeapDictionary: return ReadHeapCollection(*this, type, value);
    }
}

void ReadContent(const ContentValue& content, FixedVector2& value) {
    const auto [x, y] = ReadNumbers<2>(content);
    value = {x, y};
}

// A path to a node gives the node's position, so a place marked in the map need not be copied as
// numbers.
void ReadContent(const ContentValue& content, FixedVector3& value) {
    if (content.NamesNode()) {
        value = content.Node().Pose.Position;
    } else {
        const auto [x, y, z] = ReadNumbers<3>(content);
        value = {x, y, z};
    }
}

void ReadContent(const ContentValue& content, FixedQuaternion& value) {
    // Without a node, the rotation is written as three Euler angles.
    value = content.NamesNode() ? content.Node().Pose.Rotation : FixedQuaternion::Euler(content.As<FixedVector3>());
}

void ReadContent(const ContentValue& content, FixedCurve& value) {
    const auto rows = content.As<std::vector<std::vector<Fixed64>>>();
    std::vector<FixedCurveKey> keys;
    for (const std::vector<Fixed64>& row : rows) {
        if (row.size() != 2 && row.size() != 3) content.Fail("keys of [time, value] or [time, value, slope]");
        // A repeated time is refused as well, so each key lies strictly after the one before it.
        if (!keys.empty() && row[0] <= keys.back().Time) content.Fail("keys in order of time");
        keys.push_back({row[0], row[1]});
    }
    // The slopes are laid over the linear curve, so a row without one keeps its linear tangents.
    // In [[0, 0], [2, 10, 0]] the second key becomes flat on both sides and the first stays
    // linear.
    value = FixedCurve::Linear(std::move(keys));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row and key share an index, which holds because the rows were checked to be in order of
        // time.
        if (rows[i].size() == 3) value.Keys[i].InTangent = value.Keys[i].OutTangent = rows[i][2];
    }
}

}  // namespace zovu::lockstep
