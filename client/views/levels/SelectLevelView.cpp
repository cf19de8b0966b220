/*
 * Builds a level's card from its static data and its saved progress. The save is read once, when
 * the card is made, so a card does not follow later saves and has to be built again to show them.
 */
#include "client/views/levels/SelectLevelView.h"

#include "client/views/ClockText.h"
#include "client/views/levels/LevelAssetMapping.h"
#include "client/views/levels/LevelSaver.h"

namespace zovu::client {

SelectLevelView SelectLevelView::Of(const LevelAssetMapping& mapping) {
    const LevelData::Level& level = mapping.Level;
    const LevelSave save = LevelSaver::Load(level.SceneName);
    return {.SceneName = level.SceneName,
            .LevelName = level.LevelName,
            .Color = level.Color,
            .Emblem = level.Emblem,
            .PreviewImage = level.PreviewLevelImage,
            .CanContinue = save.CheckPoint >= 0,
            .Record = save.RecordTimeInSeconds > 0 ? ClockText(save.RecordTimeInSeconds) : QString()};
}

}  // namespace zovu::client

#include "moc_SelectLevelView.cpp"
