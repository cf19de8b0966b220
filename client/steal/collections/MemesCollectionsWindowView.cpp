/*
 * Turns the controller's plain data into the cells and properties that the album draws.
 */
#include "client/steal/collections/MemesCollectionsWindowView.h"

#include <QLocale>
#include <algorithm>

namespace zovu::client {

using namespace engine;

void MemesCollectionsWindowView::SetTabsData(const std::vector<std::string>& collectionNames) {
    std::vector<MemesCollectionsTabCell> tabs;
    for (const std::string& name : collectionNames) {
        // A collection called "Ocean" gets the text key "Collections.Name.Ocean".
        tabs.push_back({.Title = Term("Collections.Name." + QString::fromStdString(name))});
    }
    Tabs().Assign(tabs);
}

void MemesCollectionsWindowView::SetCurrentTabData(const CurrentTabData& data) {
    std::vector<MemesCollectionsItemCell> items;
    for (const MemeData& meme : data.Memes) {
        // A meme without a card gets no tile but stays in the counts below: of 10 memes with one
        // card missing, 9 are drawn and the total is 10.
        if (const auto card = FindMemeCard(meme.Key, "MemesCollectionsItemView")) {
            items.push_back({.Meme = *card, .IsWasOnBase = meme.IsWasOnBase});
        }
    }
    Items().Assign(items);

    SetTabIndex(data.TabIndex);
    SetCurrentUnlocked(static_cast<int>(std::ranges::count_if(data.Memes, &MemeData::IsWasOnBase)));
    SetTotalRequirement(static_cast<int>(data.Memes.size()));
    // The multiplier is formatted here, so the text receives it as a finished string.
    const QString multiplier = QLocale::system().toString(data.CurrencyMultiplier.ToFloat());
    SetReward(Term("Collections.Reward").With("CurrencyMultiplier", multiplier));
}

}  // namespace zovu::client

#include "moc_MemesCollectionsWindowView.cpp"
