#pragma once

#include "platform/lockstep/frame/types/TypeInfo.h"

namespace zovu::lockstep {

/// A record folds its fields in the ordinal order of their names, as hash * 31 + the field's hash, from a constant of
/// its type. A heap collection counts by its handle, so this is no part of the frame's checksum.
int32_t ValueHash(const TypeInfo& type, const void* value);

/// An event folds its payload the same way in declared order, from the (id + 12)th prime.
int32_t EventHash(int id, const TypeInfo& type, const void* event);

}  // namespace zovu::lockstep
