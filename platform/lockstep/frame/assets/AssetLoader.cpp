/*
 * Turns written assets into objects in the database. `Load` merges an asset with its bases,
 * creates the object, registers it and then reads its fields; a reference among them comes back
 * through `Resolve` and may load further assets. Everything added is listed in `added_` until
 * `Commit` has validated it, and the destructor removes whatever is still listed. A map's own
 * assets must be given with `SetMap` before anything that refers to them is read.
 */
#include "platform/lockstep/frame/assets/AssetLoader.h"

#include "platform/lockstep/frame/SimSchema.h"

namespace zovu::lockstep {
namespace {

constexpr int kMaxBaseDepth = 16;

}  // namespace

void AssetSources::AddAll(const ContentValue& assets) {
    for (const auto& [name, asset] : assets.Members()) {
        const auto [entry, isNew] = sources_.try_emplace(name, Source{asset.Source(), asset.Path()});
        // `try_emplace` keeps the first entry, so the message can tell where the name was used
        // before.
        if (!isNew) asset.Fail(fmt::format("a name that {} does not have already", entry->second.Path));
    }
}

const AssetSources::Source* AssetSources::Find(std::string_view name) const {
    const auto source = sources_.find(name);
    return source == sources_.end() ? nullptr : &source->second;
}

// After a successful `Commit` the list is empty and nothing is removed.
AssetLoader::~AssetLoader() {
    for (const Added& asset : added_) database_.assets_.erase(asset.Id);
}

void AssetLoader::SetMap(const SceneMap& map, AssetSources own) {
    map_ = &map;
    own_ = std::move(own);
    LoadAll(own_);
}

void AssetLoader::LoadAll(const AssetSources& sources) {
    for (const auto& [name, source] : sources.ByName()) LoadNamed(name, source);
}

AssetId AssetLoader::Resolve(const ContentValue& reference, const TypeInfo& referenceType) {
    if (reference.Source().is_null()) return 0;

    // A text names an asset; anything else is an asset written in place, whose type defaults to
    // that of the reference. It is named by how many assets were added so far, such as "configs#3"
    // after three. `Load` adds it before reading its fields, so assets nested in it get later
    // numbers.
    const ConfigAsset& asset = reference.IsText()
                                   ? LoadNamed(reference.As<std::string>(), SourceNamedBy(reference))
                                   : Load(fmt::format("{}#{}", group_, added_.size()), reference, referenceType.Name);
    if (!referenceType.Accepts(asset)) reference.Fail(fmt::format("a {}", referenceType.Name));
    return asset.Guid;
}

Json AssetLoader::FieldsOf(const ContentValue& asset, int depth) const {
    // Each named base costs two levels, one for "Base" and one for following the name. Eight in a
    // row reach depth 16 and still load, while a ninth, or a circle, fails.
    if (depth > kMaxBaseDepth) asset.Fail("an asset that is not its own base");
    if (asset.IsText()) {
        const AssetSources::Source& source = SourceNamedBy(asset);
        return FieldsOf({source.Fields, source.Path}, depth + 1);
    }
    if (!asset.IsObject()) asset.Fail("an asset or its name");
    if (!asset.Has("Base")) return asset.Source();

    Json fields = FieldsOf(asset["Base"], depth + 1);
    // The merge goes into nested objects, but replaces lists whole and removes a field that the
    // asset sets to null. A base with Speed 5 and Tags [1, 2] under an asset with Tags [3] gives
    // Speed 5 and Tags [3].
    fields.merge_patch(asset.Source());
    fields.erase("Base");
    return fields;
}

void AssetLoader::Add(std::string name, std::unique_ptr<ConfigAsset> asset, const ContentValue& source) {
    const AssetId id = AssetIdOf(name);
    asset->Guid = id;
    asset->AssetName = std::move(name);
    // Maps and assets share one set of ids, so a map cannot have the name of a shared asset
    // either.
    if (!database_.assets_.try_emplace(id, std::move(asset)).second)
        source.Fail("a name that no other asset or map has");
    // Listed only once it is in, so that the destructor cannot remove an older asset whose name
    // was taken.
    added_.push_back({id, source.Path()});
}

// Validation waits until everything is loaded, as it may follow references. One failure leaves the
// whole list in place for the destructor to withdraw.
void AssetLoader::Commit() {
    for (const Added& asset : added_) {
        try {
            database_.FindById(asset.Id)->Validate(database_);
        } catch (const std::runtime_error& error) {
            throw ContentError(fmt::format("{}: {}", asset.Path, error.what()));
        }
    }
    added_.clear();
}

const AssetSources::Source& AssetLoader::SourceNamedBy(const ContentValue& name) const {
    const auto text = name.As<std::string>();
    const AssetSources::Source* source = own_.Find(text);
    if (!source) source = database_.sources_->Find(text);
    if (!source) name.Fail("the name of an asset");
    return *source;
}

const ConfigAsset& AssetLoader::LoadNamed(const std::string& name, const AssetSources::Source& source) {
    // A map's own asset gets the group in front, so "Door" in the map "arena" becomes "arena/Door"
    // and does not clash with a shared "Door".
    const std::string fullName = own_.Find(name) ? fmt::format("{}/{}", group_, name) : name;
    if (const ConfigAsset* loaded = database_.FindById(AssetIdOf(fullName))) return *loaded;
    return Load(fullName, {source.Fields, source.Path, {this, map_}}, "");
}

const ConfigAsset& AssetLoader::Load(std::string name, const ContentValue& source, std::string_view defaultType) {
    Json fields = FieldsOf(source);
    const ContentValue content(fields, source.Path(), {this, source.Scope().Map, source.Scope().Node});

    std::string typeName(defaultType);
    content.ReadOptional("Type", typeName);
    const AssetType* type = Schema().FindAssetType(typeName);
    if (!type) content["Type"].Fail("the name of an asset type");
    fields.erase("Type");

    // It is added before it is read, so that assets may refer to each other in a circle.
    std::unique_ptr<ConfigAsset> created = type->Create();
    // The reference stays good after the pointer is moved into the database, since the object
    // itself does not move.
    ConfigAsset& asset = *created;
    Add(std::move(name), std::move(created), source);
    content.ReadInto(*type->Type, type->Object(asset));
    return asset;
}

}  // namespace zovu::lockstep
