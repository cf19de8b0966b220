/*
 * Gives the shared LevelSelection its level data and a default choice at creation, and starts
 * offline levels behind the loading panel.
 */
#include "client/shell/menu/LevelManager.h"

#include "client/shell/menu/SceneLoader.h"
#include "client/shell/menu/UILoading.h"
#include "client/views/levels/LevelSelection.h"

namespace zovu::client {

using namespace engine;

void LevelManager::OnCreate() {
    LevelSelection& selection = LevelSelection::Instance();
    selection.SetLevelData(LevelData::Instance());
    // Comes after SetLevelData, because DefaultMapping searches the mappings of this same
    // selection. Without a match the selection is left empty.
    selection.SelectedMapping = DefaultMapping();
}

std::optional<LevelAssetMapping> LevelManager::DefaultMapping() const {
    for (const LevelAssetMapping& mapping : LevelSelection::Instance().GetLevelAssetMappings()) {
        if (mapping.MapInfo.Scene == settings_.DefaultLevelSceneName) return mapping;
    }
    return std::nullopt;
}

void LevelManager::ConnectToOffline(const LevelAssetMapping& mapping) {
    // Shown first, so the menu is covered before loading begins.
    Object().Require<UILoading>().SetShown(true);
    Object().Require<SceneLoader>().LoadScene(mapping.MapInfo.Scene, LoadSceneMode::Single);
}

}  // namespace zovu::client

#include "moc_LevelManager.cpp"
