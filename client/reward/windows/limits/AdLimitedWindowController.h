#pragma once

#include <memory>

#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/limits/GameItemView.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

/// Tells the player that ads earn nothing more today, and offers the maker's other games: a plain description when
/// there are none, another with a row of games when there are.
class AdLimitedWindowView : public BaseWindowView {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> GameItems READ GameItemObjects NOTIFY GameItemsChanged)
    ZOVU_PROPERTY(bool, IsDescriptionShown, true)
    ZOVU_PROPERTY(bool, IsDescriptionWithGamesShown, false)

public:
    AdLimitedWindowView() : BaseWindowView(engine::UiLayer::Effects) {}
    ~AdLimitedWindowView() override;

    /// Builds the games row anew. Once built, it is kept for the life of the view.
    void Initialize(const std::vector<GameInfo>& games);
    bool IsInitialized() const { return isInitialized_; }
    const std::vector<std::unique_ptr<GameItemView>>& Items() const { return items_; }

    /// The store's app-details address up to and with "?id=", which the controller sets.
    QString storePageUrl;

signals:
    void GameItemsChanged();

private:
    QList<QObject*> GameItemObjects() const;

    std::vector<std::unique_ptr<GameItemView>> items_;
    bool isInitialized_ = false;
};

/// Opens the ad-limit window whenever the tracker says that ads earn nothing more today, also over a match, and keeps
/// the cache of other games in step with the backend: when it starts signed in, and after every sign-in.
class AdLimitedWindowController : public WindowController<AdLimitedWindowView> {
    Q_OBJECT

public:
    struct Settings {
        QString storePageUrl;
        ZOVU_RECORD(Settings, storePageUrl)
    };

    AdLimitedWindowController() = default;
    explicit AdLimitedWindowController(const Settings& settings) : storePageUrl(settings.storePageUrl) {}

    /// Shows the window without waiting; every call shows it again, also while it is showing.
    void Show();
    /// Completes when the window closes.
    engine::Task<> ShowAsync();

    /// The cached games but this one, in cache order, each with its icon or none.
    static std::vector<GameInfo> GetAvailableGames();
    /// Sends what the cache holds and applies the answer; a failure leaves the cache as it was.
    engine::Task<> SyncGames();

    /// The store's app-details address up to and with "?id=", the same as the referral link's.
    QString storePageUrl = "https://play.google.com/store/apps/details?id=";

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zovu::client::reward::windows
