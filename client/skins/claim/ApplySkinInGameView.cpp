/*
 * Shows the icon of the offered skin in the match window and reports the player's wish to close
 * it.
 */
#include "client/skins/claim/ApplySkinInGameView.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/skins/PartDatabase.h"

namespace zovu::client {

void ApplySkinInGameView::Initialize(const VariantData& skin) {
    engine::Log::Info("[ApplySkinInGameView] Updating UI with skin: {}", skin.SkinName);
    SetSkinModel(PartDatabase::Instance().IconOf(skin.SkinName));
}

void ApplySkinInGameView::Close() {
    // Close doesn't hide the window itself; ApplySkinInGameController does so in answer to this
    // signal.
    emit EventOnCloseButtonClicked();
    AudioSystem::Play(SoundType::CloseWindow);
}

}  // namespace zovu::client

#include "moc_ApplySkinInGameView.cpp"
