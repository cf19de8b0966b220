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
    ZOVU_PROPERTY(engine::Term, LevelText)
    ZOVU_PROPERTY(bool, IsMaxLevel)
    ZOVU_PROPERTY(int, LevelProgress)
    ZOVU_PROPERTY(int, MaxLevelProgress)
    /// The progress as "20/150", its maximum greyed; empty at the last level.
    ZOVU_PROPERTY(engine::Term, LevelProgressText)
    /// Marks spread along the progress bar.
    ZOVU_PROPERTY(int, TickCount)

public:
    struct Settings {
        bool showIfHasUnclaimedRewards = true;
        int tickCount = 0;
        ZOVU_RECORD(Settings, showIfHasUnclaimedRewards, tickCount)
    };

    explicit UIButtonBattlePass(Settings settings);

    Q_INVOKABLE void OpenBattlePass() const;
    /// The inner margin at both ends of the row of tick marks, in whole layout units: half a mark's share of the row,
    /// less half a mark, so that the marks spread evenly stand each in the middle of its share.
    Q_INVOKABLE int LayoutGroupPadding(double containerWidth, double tickWidth) const;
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
