#pragma once

#include "platform/engine/render/components/RenderTexture.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// A picture of the avatar in one animation.
struct UIAvatarRendersDataHolder : engine::Component {
    QString AnimationName;
    QPointer<engine::RenderTexture> Texture;
};

/// Looks up the avatar pictures that are held below its object.
class UIAvatarRenders : public engine::Component {
public:
    /// The first with that name, or null.
    engine::RenderTexture* GetManualAvatar(const QString& animationName) const {
        for (const auto* holder : Object().GetAllInChildren<UIAvatarRendersDataHolder>()) {
            if (holder->AnimationName == animationName) return holder->Texture;
        }
        return nullptr;
    }
};

}  // namespace zovu::client
