#pragma once

#include "client/skins/previews/CharacterRenderItem.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Makes previews of the player's character, one for each animation, which all images of that animation share.
class CharacterRenderManager : public engine::Component, public engine::SceneSingleton<CharacterRenderManager> {
public:
    /// An empty name gives the character at ease.
    CharacterRenderItem& GetUIItem(const QString& animationName);

    /// Also links the image to the preview; the caller shows the texture in it.
    engine::RenderTexture* GetRenderTexture(const QString& animationName, engine::RawImage& image);

    /// Links the image to the preview that draws into the texture. Null when there is none.
    CharacterRenderItem* GetItemByRenderTexture(const engine::RenderTexture* texture, engine::RawImage& image);

    /// These wake the preview of an animation, and put it to sleep.
    void OnSkinFocus(const QString& animationName) { SetPreviewActive(animationName, true); }
    void OnSkinLostFocus(const QString& animationName) { SetPreviewActive(animationName, false); }

private:
    void OnCreate() override;

    CharacterRenderItem* Find(const QString& animationName) const;
    void SetPreviewActive(const QString& animationName, bool active);

    std::vector<CharacterRenderItem*> items_;  // on child objects
};

}  // namespace zovu::client
