/*
 * Finds content files, loads the shared assets at construction and the maps on demand, and hands
 * them out by the hash of their name. Reading goes through an `AssetLoader`, which puts assets
 * into `assets_` as it goes and takes them out again unless it is committed. The sources of the
 * shared assets are kept, because a map loaded later may name them or build on them.
 */
#include "platform/lockstep/frame/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "platform/lockstep/frame/assets/AssetLoader.h"
#include "platform/lockstep/frame/assets/MapLoader.h"

namespace zovu::lockstep {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missingFolder;
    // With the error code, a folder that does not exist gives an empty list and no exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missingFolder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order differs between machines, so the sort gives every peer the same order.
    std::ranges::sort(files, {}, [](const fs::path& file) { return file.generic_string(); });
    return files;
}

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError(fmt::format("{}: the file cannot be read", file.string()));
    return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace

// The seed is fixed because peers exchange these ids and must get the same one from the same name.
AssetId AssetIdOf(std::string_view name) {
    return XXH64(name.data(), name.size(), 0);
}

fs::path DefaultContentFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "content";
}

AssetDatabase::AssetDatabase(const SimSchema& schema, const fs::path& contentFolder, SimLogSink log)
    : schema_(schema), mapFolder_(contentFolder / "maps"), log_(std::move(log)), sources_(new AssetSources) {
    // All files are gathered before any asset is loaded, so an asset can refer to one in a file
    // that comes later.
    for (const fs::path& path : JsonFilesIn(contentFolder / "configs")) {
        const std::string file = path.lexically_relative(contentFolder).generic_string();
        const Json assets = ParseContent(file, ReadText(path));
        sources_->AddAll(ContentValue(assets, file + ":"));
    }
    AssetLoader loader(*this, "configs");
    loader.LoadAll(*sources_);
    loader.Commit();
}

// Defined here because `AssetSources` is incomplete in the header.
AssetDatabase::~AssetDatabase() = default;

std::vector<std::string> AssetDatabase::MapNames() const {
    std::vector<std::string> names;
    for (const fs::path& file : JsonFilesIn(mapFolder_)) names.push_back(file.stem());
    return names;
}

const SceneMap& AssetDatabase::LoadMap(std::string_view name) {
    if (const SceneMap* loaded = FindNamed<SceneMap>(name)) return *loaded;
    for (const fs::path& file : JsonFilesIn(mapFolder_)) {
        // Only the file's stem counts, so a map in a subfolder goes by its bare name. The name is
        // compared with the files found and never made into a path.
        if (file.stem() == name) return AddMap(name, ReadText(file));
    }
    throw ContentError(fmt::format("There is no map \"{}\"", name));
}

const SceneMap& AssetDatabase::LoadMap(ConfigRef<SceneMap> map) {
    if (const auto* loaded = dynamic_cast<const SceneMap*>(FindById(map.Id))) return *loaded;
    // A hash cannot be turned back into a name, so the name of each map is hashed until one
    // matches.
    for (const std::string& name : MapNames()) {
        if (MapRef(name) == map) return LoadMap(name);
    }
    throw ContentError(fmt::format("There is no map with the id {:x}", map.Id));
}

const SceneMap& AssetDatabase::AddMap(std::string_view name, std::string_view json) {
    const std::string file = fmt::format("maps/{}.json", name);
    const Json source = ParseContent(file, json);
    // If reading or validation throws, the loader's destructor removes the map and its assets, and
    // the same name can be added again.
    AssetLoader loader(*this, std::string(name));
    const SceneMap& map = ReadMap(loader, name, ContentValue(source, file + ":"));
    loader.Commit();
    return map;
}

void AssetDatabase::ThrowMissing(std::string_view typeName) {
    throw SimError(fmt::format("A {} is needed where the content names none", typeName));
}

}  // namespace zovu::lockstep
