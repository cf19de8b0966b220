/*
 * Opens the ad limit window when the tracker reports the limit, and lists other games from the
 * local cache in it. Apart from that, it syncs the cache with the server once the player is signed
 * in. `ShowAsync` fills the view only while it is not initialized, so a sync that ends later
 * reaches the cache but not the items already built.
 */
#include "client/reward/windows/limits/AdLimitedWindowController.h"

#include "client/ads/AdRevenueTracker.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/GamesCacheProvider.h"
#include "client/reward/backend/Providers.h"
#include "client/reward/backend/ServerProvider.h"
#include "client/reward/windows/limits/AdClickWindows.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward::windows {

using namespace engine;

AdLimitedWindowView::~AdLimitedWindowView() = default;

void AdLimitedWindowView::Initialize(const std::vector<GameInfo>& games) {
    // The old items go only after the row has let go of them.
    const auto old = std::exchange(items_, {});
    for (const GameInfo& game : games) items_.push_back(std::make_unique<GameItemView>(game, storePageUrl));
    if (items_.empty()) Log::Warning("[AdLimitedWindowView] No games available to display.");
    // Exactly one of the two descriptions shows, depending on whether there is any game to list.
    SetIsDescriptionShown(items_.empty());
    SetIsDescriptionWithGamesShown(!items_.empty());
    // Emitted while `old` still owns the previous items, so whoever holds their pointers can fetch
    // the new ones before they are destroyed.
    emit GameItemsChanged();
    isInitialized_ = true;
}

// The pointers are borrowed: the view keeps ownership, and they are good until `Initialize`
// replaces the items.
QList<QObject*> AdLimitedWindowView::GameItemObjects() const {
    QList<QObject*> objects;
    for (const auto& item : items_) objects.push_back(item.get());
    return objects;
}

void AdLimitedWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[AdLimitedWindowController] View is missing");
    // Must be set before `Initialize`, which hands the address to each item as it is built.
    view()->storePageUrl = storePageUrl;
}

void AdLimitedWindowController::OnStart() {
    if (AdRevenueTracker* tracker = AdRevenueTracker::Instance()) {
        connect(tracker, &AdRevenueTracker::OnAdsLimited, this, &AdLimitedWindowController::Show);
    }
    if (AuthManager* auth = AuthManager::Instance()) {
        connect(auth, &AuthManager::OnAuthSuccess, this, [this] { SyncGames(); });
        // The signal covers a later sign-in; this check covers one that happened before the
        // connection was made.
        if (auth->IsAuthenticated()) SyncGames();
    }
}

void AdLimitedWindowController::Show() {
    ShowAsync();
}

Task<> AdLimitedWindowController::ShowAsync() {
    if (!view()) co_return;
    if (!view()->IsInitialized()) view()->Initialize(GetAvailableGames());
    // The other windows are closed only when this one is about to appear; one on its way out
    // counts as not shown.
    if (!view()->IsShown() || view()->IsClosing()) CloseOtherLimitWindows(*view());
    co_await Open();
}

std::vector<GameInfo> AdLimitedWindowController::GetAvailableGames() {
    const ServerProvider* server = ServerProvider::Instance();
    std::vector<GameInfo> games;
    for (const auto& game : GamesCacheProvider::OtherGames(server ? server->GameName() : QString())) {
        // A game without a name or bundle id is still listed, with an empty string in its place.
        games.push_back({game.code, game.name.value_or(QString()), game.bundleId.value_or(QString()),
                         GamesCacheProvider::LoadGameTexture(game.code)});
    }
    return games;
}

Task<> AdLimitedWindowController::SyncGames() {
    GamesProvider* games = GamesProvider::Instance();
    if (!games) co_return;
    Completion<RequestResult> answer;
    games->RequestGamesSync(GamesCacheProvider::GetSyncRequests(), answer);
    const RequestResult result = co_await Completion<RequestResult>(answer);
    // A failed request or an empty answer ends here or just below, before `ApplySync`, so neither
    // of them is applied to the cache.
    if (!result.Succeeded()) {
        Log::Error("[AdLimitedWindowController] Games sync failed: {}", result.Message().toStdString());
        co_return;
    }
    if (result.Response.isEmpty()) {
        Log::Warning("[AdLimitedWindowController] Games sync response is empty");
        co_return;
    }
    QString error;
    if (!GamesCacheProvider::ApplySync(result.Response, &error))
        Log::Error("[AdLimitedWindowController] Failed to parse games sync response: {}", error.toStdString());
}

}  // namespace zovu::client::reward::windows

#include "moc_AdLimitedWindowController.cpp"
