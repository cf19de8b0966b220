#pragma once

#include "client/shop/roulette/RouletteItems.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/async/Tween.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/View.h"

namespace zovu::client::roulette {

/// One cell of the wheel, of the info panel or of the result.
struct PrizeCell {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Name)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QString, Model)         // a skin's or an emoji's, for ModelImage
    ZOVU_CELL_FIELD(QString, Animation)     // an emote, played live
    ZOVU_CELL_FIELD(int, Amount)            // of coins or gems; shown above 0
    ZOVU_CELL_FIELD(QString, Chance)        // "12.5%", or empty
    ZOVU_CELL_FIELD(engine::Term, Tooltip)  // on the wheel: which prize the cell holds
};

PrizeCell CellOf(const RouletteItem& item, bool withChance);

/// The wheel: a row of cells that scrolls from the first to the prize's, then says that it has ended.
class RouletteScrollView : public engine::View {
    Q_OBJECT
    ZOVU_LIST(PrizeCell, Cells)
    /// The cell under the pointer, in cells; fractions lie between two.
    ZOVU_PROPERTY(float, Position)

public:
    static constexpr int kArrayLength = 55;
    static constexpr int kSelectedSkinOffset = -3;
    static constexpr int kSelectedIndex = kArrayLength + kSelectedSkinOffset - 1;  // 51
    static constexpr float kDefaultDuration = 10;
    static constexpr float kLastItemDuration = 5;

    RouletteScrollView() : View(engine::UiLayer::Dialog) {}

    /// Fills the cells with prizes picked alike, the drawn one at kSelectedIndex, and spins: the scroll starts at
    /// 1 s and takes the duration less 2 s, and the end comes at the duration.
    void StartAnimation(const std::vector<RouletteItem>& items, const RouletteItem& selected);
    bool IsAnimationEnded() const { return spinning_; }
    float Duration() const { return duration_; }

    /// The result's take button: logs the prize and turns the wheel back to its first cell.
    void OnTakeButtonPressed();

signals:
    void OnAnimationEnded();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine Spin();

    RouletteItem selectedItem_;
    engine::Routine spin_;
    engine::Tween scroll_;
    float duration_ = kDefaultDuration;
    int passedCell_ = 0;  // for a pop per cell
    bool spinning_ = false;
};

}  // namespace zovu::client::roulette
