/*
 * Fills the loading screen from one level's data: name and picture are passed on as they come,
 * while the tutorial is looked up by game mode in the shared collection.
 */
#include "client/shell/windows/UILoadingTutorial.h"

#include <algorithm>

namespace zovu::client {

using namespace engine;

Term GameModeTutorialCollection::GetTutorialText(simulation::GameMode gameMode) const {
    const auto found = std::ranges::find(Tutorials, gameMode, &GameModeTutorial::GameMode);
    return found == Tutorials.end() ? Term() : found->TutorialText;
}

void UILoadingTutorial::UpdateData(const LoadingLevelData& level) {
    SetTitle(level.LevelName);
    SetLevelImage(level.Sprite);
    SetTutorial(GameModeTutorialCollection::Instance().GetTutorialText(level.GameMode));
    // A mode without an entry yields an empty term, which turns the flag off.
    SetHasTutorial(!Tutorial().Text().isEmpty());
}

}  // namespace zovu::client

#include "moc_UILoadingTutorial.cpp"
