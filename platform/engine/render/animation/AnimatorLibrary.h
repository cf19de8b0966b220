/*
 * Builds each animator from the JSON definition of its name and hands it out as a shared pointer
 * to const, so that animators which use the same controller cannot change it for each other.
 */
#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/render/animation/AnimatorController.h"
#include "platform/engine/render/model/NamedContent.h"

namespace zovu::engine {

/// The animators of `content/animations`.
class AnimatorLibrary : public ContentLibrary<AnimatorController>, public Singleton<AnimatorLibrary> {
public:
    AnimatorLibrary() : ContentLibrary("animations") {}

private:
    std::shared_ptr<const AnimatorController> Build(const QString& name) override {
        return std::make_shared<AnimatorController>(Definition(name).As<AnimatorController>());
    }
};

}  // namespace zovu::engine
