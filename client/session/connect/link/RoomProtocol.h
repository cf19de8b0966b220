#pragma once

#include <cstdint>

// What the game's clients agree on among themselves. The relay only passes it on.

namespace zovu::client {

/// Properties of a room, which only its master sets.
inline constexpr const char* kMapGuidProperty = "MAP-GUID";    // int64
inline constexpr const char* kHideRoomProperty = "HIDE-ROOM";  // bool: nobody finds it once it has started
inline constexpr const char* kStartedProperty = "STARTED";     // bool

/// Properties of a player.
inline constexpr const char* kSavedCharacterProperty = "SavedCharacter";  // JSON text
inline constexpr const char* kIsAutoProperty = "IsAuto";                  // bool: did not come to meet friends

/// Events of a room, which count only from its master.
inline constexpr std::uint8_t kStartRoomEvent = 110;
inline constexpr std::uint8_t kTimerRoomEvent = 111;  // int32: the seconds left

}  // namespace zovu::client
