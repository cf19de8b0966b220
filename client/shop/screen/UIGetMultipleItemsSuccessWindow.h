#pragma once

#include "client/shop/purchase/ShopTypes.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// One thing that a pack has just given.
struct PackEntryCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QString, Model)      // a skin's or an emoji's
    ZOVU_CELL_FIELD(QString, Animation)  // played by the player's character
    ZOVU_CELL_FIELD(int, Amount)         // shown when above 0
};

/// Lists what a pack purchase has just granted: the grant has cut the pack down to what was new.
class UIGetMultipleItemsSuccessWindow : public engine::View {
    Q_OBJECT
    ZOVU_LIST(PackEntryCell, Items)

public:
    UIGetMultipleItemsSuccessWindow() : View(engine::UiLayer::Dialog) {}

    bool IsShown() const { return View::IsShown(); }
    void LoadData(const ShopPack* pack);

    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zovu::client
