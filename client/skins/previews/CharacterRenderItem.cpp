/*
 * Draws one animated character into a texture that several images can share. Initialize dresses
 * the character, starts its animation and gives the camera a texture; from then on OnUpdate
 * switches that camera on or off by whether a linked image is on screen. OnCreate must have run
 * before Initialize, which already uses the camera.
 */
#include "client/skins/previews/CharacterRenderItem.h"

#include "client/skins/AnimationDatabase.h"
#include "client/skins/AvatarSkinApplier.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/quick/RawImage.h"

namespace zovu::client {

using namespace engine;

void CharacterRenderItem::Initialize(const CharacterItemData& data) {
    ApplyAnimation(data.AnimationName);
    isLocal_ = data.IsLocal;
    data.SkinJsonData.isEmpty() ? ApplyLocalSkin() : ApplySkin(data.SkinJsonData);
    camera_->SetTarget(new engine::RenderTexture(data.TextureSize, this));
}

bool CharacterRenderItem::IsVisible() const {
    return camera_->IsActiveAndEnabled();
}

RenderTexture* CharacterRenderItem::RenderTexture() const {
    return camera_->Target();
}

void CharacterRenderItem::LinkRawImage(RawImage& image) {
    if (!linkedRawImages_.contains(&image)) linkedRawImages_.append(&image);
}

void CharacterRenderItem::UnlinkRawImage(RawImage& image) {
    linkedRawImages_.removeAll(&image);
}

void CharacterRenderItem::ApplySkin(const QString& jsonData) {
    Object().Require<AvatarSkinApplier>().ApplySkinFromJson(jsonData);
}

void CharacterRenderItem::ApplyLocalSkin() {
    ApplySkin(AvatarSkinApplier::GetJsonData());
}

void CharacterRenderItem::ApplyAnimation(const QString& animationName) {
    // animationName_ stays empty here, which is how CharacterRenderManager finds the preview at
    // ease again.
    if (animationName.isEmpty()) return;
    animationName_ = animationName;
    ApplyAnimatorController(AnimationDatabase::GetAnimationByName(animationName));
}

void CharacterRenderItem::ApplyAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    Object().Require<ModelRenderer>().GetAnimator().SetController(std::move(controller));
}

void CharacterRenderItem::OnCreate() {
    camera_ = &Object().Require<Camera>();
    // Off until OnUpdate finds a linked image on screen.
    camera_->SetEnabled(false);
}

void CharacterRenderItem::OnUpdate() {
    // A QPointer turns null when its image is destroyed, and the check below dereferences each
    // entry, so the null ones go first.
    linkedRawImages_.removeAll(nullptr);
    camera_->SetEnabled(std::ranges::any_of(linkedRawImages_, [](const auto& image) { return image->IsOnScreen(); }));
}

}  // namespace zovu::client
