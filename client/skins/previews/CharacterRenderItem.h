#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::engine {
class Camera;
class RawImage;
class RenderTexture;
struct AnimatorController;
}  // namespace zovu::engine

namespace zovu::client {

struct CharacterItemData {
    QString SkinJsonData;  // empty for the locally saved character
    QString AnimationName;
    QSize TextureSize;
    bool IsLocal = true;
};

/// One preview: a character that plays an animation before a camera of its own, which draws only while one of the
/// linked images is on screen.
class CharacterRenderItem : public engine::Component {
public:
    void Initialize(const CharacterItemData& data);

    const QString& AnimationName() const { return animationName_; }

    /// Whether it shows the local player's character, and follows its changes.
    bool IsLocal() const { return isLocal_; }
    bool IsVisible() const;
    engine::RenderTexture* RenderTexture() const;

    /// An image that is destroyed unlinks itself.
    void LinkRawImage(engine::RawImage& image);
    void UnlinkRawImage(engine::RawImage& image);

    void ApplySkin(const QString& jsonData);
    void ApplyLocalSkin();

    /// An empty name changes nothing; with an unknown one the character stands still.
    void ApplyAnimation(const QString& animationName);
    void ApplyAnimatorController(std::shared_ptr<const engine::AnimatorController> controller);

private:
    void OnCreate() override;
    void OnUpdate() override;

    QString animationName_;
    bool isLocal_ = false;
    engine::Camera* camera_ = nullptr;
    QList<QPointer<engine::RawImage>> linkedRawImages_;
};

}  // namespace zovu::client
