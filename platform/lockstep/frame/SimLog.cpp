/*
 * Writes handles as log text: E5.2 for index 5 and version 2, or none.
 */
#include "platform/lockstep/frame/SimLog.h"

namespace zovu::lockstep {

std::string ToString(EntityHandle entity) {
    return entity ? fmt::format("E{}.{}", entity.Index, entity.Version) : "none";
}

std::string ToString(PlayerSlot player) {
    return player ? fmt::to_string(player.Index()) : "none";
}

}  // namespace zovu::lockstep
