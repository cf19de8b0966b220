#pragma once

namespace zovu::client {

/// Whether the local player could rebirth now: enough cash and every meme that the next level asks for.
struct RebirthRequirementsChecker {
    /// False without the rebirth config, or at the top of its ladder.
    static bool AreRebirthRequirementsMet();
};

}  // namespace zovu::client
