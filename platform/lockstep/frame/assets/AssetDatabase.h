#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/lockstep/frame/SimLog.h"
#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

class AssetSources;
struct SceneMap;
struct SimSchema;

/// The simulation's content: the shared assets in `configs/`, and the maps in `maps/`, each loaded when first asked
/// for. An asset never moves or changes once it is loaded. Whatever loads throws `ContentError`.
class AssetDatabase {
public:
    /// Faults that loading can mend, such as a text that is too long, go to the log.
    AssetDatabase(const SimSchema& schema, const std::filesystem::path& contentFolder, SimLogSink log = {});
    ~AssetDatabase();

    const SimSchema& Schema() const { return schema_; }

    /// In ordinal order.
    std::vector<std::string> MapNames() const;
    static ConfigRef<SceneMap> MapRef(std::string_view name) { return {AssetIdOf(name)}; }
    const SceneMap& LoadMap(std::string_view name);
    const SceneMap& LoadMap(ConfigRef<SceneMap> map);
    /// Loads a map that has no file.
    const SceneMap& AddMap(std::string_view name, std::string_view json);

    const ConfigAsset* FindById(AssetId id) const {
        const auto asset = assets_.find(id);
        return asset == assets_.end() ? nullptr : asset->second.get();
    }
    /// References are checked when content or a snapshot is read, so their type holds.
    template <class T>
    const T* Find(ConfigRef<T> asset) const {
        return static_cast<const T*>(FindById(asset.Id));
    }
    /// Throws `SimError` for none.
    template <class T>
    const T& Get(ConfigRef<T> asset) const {
        const T* found = Find(asset);
        if (!found) ThrowMissing(kTypeName<T>);
        return *found;
    }
    /// A shared asset goes by its name, and a map's own by "Map/Name". Null if there is none of this type.
    template <class T>
    const T* FindNamed(std::string_view name) const {
        return dynamic_cast<const T*>(FindById(AssetIdOf(name)));
    }

private:
    friend class AssetLoader;

    [[noreturn]] static void ThrowMissing(std::string_view typeName);

    const SimSchema& schema_;
    std::filesystem::path mapFolder_;
    SimLogSink log_;
    std::unique_ptr<AssetSources> sources_;
    std::unordered_map<AssetId, std::unique_ptr<ConfigAsset>> assets_;  // Never iterated.
};

/// The folder "content" beside the running program.
std::filesystem::path DefaultContentFolder();

}  // namespace zovu::lockstep
