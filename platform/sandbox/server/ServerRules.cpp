/*
 * Checks loaded limits against fixed ranges, both ends allowed, and reports a bad one at its own
 * place in the JSON, or at the whole object when the field is not there.
 */
#include "platform/sandbox/server/ServerRules.h"

#include <fmt/format.h>

#include "platform/engine/storage/JsonReader.h"

namespace zovu::sandbox {

void ServerRules::Validate(const engine::JsonReader& json) const {
    const auto require = [&](const char* field, int value, int least, int most) {
        if (value >= least && value <= most) return;
        const auto found = json.Find(field);
        (found ? *found : json).Fail(fmt::format("{} from {} to {}", field, least, most));
    };
    require("RequestSeconds", RequestSeconds, 1, 600);
    require("WriteSeconds", WriteSeconds, 1, 600);
    require("MaxConnections", MaxConnections, 1, 100000);
    // Bounded by the total, so 100 connections in all with 256 for each address fails.
    require("MaxConnectionsPerAddress", MaxConnectionsPerAddress, 1, MaxConnections);
    require("MaxHeadBytes", MaxHeadBytes, 1024, 1 << 20);
    require("MaxBodyBytes", MaxBodyBytes, 0, 256 << 20);
    require("Workers", Workers, 1, 256);
}

}  // namespace zovu::sandbox
