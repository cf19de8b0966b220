/*
 * Builds models by handing their nodes to a fresh ModelBuilder, which calls back here for
 * definitions and animators.
 */
#include "platform/engine/render/model/ModelLibrary.h"

#include "platform/engine/render/animation/AnimatorLibrary.h"
#include "platform/engine/render/model/ModelBuilder.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {

std::shared_ptr<const Model> ModelLibrary::BuildLook(const JsonReader& look) {
    ModelBuilder builder(*this);
    builder.AddLook(look);
    return builder.Finish();
}

std::shared_ptr<const AnimatorController> ModelLibrary::ReadAnimator(const JsonReader& animator) {
    // An animator written in place becomes a new object at each call; a named one comes from the
    // animator library.
    if (!animator.IsString()) return std::make_shared<AnimatorController>(animator.As<AnimatorController>());
    AnimatorLibrary& animators = AnimatorLibrary::Instance();
    if (!animators.Contains(animator.As<QString>())) animator.Fail("the name of an animator");
    return animators.Get(animator.As<QString>());
}

std::shared_ptr<const Model> ModelLibrary::Build(const QString& name) {
    ModelBuilder builder(*this);
    // The parts share one builder and its root joint. If both parts of "A+B" name an animator,
    // that of A wins.
    for (const QString& part : name.split('+')) builder.AddModel(Definition(part));
    return builder.Finish();
}

}  // namespace zovu::engine
