#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The menu's way to the pass, with the season's panel (level, progress to the next one) and a badge while rewards
/// wait. Whenever the menu shows with rewards waiting in a running season, it opens the pass by itself, after the
/// first run's promo and gift and the calendar, once no other window is open.
class UIButtonBattlePass : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, HasUnclaimedRewards)
    /// The season's panel, hidden once the season has ended.
    ZOVU_PROPERTY(bool, ShowsSeasonInfo)
    ZOVU_PROPERTY(engine::Term, SeasonName)
    ZOVU_PROPERTY(QString, LevelText)
    ZOVU_PROPERTY(bool, IsMaxLevel)
    ZOVU_PROPERTY(int, LevelProgress)
    ZOVU_PROPERTY(int, MaxLevelProgress)

public:
    struct Settings {
        bool showIfHasUnclaimedRewards = true;
        ZOVU_RECORD(Settings, showIfHasUnclaimedRewards)
    };

    explicit UIButtonBattlePass(Settings settings);

    Q_INVOKABLE void OpenBattlePass() const;
    void Refresh();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnMenuVisibilityChanged(bool visible);
    void OnMenuEnabled();
    engine::Routine OpenWhenFree();

    Settings settings_;
    engine::Routine opener_;
};

}  // namespace zovu::client
