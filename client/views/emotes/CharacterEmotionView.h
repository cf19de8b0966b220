#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

struct EmoteCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Name)
    ZOVU_CELL_FIELD(QString, Model)  // of an emoji; an animation is played by the player's own character
};

/// The emote panel and the button that opens it. It is not modal: the player runs on while it is open.
class CharacterEmotionView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsPanelVisible)
    ZOVU_PROPERTY(bool, IsEmpty, true)
    ZOVU_LIST(EmoteCell, Animations)
    ZOVU_LIST(EmoteCell, Emojis)

public:
    /// Closes the panel.
    void Initialize(std::vector<EmoteCell> animations, std::vector<EmoteCell> emojis);
    Q_INVOKABLE void TogglePanel(bool isVisible);

signals:
    void OnAnimationSelected(const QString& name);
    void OnEmojiSelected(const QString& name);
};

}  // namespace zovu::client
