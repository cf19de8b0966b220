#pragma once

#include "client/shell/assets/SingletonDataAsset.h"

namespace zovu::engine {
struct AnimatorController;
}

namespace zovu::client {

/// The emote animations, by the names of their animators. Each has one clip of the same name.
struct AnimationDatabase : SingletonDataAsset<AnimationDatabase> {
    std::vector<QString> Animations;
    ZOVU_RECORD(AnimationDatabase, Animations)

    /// Null for a name that is not an emote's.
    static std::shared_ptr<const engine::AnimatorController> GetAnimationByName(const QString& animationName);
};

}  // namespace zovu::client
