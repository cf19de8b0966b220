#pragma once

#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Stands on or above the menu's character, and redraws it after a change.
class MainMenuSkinProvider : public engine::Component, public engine::SceneSingleton<MainMenuSkinProvider> {
public:
    /// Dresses the menu's character as saved and raises OwnedSkins::OnSkinChanged. Without a menu it does neither.
    static void TryManualUpdateView();

private:
    void OnCreate() override { ClaimInstance(); }
};

}  // namespace zovu::client
