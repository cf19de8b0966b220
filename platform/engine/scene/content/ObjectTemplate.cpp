/*
 * Reads scene and prefab files into templates and builds objects from them. ReadObject calls
 * itself for children and goes through OfPrefab for references, so a finished template has its
 * prefabs already merged in. Prefabs are cached per application; scenes are read anew on each
 * call.
 */
#include "platform/engine/scene/content/ObjectTemplate.h"

#include <QFile>
#include <QScopeGuard>

#include "platform/engine/storage/Content.h"

namespace zovu::engine {
namespace {

struct PrefabCache {
    std::map<QString, ObjectTemplate> Prefabs;
    QStringList BeingRead;
};

QString PrefabPath(const QString& name) {
    return "prefabs/" + name + ".json";
}

const ObjectTemplate& ReadPrefabReference(const JsonReader& json) {
    const auto name = json.As<QString>();
    // If A holds B and B names A, BeingRead is [A, B] at that point; without this check the
    // reading would never end.
    if (App().Get<PrefabCache>().BeingRead.contains(name)) json.Fail("a prefab that does not contain itself");
    if (!QFile::exists(ContentPath(PrefabPath(name)))) json.Fail("the name of a file in content/prefabs");
    return ObjectTemplate::OfPrefab(name);
}

void ReadComponents(const JsonReader& json, std::vector<ObjectTemplate::NamedComponent>& components) {
    for (const JsonReader& field : json.Fields()) {
        auto same = std::ranges::find(components, field.Key(), &ObjectTemplate::NamedComponent::Name);
        // A component the prefab already has keeps its place but gets a new factory, so its old
        // settings are replaced, not merged. New names go to the end.
        if (same == components.end()) same = components.insert(same, {std::string(field.Key())});
        same->Make = ComponentRegistry::Instance().Read(field);
    }
}

ObjectTemplate ReadObject(const JsonReader& json) {
    static const std::string kFields[]{"Prefab",   "Name",  "Active",     "Position",
                                       "Rotation", "Scale", "Components", "Children"};
    json.RejectUnknownFields(kFields);

    ObjectTemplate object;
    // The prefab must come first, as it overwrites the whole object; the fields after it then
    // override its values. Children are added to the prefab's own: two there and one here make
    // three.
    if (const auto prefab = json.Find("Prefab")) object = ReadPrefabReference(*prefab);
    if (const auto name = json.Find("Name")) ReadJson(*name, object.Name);
    if (const auto active = json.Find("Active")) ReadJson(*active, object.Active);
    if (const auto position = json.Find("Position")) ReadJson(*position, object.Position);
    if (const auto rotation = json.Find("Rotation")) ReadJson(*rotation, object.Rotation);
    if (const auto scale = json.Find("Scale")) ReadJson(*scale, object.Scale);
    if (const auto components = json.Find("Components")) ReadComponents(*components, object.Components);
    if (const auto children = json.Find("Children")) {
        for (const JsonReader& childJson : children->Elements()) {
            ObjectTemplate& child = object.Children.emplace_back(ReadObject(childJson));
            if (child.Name.isEmpty() && !child.Components.empty()) {
                child.Name = QString::fromStdString(child.Components.front().Name);
            }
        }
    }
    return object;
}

}  // namespace

const ObjectTemplate& ObjectTemplate::OfPrefab(const QString& name) {
    auto& cache = App().Get<PrefabCache>();
    if (const auto known = cache.Prefabs.find(name); known != cache.Prefabs.end()) return known->second;

    cache.BeingRead.append(name);
    // The guard also runs when reading throws; otherwise a later attempt would be told that the
    // prefab contains itself.
    const auto read = qScopeGuard([&cache] { cache.BeingRead.removeLast(); });
    ObjectTemplate prefab = ReadObject(ParseContent(PrefabPath(name)));
    // A prefab in a subfolder takes the last part of its path: "doors/Iron" becomes "Iron".
    if (prefab.Name.isEmpty()) prefab.Name = name.section('/', -1);
    return cache.Prefabs[name] = std::move(prefab);
}

ObjectTemplate ObjectTemplate::OfScene(const QString& name) {
    ObjectTemplate scene = ReadObject(ParseContent("scenes/" + name + ".json"));
    scene.Name = name;
    return scene;
}

ObjectTemplate ObjectTemplate::Read(const JsonReader& json) {
    return json.IsString() ? ReadPrefabReference(json) : ReadObject(json);
}

void ObjectTemplate::Build(SceneObject& object) const {
    // The object stays inactive until its components and children are attached. Children set their
    // own state earlier, but under an inactive parent.
    object.SetActive(false);
    object.SetLocalPosition(Position);
    object.SetLocalRotation(Rotation);
    object.SetLocalScale(Scale);
    for (const NamedComponent& component : Components) object.Attach(component.Make());
    for (const ObjectTemplate& child : Children) child.Build(object.CreateChild(child.Name));
    object.SetActive(Active);
}

}  // namespace zovu::engine
