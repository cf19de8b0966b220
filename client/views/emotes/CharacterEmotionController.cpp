/*
 * Connects the emote panel with the player's owned emotes and with the simulation. At start it
 * grants the starter set and fills the panel, and later purchases fill it again. A choice in the
 * panel goes out as a command that names the local player and the emote; nothing is played from
 * here.
 */
#include "client/views/emotes/CharacterEmotionController.h"

#include "client/session/ZovuSim.h"
#include "client/shell/windows/WindowManager.h"
#include "client/views/emotes/CharacterEmotionView.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "simulation/schema/match/MatchCommands.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void CharacterEmotionController::OnStart() {
    view_ = &Object().Require<CharacterEmotionView>();
    // Granting comes before listing, so the first list has the starters, and before the
    // connections, so these grants do not each rebuild the panel.
    GrantStarterEmotes();
    ListOwnedEmotes();

    connect(&EmoteAnimationProvider::Instance(), &OwnedEmotes::OnItemPurchased, this,
            &CharacterEmotionController::ListOwnedEmotes);
    connect(&EmojiProvider::Instance(), &OwnedEmotes::OnItemPurchased, this,
            &CharacterEmotionController::ListOwnedEmotes);
    connect(view_, &CharacterEmotionView::OnAnimationSelected, this, [](const QString& name) {
        ZovuSim::Send(
            CommandStartAnimation{.PlayerRef = ZovuSim::GetLocalPlayerRef(), .AnimationName = name.toStdString()});
    });
    connect(view_, &CharacterEmotionView::OnEmojiSelected, this, [](const QString& name) {
        ZovuSim::Send(CommandShowEmoji{.PlayerRef = ZovuSim::GetLocalPlayerRef(), .EmojiName = name.toStdString()});
    });
}

void CharacterEmotionController::OnUpdate() {
    // C both opens and closes the panel, since it asks for the opposite of the current state.
    if (WindowManager::WasShortcutPressed(Qt::Key_C)) view_->TogglePanel(!view_->IsPanelVisible());
}

void CharacterEmotionController::GrantStarterEmotes() const {
    for (const QString& name : settings_.StarterAnimations) {
        // This runs at every start, so emotes owned from an earlier one are skipped.
        if (!EmoteAnimationProvider::Instance().IsPurchased(name))
            EmoteAnimationProvider::Instance().PurchaseAnimation(name);
    }
    for (const QString& name : settings_.StarterEmojis) {
        if (!EmojiProvider::Instance().IsPurchased(name)) EmojiProvider::Instance().PurchaseEmoji(name);
    }
}

// Rebuilds both lists in full whichever provider reported a purchase, because the view takes them
// together. Animation cells carry just a name, while emoji cells also need the model from the
// database.
void CharacterEmotionController::ListOwnedEmotes() {
    std::vector<EmoteCell> animations;
    for (const PurchasedEmote& emote : EmoteAnimationProvider::Instance().GetPurchasedItemsData().Items) {
        animations.push_back({.Name = emote.Name});
    }
    std::vector<EmoteCell> emojis;
    for (const PurchasedEmote& emote : EmojiProvider::Instance().GetPurchasedItemsData().Items) {
        emojis.push_back({.Name = emote.Name, .Model = EmojiesDatabase::GetEmojiByName(emote.Name)->Model});
    }
    view_->Initialize(std::move(animations), std::move(emojis));
}

}  // namespace zovu::client
