/*
 * Checks the level list: each entry must have a name and a scene, while a repeated name only
 * brings a warning.
 */
#include "client/views/levels/LevelData.h"

#include <QSet>

namespace zovu::client {

void LevelData::Validate(const engine::JsonReader& json) const {
    for (const engine::JsonReader& level : json.Require("Levels").Elements()) {
        level.Require("LevelName");
        level.Require("SceneName");
    }

    QSet<QString> names;
    for (const Level& level : Levels) {
        // Names are compared by their text, not by their terms.
        const QString name = level.LevelName.Text();
        if (names.contains(name)) engine::Log::Warning("[LevelData] Duplicate level name found in LevelData: {}", name);
        names.insert(name);
    }
}

}  // namespace zovu::client
