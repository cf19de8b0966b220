#pragma once

#include <QPointer>
#include <deque>

#include "client/shop/roulette/RouletteItems.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {
class ShopItem;
}

namespace zovu::client::roulette {

class RouletteInfoView;
class RouletteResultView;
class RouletteScrollView;
struct PendingRoulette;

/// Opens a chest's info panel, and turns each paid chest, or pack with a prize set, into one spin and one result.
/// Each purchase is written down when it arrives; purchases wait their turn while a spin or result shows, while the
/// menu is hidden and while the pack window is open, and each is filtered and drawn when its spin starts. What an
/// earlier run left written down is spun, or granted and shown, at the start.
class RouletteController : public engine::Component, public engine::SceneSingleton<RouletteController> {
    Q_OBJECT

public:
    /// The set that a card ends in, or null.
    static const RouletteItemsAsset* AssetOf(const ShopItem& card);

    void ShowInfo(ShopItem& card);
    void HideInfo();
    /// Whether a spin or its result is on screen.
    bool IsBusy() const { return current_ != 0; }
    /// Whether a paid roulette is on screen or waits for its turn.
    bool HasWaiting() const { return current_ != 0 || !queue_.empty(); }
    const RouletteItem& SelectedItem() const { return selectedItem_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Subscribe();
    void OnItemPurchased(ShopItem* card);
    bool CanShowNow() const;
    void StartNext();
    /// A paid chest whose prizes are all gone: what was paid in coins or gems comes back. A pack keeps its price.
    void HandleNothingLeft(const PendingRoulette& entry, const ShopItem* card);
    void ShowRoulette(int entry, const RouletteLists& lists, const RouletteItemsAsset& asset);
    void OnRouletteAnimationEnded();
    void ClaimAndShow(int entry, const RouletteItem& prize);
    void OnResultClosed();

    RouletteScrollView* Wheel() const;
    RouletteResultView* Result() const;
    RouletteInfoView* Info() const;

    std::deque<int> queue_;  // entries of PendingRoulettes
    int current_ = 0;
    RouletteItem selectedItem_;
    bool menuVisible_ = true;
    QPointer<QObject> subscribedCore_;
};

}  // namespace zovu::client::roulette
