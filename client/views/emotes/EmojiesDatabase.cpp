/*
 * Checks the emoji catalogue for repeated names and finds an entry by its name.
 */
#include "client/views/emotes/EmojiesDatabase.h"

namespace zovu::client {

void EmojiesDatabase::Validate(const engine::JsonReader& json) const {
    for (size_t i = 0; i < Emojies.size(); ++i) {
        // An entry counts itself, so only a count above one means a duplicate.
        if (std::ranges::count(Emojies, Emojies[i].Name, &Emoji::Name) > 1) {
            json.Require("Emojies").Elements()[i].Fail("a name of its own");
        }
    }
}

const Emoji* EmojiesDatabase::GetEmojiByName(const QString& name) {
    const std::vector<Emoji>& emojies = Instance().Emojies;
    // The result points into the catalogue's own vector.
    const auto emoji = std::ranges::find(emojies, name, &Emoji::Name);
    return emoji == emojies.end() ? nullptr : &*emoji;
}

}  // namespace zovu::client
