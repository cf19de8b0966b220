/*
 * Hands out character previews by animation name and builds one from a prefab the first time a
 * name is asked for. Images that name the same animation therefore get the same item and texture.
 * When the player's skin changes, the previews marked local are dressed again.
 */
#include "client/skins/previews/CharacterRenderManager.h"

#include "client/skins/OwnedSkins.h"
#include "platform/engine/scene/content/Prefab.h"

namespace zovu::client {

using namespace engine;

CharacterRenderItem& CharacterRenderManager::GetUIItem(const QString& animationName) {
    constexpr QSize kTextureSize(256, 256);
    if (CharacterRenderItem* known = Find(animationName)) return *known;

    auto& item = Instantiate("character/Preview", &Object()).Require<CharacterRenderItem>();
    items_.push_back(&item);
    // IsLocal and SkinJsonData keep their defaults, so the preview wears the saved skin and
    // follows its changes. Initialize also stores the name by which Find returns this item next
    // time.
    item.Initialize({.AnimationName = animationName, .TextureSize = kTextureSize});
    return item;
}

RenderTexture* CharacterRenderManager::GetRenderTexture(const QString& animationName, RawImage& image) {
    CharacterRenderItem& item = GetUIItem(animationName);
    item.LinkRawImage(image);
    return item.RenderTexture();
}

CharacterRenderItem* CharacterRenderManager::GetItemByRenderTexture(const RenderTexture* texture, RawImage& image) {
    const auto item = std::ranges::find(items_, texture, &CharacterRenderItem::RenderTexture);
    if (item == items_.end()) return nullptr;
    (*item)->LinkRawImage(image);
    return *item;
}

void CharacterRenderManager::OnCreate() {
    // Without the claim, this component does not listen for skin changes.
    if (!ClaimInstance()) return;
    connect(&OwnedSkins::Instance(), &OwnedSkins::OnSkinChanged, this, [this] {
        for (CharacterRenderItem* item : items_) {
            if (item->IsLocal()) item->ApplyLocalSkin();
        }
    });
}

CharacterRenderItem* CharacterRenderManager::Find(const QString& animationName) const {
    const auto item = std::ranges::find(items_, animationName, &CharacterRenderItem::AnimationName);
    return item == items_.end() ? nullptr : *item;
}

void CharacterRenderManager::SetPreviewActive(const QString& animationName, bool active) {
    // No preview is made for a name that has none.
    if (CharacterRenderItem* item = Find(animationName)) item->Object().SetActive(active);
}

}  // namespace zovu::client
