/*
 * Pairs the map files in the content with the level data, so that a level is offered only if it
 * has both. GetMapInfos reads the folder anew on each call, and GetLevelAssetMappings matches its
 * result by scene name. SetLevelData has to come first, or the mappings are empty and an error is
 * logged.
 */
#include "client/views/levels/LevelSelection.h"

#include <QDir>

#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::client {

using namespace engine;

std::vector<MapInfo> LevelSelection::GetMapInfos() {
    std::vector<MapInfo> maps;
    for (const QFileInfo& file : QDir(ContentPath("maps")).entryInfoList({"*.json"}, QDir::Files)) {
        const QString name = file.completeBaseName();
        maps.push_back({name, lockstep::AssetIdOf(name.toStdString())});
    }
    std::ranges::sort(maps, std::less(), &MapInfo::Scene);
    return maps;
}

std::vector<LevelAssetMapping> LevelSelection::GetLevelAssetMappings() const {
    if (!levelData_) {
        Log::Error("[LevelSelection] Level data is null");
        return {};
    }

    std::vector<LevelAssetMapping> mappings;
    for (const MapInfo& map : GetMapInfos()) {
        // Maps without a level are left out without a message.
        const auto level = std::ranges::find_if(levelData_->Levels, [&map](const LevelData::Level& each) {
            return each.SceneName.compare(map.Scene, Qt::CaseInsensitive) == 0;
        });
        if (level != levelData_->Levels.end()) mappings.push_back({map, *level});
    }
    return mappings;
}

}  // namespace zovu::client
