/*
 * Registers the rendering components with the component registry and three items with QML. It has
 * to run before content that names the components, or QML that imports the module, is loaded. A
 * new component or item needs its own line here to be found by name.
 */
#include "platform/engine/render/RegisterRender.h"

#include <qqml.h>

#include "platform/engine/render/components/Atmosphere.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/DecalProjector.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/engine/render/components/TrailRenderer.h"
#include "platform/engine/render/quick/ModelImage.h"
#include "platform/engine/render/quick/RawImage.h"
#include "platform/engine/render/quick/SceneView.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::engine {

void RegisterRender() {
    ZOVU_REGISTER_COMPONENT(Atmosphere);
    ZOVU_REGISTER_COMPONENT(Camera);
    ZOVU_REGISTER_COMPONENT(DecalProjector);
    ZOVU_REGISTER_COMPONENT(LineRenderer);
    ZOVU_REGISTER_COMPONENT(ModelRenderer);
    ZOVU_REGISTER_COMPONENT(ParticleSystem);
    ZOVU_REGISTER_COMPONENT(RenderStage);
    ZOVU_REGISTER_COMPONENT(TrailRenderer);

    // The last argument is the name that QML files use.
    qmlRegisterType<ModelImage>("Zovu.Render", 1, 0, "ModelImage");
    qmlRegisterType<RawImage>("Zovu.Render", 1, 0, "RawImage");
    qmlRegisterType<SceneView>("Zovu.Render", 1, 0, "SceneView");
}

}  // namespace zovu::engine
