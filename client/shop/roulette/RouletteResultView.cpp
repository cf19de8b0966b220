/*
 * Shows the prize that the wheel landed on. Initialize copies the item and fills the properties
 * from CellOf, Wear answers the offer of a skin, and Take passes the button on to the wheel before
 * it closes. Enabling and disabling keep the window count in WindowManager paired, and OnClosed
 * goes out from OnDisable.
 */
#include "client/shop/roulette/RouletteResultView.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/windows/WindowManager.h"
#include "client/skins/MenuSkinApplier.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"

namespace zovu::client::roulette {

using namespace engine;

void RouletteResultView::Initialize(const RouletteItem& item) {
    item_ = item;
    const PrizeCell cell = CellOf(item, true);
    SetName(cell.Name);
    SetIcon(cell.Icon);
    SetModel(cell.Model);
    SetAnimation(cell.Animation);
    SetAmount(cell.Amount);
    SetChance(cell.Chance);
    // Only a skin brings the offer to wear it; Wear or NotNow withdraws it later, while IsSkin
    // stays as set here.
    SetIsSkin(item.Kind == RewardType::Skin);
    SetOffersSkin(item.Kind == RewardType::Skin);
}

void RouletteResultView::Wear() {
    auto* applier = FindComponent<MenuSkinApplier>(Inactive::Include);
    if (!applier || !applier->ClaimSkin(item_.ItemName)) {
        return Log::Warning("[RouletteResultView] {} cannot be worn", item_.ItemName);
    }
    SetOffersSkin(false);
}

void RouletteResultView::Take() {
    // The search includes inactive objects, so a wheel that is hidden behind the result still
    // hears the button.
    if (auto* wheel = FindComponent<RouletteScrollView>(Inactive::Include)) wheel->OnTakeButtonPressed();
    Close();
}

void RouletteResultView::OnEnable() {
    if (auto* windows = WindowManager::Instance()) windows->RegisterWindow();
    AudioSystem::Play(SoundType::Victory);
}

void RouletteResultView::OnDisable() {
    if (auto* windows = WindowManager::Instance()) windows->UnregisterWindow();
    emit OnClosed();
}

}  // namespace zovu::client::roulette

#include "moc_RouletteResultView.cpp"
