#include "client/skins/previews/CharacterImage.h"

#include "client/skins/previews/CharacterRenderManager.h"

namespace zovu::client {

using namespace engine;

CharacterImage::CharacterImage(QQuickItem* parent) : RawImage(parent) {
    connect(this, &CharacterImage::animationChanged, this, &CharacterImage::Link);
}

void CharacterImage::componentComplete() {
    RawImage::componentComplete();
    Link();
}

void CharacterImage::Link() {
    if (!isComponentComplete() || App().IsQuitting()) return;
    // The manager belongs to the scene, so that the next one starts from the character as it is saved then.
    CharacterRenderManager* manager = CharacterRenderManager::Instance();
    if (!manager) manager = &SceneObject::Create("CharacterRenderManager").Add<CharacterRenderManager>();

    if (preview_) preview_->UnlinkRawImage(*this);
    preview_ = &manager->GetUIItem(animation_);
    SetTexture(manager->GetRenderTexture(animation_, *this));
}

}  // namespace zovu::client

#include "moc_CharacterImage.cpp"
