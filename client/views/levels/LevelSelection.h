#pragma once

#include <optional>
#include <vector>

#include "client/views/levels/LevelAssetMapping.h"

namespace zovu::client {

/// The playable levels, and the one chosen in the menu. The choice outlives the menu.
class LevelSelection : public engine::Singleton<LevelSelection> {
public:
    void SetLevelData(LevelData levelData) { levelData_ = std::move(levelData); }

    /// The maps in the content, in the ordinal order of their scenes.
    static std::vector<MapInfo> GetMapInfos();

    /// Each map with the first level of the same scene, whatever its letter case; in the order of the maps.
    std::vector<LevelAssetMapping> GetLevelAssetMappings() const;

    /// These two need a selected mapping.
    const QString& SelectedSceneName() const { return SelectedMapping.value().Level.SceneName; }
    std::uint64_t SelectedGuid() const { return SelectedMapping.value().MapInfo.Guid; }

    std::optional<LevelAssetMapping> SelectedMapping;

private:
    std::optional<LevelData> levelData_;
};

}  // namespace zovu::client
