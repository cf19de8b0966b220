#pragma once

#include <QColor>
#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/text/Term.h"
#include "simulation/schema/match/GameMode.h"

namespace zovu::client {

/// The levels that the menu may offer.
struct LevelData : SingletonDataAsset<LevelData> {
    struct Level {
        engine::Term LevelName;
        QString SceneName;
        simulation::GameMode GameMode{};
        int PlayersCount = 6;

        QColor Color;               // of its card
        QString Emblem;             // an icon
        QString PreviewLevelImage;  // the content paths of the picture on its card
        QString LevelImage;         // and of the one on the loading panel

        bool IsAvailableOffline = true;
        bool IsAvailableOnline = true;
        bool IsDevelop = false;              // never offered
        bool HideSessionAfterStart = false;  // nobody joins a match that has begun

        ZOVU_RECORD(Level, LevelName, SceneName, GameMode, PlayersCount, Color, Emblem, PreviewLevelImage, LevelImage,
                    IsAvailableOffline, IsAvailableOnline, IsDevelop, HideSessionAfterStart)
    };

    void Validate(const engine::JsonReader& json) const;

    std::vector<Level> Levels;
    ZOVU_RECORD(LevelData, Levels)
};

}  // namespace zovu::client
