/*
 * Opens the skin window; the search includes inactive objects, so it is found while closed, and
 * without one nothing happens.
 */
#include "client/skins/shop/UISkinsButton.h"

#include "client/skins/shop/CharacterCustomizationUI.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

void UISkinsButton::Open() const {
    if (auto* window = FindComponent<CharacterCustomizationUI>(Inactive::Include)) window->SetShown(true);
}

}  // namespace zovu::client

#include "moc_UISkinsButton.cpp"
