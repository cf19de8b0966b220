#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zovu::lockstep {

class ContentValue;
struct ConfigAsset;
struct TypeInfo;

enum class TypeKind {
    Bool,  ///< four bytes in a stream
    Signed,
    Unsigned,
    Enum,
    Fixed,
    Entity,
    Player,
    AssetRef,
    FixedText,
    Text,  ///< std::string
    Record,
    Union,   ///< a record whose first field is a tag: n selects the nth field after it, and 0 none
    Array,   ///< a fixed number of elements in place
    Vector,  ///< std::vector
    HeapList,
    HeapSet,
    HeapDictionary,  ///< its element is a record of Key and Value
};

struct FieldInfo {
    std::string_view Name;
    size_t Offset = 0;
    const TypeInfo* Type = nullptr;
    bool IsAuthorable = true;
};

struct EnumeratorInfo {
    std::string_view Name;
    int64_t Value = 0;
};

/// A type's description at run time, made by `TypeOf`. Everything that works on any type is an ordinary function
/// over it, so that none of that code is compiled again for each of some four hundred types.
struct TypeInfo {
    TypeKind Kind = TypeKind::Record;
    std::string_view Name;
    size_t Size = 0;

    std::vector<FieldInfo> Fields;  ///< of a record or union, in declared order
    bool HasAuthorableList = false;
    bool OwnsHeapCollections = false;  ///< at any depth
    std::vector<EnumeratorInfo> Enumerators;

    const TypeInfo& (*Element)() = nullptr;  ///< a function, since a type may hold a vector of itself
    size_t Count = 0;                        ///< of an array

    /// Puts the default value into raw storage. Only types that can lie in a frame have it.
    void (*Construct)(void* storage) = nullptr;
    size_t (*VectorSize)(const void* vector) = nullptr;
    void (*ResizeVector)(void* vector, size_t count) = nullptr;
    std::byte* (*VectorData)(const void* vector) = nullptr;
    /// Whether a reference of this type may point at the asset.
    bool (*Accepts)(const ConfigAsset& asset) = nullptr;
    /// Set for a type that has a content format of its own.
    void (*ReadContent)(const ContentValue& content, void* value) = nullptr;

    bool IsHeapCollection() const { return Kind >= TypeKind::HeapList; }
    const FieldInfo* FindField(std::string_view name) const;
};

template <class T>
T LoadAs(const void* value) {
    T result;
    std::memcpy(&result, value, sizeof(T));
    return result;
}

template <class T>
void StoreAs(void* value, const T& source) {
    std::memcpy(value, &source, sizeof(T));
}

inline const std::byte* Advance(const void* value, size_t bytes) {
    return static_cast<const std::byte*>(value) + bytes;
}
inline std::byte* Advance(void* value, size_t bytes) {
    return static_cast<std::byte*>(value) + bytes;
}

/// The value of an integer or enum of any width.
int64_t LoadInteger(const TypeInfo& type, const void* value);
void StoreInteger(const TypeInfo& type, void* value, int64_t number);

/// The text of a `Text` or `FixedText`.
std::string_view LoadText(const TypeInfo& type, const void* value);
/// A `FixedText` keeps the whole characters that fit. Returns whether all did.
bool StoreText(const TypeInfo& type, void* value, std::string_view text);

/// The member of a union that its tag selects, or null.
const FieldInfo* ActiveCase(const TypeInfo& type, const void* value);

/// Marks as authorable only the fields in a comma-separated list.
void RestrictAuthorableFields(TypeInfo& type, std::string_view names);

}  // namespace zovu::lockstep
