/*
 * Reads and writes values in raw memory as their run-time type description directs. Integers of
 * every width pass through `int64_t`, and both forms of text through a string view. Unions and
 * authorable lists rely on the order and the names of `Fields`.
 */
#include "platform/lockstep/frame/types/TypeInfo.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "platform/lockstep/frame/SimError.h"
#include "platform/lockstep/frame/types/FixedString.h"

namespace zovu::lockstep {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from streams as they lie");

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto field = std::ranges::find(Fields, name, &FieldInfo::Name);
    return field == Fields.end() ? nullptr : &*field;
}

int64_t LoadInteger(const TypeInfo& type, const void* value) {
    const bool isSigned = type.Kind == TypeKind::Signed;
    switch (type.Size) {
        case 1: return isSigned ? int64_t{LoadAs<int8_t>(value)} : LoadAs<uint8_t>(value);
        case 2: return isSigned ? int64_t{LoadAs<int16_t>(value)} : LoadAs<uint16_t>(value);
        // Here only `Unsigned` is zero-extended, while the narrower widths sign-extend only
        // `Signed`. An enum with all bits set thus reads as 255 in one byte, but as -1 in four.
        case 4: return type.Kind == TypeKind::Unsigned ? int64_t{LoadAs<uint32_t>(value)} : LoadAs<int32_t>(value);
        default: return LoadAs<int64_t>(value);
    }
}

void StoreInteger(const TypeInfo& type, void* value, int64_t number) {
    // Takes the low bytes, which come first in little-endian order, and drops the rest: 300 stored
    // in one byte becomes 44.
    std::memcpy(value, &number, type.Size);
}

std::string_view LoadText(const TypeInfo& type, const void* value) {
    if (type.Kind == TypeKind::Text) return *static_cast<const std::string*>(value);
    return {static_cast<const char*>(value) + sizeof(uint16_t), LoadAs<uint16_t>(value)};
}

bool StoreText(const TypeInfo& type, void* value, std::string_view text) {
    if (type.Kind == TypeKind::Text) {
        *static_cast<std::string*>(value) = text;
        return true;
    }
    const std::string_view kept = Utf8Prefix(text, type.Size - sizeof(uint16_t));
    // Clears the bytes past the text as well, because `FixedString` compares its whole array and a
    // longer old text would otherwise leave a tail.
    std::memset(value, 0, type.Size);
    StoreAs(value, static_cast<uint16_t>(kept.size()));
    std::ranges::copy(kept, static_cast<char*>(value) + sizeof(uint16_t));
    return kept.size() == text.size();
}

const FieldInfo* ActiveCase(const TypeInfo& type, const void* value) {
    const FieldInfo& tagField = type.Fields.front();
    const int64_t tag = LoadInteger(*tagField.Type, Advance(value, tagField.Offset));
    // Field 0 is the tag itself, so the tag serves directly as an index. With three fields, tags 1
    // and 2 select a member, and 0, 3 or a negative tag gives null.
    return tag > 0 && tag < std::ssize(type.Fields) ? &type.Fields[tag] : nullptr;
}

void RestrictAuthorableFields(TypeInfo& type, std::string_view names) {
    type.HasAuthorableList = true;
    for (FieldInfo& field : type.Fields) field.IsAuthorable = false;

    constexpr std::string_view kSeparators = ", ";
    // For "X, Y" the first turn takes "X" and moves to 1, the next skips the separators to 3 and
    // takes "Y", and the search from 4 finds nothing and ends the loop. An empty list leaves no
    // field authorable.
    for (size_t start = 0; (start = names.find_first_not_of(kSeparators, start)) != names.npos;) {
        const std::string_view name = names.substr(start, names.find_first_of(kSeparators, start) - start);
        const auto field = std::ranges::find(type.Fields, name, &FieldInfo::Name);
        if (field == type.Fields.end()) throw SimError(fmt::format("{} has no field {} to author", type.Name, name));
        field->IsAuthorable = true;
        start += name.size();
    }
}

}  // namespace zovu::lockstep
