#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/render/model/Model.h"
#include "platform/engine/render/model/NamedContent.h"

namespace zovu::engine {

/// The models of `content/models`. The name "A+B" gives two of them merged into one.
class ModelLibrary : public ContentLibrary<Model>, public Singleton<ModelLibrary> {
public:
    ModelLibrary() : ContentLibrary("models") {}

    /// Builds a model of its own from a node, for instance one that names a model and gives it another palette.
    std::shared_ptr<const Model> BuildLook(const JsonReader& look);

    /// An animator by its name, or one that is written in place.
    std::shared_ptr<const AnimatorController> ReadAnimator(const JsonReader& animator);

private:
    std::shared_ptr<const Model> Build(const QString& name) override;
};

}  // namespace zovu::engine
