/*
 * Builds the row of cells, scrolls it to the prize and reports the end. StartAnimation fills the
 * row and starts Spin, a routine that drives Position through a tween and emits OnAnimationEnded
 * last. The flag spinning_ outlives a deactivation, which is how OnEnable knows that a spin has to
 * be run again.
 */
#include "client/shop/roulette/RouletteScrollView.h"

#include <QRegularExpression>
#include <cmath>

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/windows/WindowManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace zovu::client::roulette {

using namespace engine;

PrizeCell CellOf(const RouletteItem& item, bool withChance) {
    // Amount is filled for coins and gems only, so any other kind keeps 0 there even when its
    // Value is set; the name gets the value either way.
    const bool currency = item.Kind == RewardType::Coins || item.Kind == RewardType::Gems;
    return {.Name = Term(item.Name).With("AMOUNT", item.Value),
            .Icon = item.Sprite,
            .Model = item.Model,
            .Animation = item.Animation,
            .Amount = currency ? item.Value : 0,
            .Chance = withChance ? QString::number(std::round(item.DropChance * 100) / 100, 'f', 2)
                                           .remove(QRegularExpression("\\.?0+$")) +
                                       "%"
                                 : QString()};
}

void RouletteScrollView::StartAnimation(const std::vector<RouletteItem>& items, const RouletteItem& selected) {
    std::vector<PrizeCell> cells;
    cells.reserve(kArrayLength);
    // The prize always sits at index 51 of the 55 cells, so three fillers follow it. The other
    // cells are drawn from items, which therefore must not be empty.
    for (int index = 0; index < kArrayLength; ++index) {
        const bool isPrize = index == kSelectedIndex;
        // Fillers ignore the weights.
        PrizeCell cell = CellOf(isPrize ? selected : items[Random::Range(0, int(items.size()))], false);
        cell.Tooltip = Term(isPrize ? "Roulette.SelectedItemTooltip" : "Roulette.ItemTooltip").With("ITEM", cell.Name);
        cells.push_back(std::move(cell));
    }
    selectedItem_ = selected;
    Cells().Assign(cells);
    SetPosition(0);
    duration_ = items.size() > 1 ? kDefaultDuration : kLastItemDuration;
    spinning_ = true;
    // An earlier spin is stopped first, or two routines would move the same position.
    spin_.Stop();
    spin_ = Spin();
}

Routine RouletteScrollView::Spin() {
    co_await Wait::Seconds(1);
    passedCell_ = 0;
    scroll_.Stop();
    // With the default 10 s the tween runs from 1 s to 9 s, and the wait below ends at 10 s, one
    // second after the wheel has come to rest.
    scroll_ = Tween::To<float>(this, 0, float(kSelectedIndex), duration_ - 2, [this](float position) {
                  SetPosition(position);
                  // Adding a half before the floor gives the nearest cell: 2.4 is still cell 2,
                  // 2.5 is cell 3. A frame that jumps over several cells plays one pop.
                  if (int cell = int(std::floor(position + 0.5f)); cell != passedCell_) {
                      passedCell_ = cell;
                      AudioSystem::Play(SoundType::Pop);
                  }
              }).SetEase(Ease::OutCubic);
    co_await Wait::Seconds(duration_ - 1);
    // The tween is stopped and the position set outright, so the wheel rests exactly on the prize
    // whatever the last frame reached.
    scroll_.Stop();
    SetPosition(float(kSelectedIndex));
    spinning_ = false;
    emit OnAnimationEnded();
}

void RouletteScrollView::OnTakeButtonPressed() {
    Log::Info("Item taken: {}", CellOf(selectedItem_, false).Name.TextIn("English"));
    SetPosition(0);
}

void RouletteScrollView::OnEnable() {
    if (auto* windows = WindowManager::Instance()) windows->RegisterWindow();
    // A deactivation (the menu's, at a match start) ended the spin midway: it turns again to the same prize, whose end
    // the controller still waits for.
    if (spinning_ && !spin_.IsRunning()) spin_ = Spin();
}

void RouletteScrollView::OnDisable() {
    if (auto* windows = WindowManager::Instance()) windows->UnregisterWindow();
    scroll_.Stop();
    SetPosition(0);
}

}  // namespace zovu::client::roulette

#include "moc_RouletteScrollView.cpp"
