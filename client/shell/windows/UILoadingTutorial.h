#pragma once

#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/ui/View.h"
#include "simulation/schema/match/GameMode.h"

namespace zovu::client {

/// What a player needs to know about each mode, in a sentence or two.
struct GameModeTutorialCollection : SingletonDataAsset<GameModeTutorialCollection> {
    struct GameModeTutorial {
        simulation::GameMode GameMode{};
        engine::Term TutorialText;
        ZOVU_RECORD(GameModeTutorial, GameMode, TutorialText)
    };

    /// Empty for a mode without one.
    engine::Term GetTutorialText(simulation::GameMode gameMode) const;

    std::vector<GameModeTutorial> Tutorials;
    ZOVU_RECORD(GameModeTutorialCollection, Tutorials)
};

struct LoadingLevelData {
    engine::Term LevelName;
    simulation::GameMode GameMode{};
    /// The content path of a picture; may be empty.
    QString Sprite;
};

/// Covers the screen with the level's name, picture and rules while its map loads.
class UILoadingTutorial : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    ZOVU_PROPERTY(QString, LevelImage)
    ZOVU_PROPERTY(engine::Term, Tutorial)
    ZOVU_PROPERTY(bool, HasTutorial)

public:
    UILoadingTutorial() : View(engine::UiLayer::Loading) {}

    void UpdateData(const LoadingLevelData& level);
};

}  // namespace zovu::client
