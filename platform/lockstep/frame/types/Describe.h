#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// The one description of a type. Its encoding, checksum, value hash, diff and content format all derive from it.
// Each macro stands right after the type, in the type's namespace.

/// Lists a record's fields in the order in which they are declared and written.
#define ZOVU_FIELDS(Type, ...) \
    ZOVU_NAME(Type)            \
    BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

/// The same for a record whose base has fields of its own, which come first.
#define ZOVU_DERIVED_FIELDS(Type, Base, ...) \
    ZOVU_NAME(Type)                          \
    BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))

/// Lists an enum's values. Content gives one by name, or a set of flags as a list of names.
#define ZOVU_ENUM(Type, ...) \
    ZOVU_NAME(Type)          \
    BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// Lets templates and maps carry a component, and lists the fields that they may set; the others keep their
/// defaults. A struct inside a component takes all its fields from content unless it has such a list too.
#define ZOVU_AUTHORABLE(Type, ...)                                                               \
    [[maybe_unused]] constexpr const char* AuthorableFieldsOf(::zovu::lockstep::TypeTag<Type>) { \
        return #__VA_ARGS__;                                                                     \
    }

#define ZOVU_NAME(Type)                                                              \
    [[maybe_unused]] constexpr const char* NameOf(::zovu::lockstep::TypeTag<Type>) { \
        return #Type;                                                                \
    }

namespace zovu::lockstep {

template <class T>
struct TypeTag {};

template <class T>
inline constexpr const char* kTypeName = NameOf(TypeTag<T>{});

}  // namespace zovu::lockstep
