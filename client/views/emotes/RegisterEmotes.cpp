/*
 * Enters the emote panel, its controller, the emoji bubble and the bubble's controller in the
 * component registry; a new component of this group needs its own line here.
 */
#include "client/views/emotes/RegisterEmotes.h"

#include "client/views/emotes/CharacterEmotionController.h"
#include "client/views/emotes/CharacterEmotionView.h"
#include "client/views/emotes/EmojiView.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterEmotes() {
    ZOVU_REGISTER_COMPONENT(CharacterEmotionController);
    ZOVU_REGISTER_COMPONENT(CharacterEmotionView);
    ZOVU_REGISTER_COMPONENT(EmojiView);
    ZOVU_REGISTER_COMPONENT(EmojiViewController);
}

}  // namespace zovu::client
