/*
 * Finds an entry's presentation by scanning `Items`, converting the UTF-8 key to a `QString` once
 * for all comparisons.
 */
#include "client/steal/data/StealDataSO.h"

#include <algorithm>

namespace zovu::client {

const StealData* StealDataSO::GetPlunderpop(std::string_view key) const {
    const auto entry = std::ranges::find(Items, QString::fromUtf8(key.data(), std::ssize(key)), &StealData::Key);
    return entry == Items.end() ? nullptr : &*entry;
}

}  // namespace zovu::client
