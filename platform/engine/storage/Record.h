#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Lists the public fields of a record, inside its definition and in the order in which they are written.
#define ZOVU_RECORD(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

/// The same for a record that extends another one, whose fields come first.
#define ZOVU_DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

namespace zovu::engine {

/// How a record spells its field `CreatedAt` in JSON. A record chooses with `static constexpr KeyStyle kKeyStyle`.
enum class KeyStyle {
    AsDeclared,
    LowerCamel,  // createdAt
    SnakeCase,   // created_at
};

}  // namespace zovu::engine
