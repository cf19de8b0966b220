#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// The value of a property or the content of a room event. Values of different types are never equal.
using PropertyValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;

using Properties = std::map<std::string, PropertyValue, std::less<>>;

/// The value under the key, or null when there is none or it has another type.
template <typename T>
const T* FindProperty(const Properties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
}

/// The properties with the changes laid over them. A change without a value removes its key.
Properties Merged(Properties properties, const Properties& changes);

bool IsWithinLimits(const PropertyValue& value);
bool IsWithinLimits(const Properties& properties);

}  // namespace zovu::relay
