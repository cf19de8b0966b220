/*
 * Lays property changes over a map and measures values and maps against the limits on count and
 * total size.
 */
#include "platform/relay/protocol/Properties.h"

#include "platform/relay/protocol/Limits.h"

namespace zovu::relay {
namespace {

// Values other than strings count as 8 bytes, even a bool or an empty value, so the key "hp" with
// an int32_t takes 2 + 8 = 10.
size_t SizeOf(const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? text->size() : sizeof(int64_t);
}

}  // namespace

Properties Merged(Properties properties, const Properties& changes) {
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            properties.erase(key);
        } else {
            properties.insert_or_assign(key, value);
        }
    }
    return properties;
}

bool IsWithinLimits(const PropertyValue& value) {
    return SizeOf(value) <= kMaxPropertyBytes;
}

bool IsWithinLimits(const Properties& properties) {
    size_t bytes = 0;
    for (const auto& [key, value] : properties) bytes += key.size() + SizeOf(value);
    return properties.size() <= kMaxProperties && bytes <= kMaxPropertyBytes;
}

}  // namespace zovu::relay
