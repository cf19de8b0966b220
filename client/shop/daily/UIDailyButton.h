#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The menu's way to the calendar, badged while today's reward waits. It also opens the calendar by itself once a
/// menu start when a new date has come, never on the first login, and only when no other window is open.
class UIDailyButton : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, HasReward)

public:
    Q_INVOKABLE void OpenCalendar() const;
    void Refresh();
    /// Until the calendar has opened by itself, or when it will not; what opens after it waits meanwhile.
    bool IsAboutToOpen() const { return opener_.IsRunning(); }
    /// While the first run's promo plays or its gift is still to come or on screen, which open before anything else
    /// that opens by itself.
    static bool IsFirstRunWindowPending();
    /// Whether a window, a dialog or an overlay is on screen.
    static bool IsAnyWindowOpen();

private:
    void OnCreate() override;
    void OnStart() override;

    /// Once a run: a deactivation of the menu (every match start) ends the opener, and the menu's return starts it
    /// again until the calendar has opened.
    void OpenByItselfIfDue();
    engine::Routine OpenWhenFree();

    engine::Routine opener_;
    bool openedByItself_ = false;
    bool started_ = false;
};

}  // namespace zovu::client
