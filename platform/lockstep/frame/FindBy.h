#pragma once

#include <algorithm>
#include <memory>

namespace zovu::lockstep {

/// The first record whose field has this value, or null.
template <class Records, class Field, class Value>
auto* FindBy(Records& records, Field field, const Value& value) {
    const auto record = std::ranges::find(records, value, field);
    return record == std::ranges::end(records) ? nullptr : std::to_address(record);
}

}  // namespace zovu::lockstep
