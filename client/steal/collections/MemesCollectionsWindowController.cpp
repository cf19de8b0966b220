/*
 * Fills the album and answers its requests. Opening it sends the tab names, shows the window and
 * loads the first tab; a tab request or a change in the player's record loads a tab again. The
 * configs are looked up on each call and not kept, so a missing one is logged and that call stops
 * there.
 */
#include "client/steal/collections/MemesCollectionsWindowController.h"

#include <algorithm>

#include "client/steal/collections/MemesCollectionsWindowView.h"
#include "client/steal/collections/PlunderpopsCollectionManager.h"
#include "client/steal/data/StealConfigHolder.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealConfigs.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

using MemeData = MemesCollectionsWindowView::MemeData;

const PlunderpopsCollectionsConfig* RequireCollections() {
    const PlunderpopsCollectionsConfig* config = StealConfigHolder::GetPlunderpopsCollectionsConfig();
    if (!config) Log::Error("[MemesCollectionsWindowController] memesCollections config is null");
    return config;
}

std::vector<MemeData> ListMemesByCost(const PlunderpopSpawnConfig& catalogue) {
    auto& collection = PlunderpopsCollectionManager::Instance();
    // `IsMemeWasOnBase` reads only the record in memory, so it has to be loaded before the loop.
    collection.LoadMemesCollectionData();

    // `auto` makes a copy, so sorting does not disturb the shared catalogue. The sort is stable:
    // costs 50, 10, 50 put the 10 first and keep the two 50s in catalogue order.
    auto entries = catalogue.Memes;
    std::ranges::stable_sort(entries, {}, &simulation::Plunderpop::Cost);
    std::vector<MemeData> memes;
    for (const auto& entry : entries) {
        // Other item types are left out, and so do not count towards the total.
        if (entry.ItemType == StealSlotItemType::Meme)
            memes.push_back({entry.Key, collection.IsMemeWasOnBase(entry.Id)});
    }
    return memes;
}

}  // namespace

void MemesCollectionsWindowController::Show() {
    // Opening it again would throw the player back to the first tab.
    if (view_->IsShown()) return;
    const PlunderpopsCollectionsConfig* config = RequireCollections();
    if (!config) return;

    std::vector<std::string> names;
    for (const MemesCollectionData& collection : config->MemesCollections)
        names.push_back(collection.CollectionNameKey);
    view_->SetTabsData(names);
    view_->Show();
    ShowTabData(0);
}

void MemesCollectionsWindowController::Hide() {
    view_->Hide();
}

void MemesCollectionsWindowController::ShowTabData(int index) {
    const PlunderpopsCollectionsConfig* config = RequireCollections();
    if (!config) return;
    const PlunderpopSpawnConfig* catalogue = StealConfigHolder::GetPlunderpopSpawnConfig();
    if (!catalogue) return Log::Error("[MemesCollectionsWindowController] memes config is null");
    // With one collection only index 0 passes. An empty list fails even for 0, which leaves the
    // view's contents as they were.
    if (index < 0 || index >= std::ssize(config->MemesCollections)) return Log::Info("No memesCollectionData");

    // The tabs list the same memes; only the index and the multiplier depend on the tab.
    view_->SetCurrentTabData({index, ListMemesByCost(*catalogue), config->MemesCollections[index].CurrencyMultiplier});
}

void MemesCollectionsWindowController::OnCreate() {
    view_ = &Object().Require<MemesCollectionsWindowView>();
    connect(view_, &MatchWindow::OnCloseRequested, view_, &MatchWindow::Hide);
    connect(view_, &MemesCollectionsWindowView::OnTabRequested, this, &MemesCollectionsWindowController::ShowTabData);
    connect(&PlunderpopsCollectionManager::Instance(), &PlunderpopsCollectionManager::OnUpdated, this, [this] {
        // A hidden window can wait, since `Show` loads anew. Loading the record does not emit
        // `OnUpdated`, so this cannot call itself.
        if (view_->IsShown()) ShowTabData(0);
    });
}

}  // namespace zovu::client
