/*
 * Fills and opens the window that lists what a lucky block may hold. Show looks the block up in
 * the verified frame by the key of the offer's purchaseable, and ContentCells turns its weights
 * into percentages.
 */
#include "client/steal/shop/LuckyBlockInfoWindowView.h"

#include "client/session/ZovuSim.h"
#include "client/steal/shop/StealPurchaseables.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"

namespace zovu::client {

using namespace simulation;

namespace {

// Chances are relative weights, so they are summed first and each is divided by the sum. Weights
// 1, 1 and 2 give 25%, 25% and 50%. Rounding is done per entry, so three equal weights show 33%
// each.
std::vector<LuckyBlockInfoCell> ContentCells(const StealLuckyBlockData& block) {
    float sum = 0;
    for (const LuckyBlockItem& content : block.LuckyBlockItems) sum += content.Chance.ToFloat();

    std::vector<LuckyBlockInfoCell> cells;
    for (const LuckyBlockItem& content : block.LuckyBlockItems) {
        const std::optional<MemeCard> card = FindMemeCard(content.Id, "LuckyBlockInfoWindowView");
        // A sum of zero would divide by zero, so every entry then shows 0%.
        const long percentage = sum > 0 ? std::lround(content.Chance.ToFloat() / sum * 100) : 0;
        if (card) cells.push_back({.Meme = *card, .Percentage = QString::number(percentage) + '%'});
    }
    return cells;
}

}  // namespace

void LuckyBlockInfoWindowView::Show(InGameShopItem& item) {
    const auto* goods = dynamic_cast<const StealLuckyBlockInGamePurchaseable*>(item.Purchaseable());
    if (!goods) return item.RaisePurchaseRequest();
    const SimFrame* frame = ZovuSim::Verified();
    const auto* block = frame ? StealLuckyBlockDataHelper::GetLuckyBlock(*frame, goods->LuckyBlockKey()) : nullptr;
    if (!block) return;

    Contents().Assign(ContentCells(*block));
    SetOffer(QVariant::fromValue(item.Cell()));
    SetDescription(item.Description());
    // The base class comes last, when contents, offer and description are already in place.
    InGameShopAdditionalWindowView::Show(item);
}

}  // namespace zovu::client

#include "moc_LuckyBlockInfoWindowView.cpp"
