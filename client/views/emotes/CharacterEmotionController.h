#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

class CharacterEmotionView;

/// Lists the owned emotes in the view on its object, and sends the chosen one to every peer.
class CharacterEmotionController : public engine::Component {
public:
    /// What every player owns from the first match on.
    struct Settings {
        std::vector<QString> StarterAnimations;
        std::vector<QString> StarterEmojis;
        ZOVU_RECORD(Settings, StarterAnimations, StarterEmojis)
    };

    explicit CharacterEmotionController(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    void GrantStarterEmotes() const;
    void ListOwnedEmotes();

    Settings settings_;
    CharacterEmotionView* view_ = nullptr;
};

}  // namespace zovu::client
