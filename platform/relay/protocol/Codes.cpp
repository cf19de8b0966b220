/*
 * Gives refusal codes a readable sentence and disconnect causes their enumerator's name.
 */
#include "platform/relay/protocol/Codes.h"

#include <boost/describe/enum_to_string.hpp>

namespace zovu::relay {

std::string_view MessageOf(RefusalCode code) {
    switch (code) {
        case RefusalCode::RoomNotFound: return "The room does not exist";
        case RefusalCode::RoomFull: return "The room is full";
        case RefusalCode::RoomClosed: return "The room is closed";
        case RefusalCode::RoomNameTaken: return "A room of that name already exists";
        case RefusalCode::TooManyRooms: return "The server cannot open another room";
        case RefusalCode::PlayerStillActive: return "The player is still active in the room";
        case RefusalCode::NoInactivePlayer: return "The room keeps no place for the player";
        case RefusalCode::NoMatchingRoom: return "No matching room was found";
    }
    // Reached by a number that matches no enumerator, which the underlying `int16_t` can hold.
    return {};
}

std::string_view NameOf(DisconnectCause cause) {
    // Looks the name up in the `BOOST_DESCRIBE_ENUM` list, so a new cause must be added there as
    // well.
    return boost::describe::enum_to_string(cause, "");
}

}  // namespace zovu::relay
