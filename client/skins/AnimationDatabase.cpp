/*
 * Looks an emote's animator up in the shared library, but only after finding its name in this
 * database's list, so an animator that is not listed as an emote gives null.
 */
#include "client/skins/AnimationDatabase.h"

#include "platform/engine/render/animation/AnimatorLibrary.h"

namespace zovu::client {

using namespace engine;

std::shared_ptr<const AnimatorController> AnimationDatabase::GetAnimationByName(const QString& animationName) {
    const std::vector<QString>& names = Instance().Animations;
    return std::ranges::find(names, animationName) == names.end() ? nullptr
                                                                  : AnimatorLibrary::Instance().Find(animationName);
}

}  // namespace zovu::client
