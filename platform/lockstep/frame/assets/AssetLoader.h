#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "platform/lockstep/frame/assets/AssetDatabase.h"
#include "platform/lockstep/frame/assets/ContentValue.h"

namespace zovu::lockstep {

/// Assets as they are written, by name.
class AssetSources {
public:
    struct Source {
        Json Fields;
        std::string Path;
    };

    /// Takes an object of named assets.
    void AddAll(const ContentValue& assets);
    const Source* Find(std::string_view name) const;
    const auto& ByName() const { return sources_; }

private:
    std::map<std::string, Source, std::less<>> sources_;
};

/// Reads the shared assets, or one map with its own, into the database: all of them, or none unless it is committed.
class AssetLoader {
public:
    /// `group` starts the names of the map's own assets and of those that are written in place.
    AssetLoader(AssetDatabase& database, std::string group) : database_(database), group_(std::move(group)) {}
    ~AssetLoader();

    const SimSchema& Schema() const { return database_.Schema(); }
    SimLog Log() const { return SimLog(&database_.log_); }

    const ConfigAsset* Find(AssetId id) const { return database_.FindById(id); }

    /// Gives the map's own assets, which hide shared ones of the same name.
    void SetMap(const SceneMap& map, AssetSources own);
    void LoadAll(const AssetSources& sources);
    /// The asset that a reference names, or the one that is written in its place.
    AssetId Resolve(const ContentValue& reference, const TypeInfo& referenceType);
    /// An asset's fields, by its name or as written in place, laid over those of its "Base".
    Json FieldsOf(const ContentValue& asset, int depth = 0) const;
    void Add(std::string name, std::unique_ptr<ConfigAsset> asset, const ContentValue& source);

    /// Validates what was read and leaves it in the database.
    void Commit();

private:
    struct Added {
        AssetId Id;
        std::string Path;
    };

    const AssetSources::Source& SourceNamedBy(const ContentValue& name) const;
    const ConfigAsset& LoadNamed(const std::string& name, const AssetSources::Source& source);
    const ConfigAsset& Load(std::string name, const ContentValue& source, std::string_view defaultType);

    AssetDatabase& database_;
    std::string group_;
    const SceneMap* map_ = nullptr;
    AssetSources own_;
    std::vector<Added> added_;
};

}  // namespace zovu::lockstep
