/*
 * Builds descriptions of C++ types on first use, so that other code can walk values it knows only
 * as `void*`. TypeOf keeps one description per type; MakeTypeInfo picks a Describe overload
 * through TypeTag, then adds the size, the constructor and the content reader. Describing a record
 * also describes what it holds by value. Vectors and heap collections store just the address of
 * their element's TypeOf, to be called later, so a type may hold a collection of itself without
 * re-entering its own initialization.
 */
#pragma once

#include <array>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/HeapCollections.h"
#include "platform/lockstep/frame/PlayerSlot.h"
#include "platform/lockstep/frame/assets/ConfigAsset.h"
#include "platform/lockstep/frame/types/BitSet.h"
#include "platform/lockstep/frame/types/FixedString.h"
#include "platform/lockstep/frame/types/MathFields.h"
#include "platform/lockstep/frame/types/TypeInfo.h"

namespace zovu::lockstep {

/// The run-time description of a type that may be a field. A record that declares `static constexpr bool kIsUnion`
/// is a union; a type with a function `ReadContent(const ContentValue&, T&)` beside it reads its own content, and
/// needs no list of fields if it lives in assets only.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T>
concept ReadsOwnContent = requires(const ContentValue& content, T& value) { ReadContent(content, value); };

// Being no template, this wins over the general Describe below, whose integral branch would
// otherwise take bool as Unsigned.
inline TypeInfo Describe(TypeTag<bool>) {
    return {.Kind = TypeKind::Bool};
}
inline TypeInfo Describe(TypeTag<Fixed64>) {
    return {.Kind = TypeKind::Fixed};
}
inline TypeInfo Describe(TypeTag<EntityHandle>) {
    return {.Kind = TypeKind::Entity};
}
inline TypeInfo Describe(TypeTag<PlayerSlot>) {
    return {.Kind = TypeKind::Player};
}
inline TypeInfo Describe(TypeTag<std::string>) {
    return {.Kind = TypeKind::Text};
}

template <size_t Size>
TypeInfo Describe(TypeTag<FixedString<Size>>) {
    return {.Kind = TypeKind::FixedText};
}

// Name is that of the asset type, not of the reference, and Accepts lets a reader that has looked
// up an asset by its id check that it has this type.
template <class T>
TypeInfo Describe(TypeTag<ConfigRef<T>>) {
    return {.Kind = TypeKind::AssetRef, .Name = kTypeName<T>, .Accepts = &IsAssetOfType<T>};
}

// The element is described at once, because an array owns heap collections exactly when its
// element does. That cannot recurse forever, since no type contains itself by value.
template <class T, size_t N>
TypeInfo Describe(TypeTag<std::array<T, N>>) {
    return {.Kind = TypeKind::Array,
            .OwnsHeapCollections = TypeOf<T>().OwnsHeapCollections,
            .Element = &TypeOf<T>,
            .Count = N};
}

// A bit set passes for the array of its words, so readers need no kind for it. Only the size is
// taken from BitSet itself, in MakeTypeInfo.
template <size_t N>
TypeInfo Describe(TypeTag<BitSet<N>>) {
    return Describe(TypeTag<decltype(BitSet<N>::Words)>{});
}

// The lambdas restore the element type that `void*` hides. VectorData casts constness away so that
// one function serves reading and writing; its pointer holds only until the next ResizeVector. A
// vector of bool does not compile here, as it has no array of bools to point to.
template <class T>
TypeInfo Describe(TypeTag<std::vector<T>>) {
    using Vector = std::vector<T>;
    return {.Kind = TypeKind::Vector,
            .Element = &TypeOf<T>,
            .VectorSize = [](const void* vector) { return static_cast<const Vector*>(vector)->size(); },
            .ResizeVector = [](void* vector, size_t count) { static_cast<Vector*>(vector)->resize(count); },
            .VectorData =
                [](const void* vector) {
                    return reinterpret_cast<std::byte*>(const_cast<T*>(static_cast<const Vector*>(vector)->data()));
                }};
}

template <class T>
TypeInfo Describe(TypeTag<HeapList<T>>) {
    return {.Kind = TypeKind::HeapList, .OwnsHeapCollections = true, .Element = &TypeOf<T>};
}

template <class T>
TypeInfo Describe(TypeTag<HeapSet<T>>) {
    return {.Kind = TypeKind::HeapSet, .OwnsHeapCollections = true, .Element = &TypeOf<T>};
}

template <class K, class V>
TypeInfo Describe(TypeTag<HeapDictionary<K, V>>) {
    return {.Kind = TypeKind::HeapDictionary, .OwnsHeapCollections = true, .Element = &TypeOf<DictionaryEntry<K, V>>};
}

// Measures the offset on a live sample, which works for inherited members too. The flag for heap
// collections spreads upward: one owning field, however deeply nested, marks each record around
// it.
template <class Record, class Field>
void AddField(TypeInfo& type, const char* name, const Record& record, const Field& field) {
    const auto offset = reinterpret_cast<const std::byte*>(&field) - reinterpret_cast<const std::byte*>(&record);
    type.Fields.push_back({name, static_cast<size_t>(offset), &TypeOf<Field>()});
    type.OwnsHeapCollections |= TypeOf<Field>().OwnsHeapCollections;
}

// Key has to be added first: the check for duplicate keys in ValueCodec.cpp takes the front field
// as the key.
template <class K, class V>
TypeInfo Describe(TypeTag<DictionaryEntry<K, V>>) {
    TypeInfo type{.Name = "entry"};
    const DictionaryEntry<K, V> sample{};
    AddField(type, "Key", sample, sample.Key);
    AddField(type, "Value", sample, sample.Value);
    return type;
}

template <class T, template <class...> class List, class... Members>
TypeInfo DescribeRecord(List<Members...>) {
    // Declaring kIsUnion is what counts; its value is not read. A union's first field must be its
    // tag, as the codec reads the front field as such.
    TypeInfo type{.Kind = requires {T::kIsUnion;
}
? TypeKind::Union : TypeKind::Record, .Name = kTypeName<T>
};  // namespace detail
// The sample exists only to measure offsets, so T must be default constructible. In a type without
// fields the fold is empty and leaves it unused.
[[maybe_unused]] const T sample{};
(AddField(type, Members::name, sample, sample.*Members::pointer), ...);
if constexpr (requires { AuthorableFieldsOf(TypeTag<T>{}); }) {
    RestrictAuthorableFields(type, AuthorableFieldsOf(TypeTag<T>{}));
}
return type;
}  // namespace zovu::lockstep

template <class T, template <class...> class List, class... Values>
TypeInfo DescribeEnum(List<Values...>) {
    return {.Kind = TypeKind::Enum,
            .Name = kTypeName<T>,
            .Enumerators = {{Values::name, static_cast<int64_t>(Values::value)}...}};
}

template <class T>
TypeInfo Describe(TypeTag<T>) {
    using namespace boost::describe;
    static_assert(!std::is_floating_point_v<T>, "The simulation's number is Fixed64");
    if constexpr (std::is_integral_v<T>) {
        return {.Kind = std::is_signed_v<T> ? TypeKind::Signed : TypeKind::Unsigned};
    } else if constexpr (std::is_enum_v<T>) {
        return DescribeEnum<T>(describe_enumerators<T>{});
    } else if constexpr (!has_describe_members<T>::value) {
        // Without a list of fields a type is described by its size and ReadContent alone, so it
        // must have the latter. Trivially copyable types are refused even then and have to list
        // their fields.
        static_assert(ReadsOwnContent<T> && !std::is_trivially_copyable_v<T>,
                      "List the type's fields with ZOVU_FIELDS");
        return {};
    } else {
        return DescribeRecord<T>(describe_members < T, mod_public | mod_inherited > {});
    }
}

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo type = Describe(TypeTag<T>{});
    type.Size = sizeof(T);
    // Elements of heap collections are created through Construct in raw storage, so they must be
    // trivially copyable; other types keep the default here.
    if constexpr (std::is_trivially_copyable_v<T>) {
        type.Construct = [](void* storage) { new (storage) T{}; };
    }
    if constexpr (ReadsOwnContent<T>) {
        type.ReadContent = [](const ContentValue& content, void* value) {
            ReadContent(content, *static_cast<T*>(value));
        };
    }
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // Initialized once, even if threads race to the first call, and never moved, so fields can
    // keep plain pointers to it.
    static const TypeInfo type = detail::MakeTypeInfo<T>();
    return type;
}

}  // namespace zovu::lockstep
