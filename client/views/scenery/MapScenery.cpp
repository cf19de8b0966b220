/*
 * Joins the models that the map's looks yield to scene objects, as renderers. The scenery is built
 * once with the component and put on its own object on creation, while models for entities and
 * views are fetched when an object is dressed.
 */
#include "client/views/scenery/MapScenery.h"

#include "platform/engine/render/components/Atmosphere.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::client {

using namespace engine;

namespace {

ModelRenderer& Show(SceneObject& object, std::shared_ptr<const Model> model, const ModelStyle& style) {
    auto& renderer = object.Add<ModelRenderer>();
    renderer.SetModel(std::move(model));
    renderer.Style = style;
    return renderer;
}

}  // namespace

// The scenery is built from `looks_`, so `looks_` has to stay declared before it in the class:
// members are initialised in the order of declaration.
MapScenery::MapScenery(const lockstep::SceneMap& map) : map_(map), looks_(map), scenery_(looks_.BuildScenery()) {}

ModelRenderer& MapScenery::Dress(SceneObject& object, int node, const nlohmann::ordered_json* templateLook) {
    // A node whose `MovesWith` is 0 or more gets a renderer that casts no shadow.
    const bool standsStill = map_.Nodes[node].MovesWith < 0;
    return Show(object, looks_.ModelOfNode(node, templateLook), {.CastsShadow = standsStill, .TakesDecals = true});
}

// There is no map node to read here, so the style keeps its defaults.
ModelRenderer& MapScenery::Dress(SceneObject& object, const nlohmann::ordered_json& templateLook) {
    return Show(object, looks_.ModelOfLook(templateLook), {});
}

void MapScenery::OnCreate() {
    Object().Add<Atmosphere>(looks_.Surroundings());
    Show(Object(), scenery_, {.CastsShadow = true, .TakesDecals = true});
}

}  // namespace zovu::client
