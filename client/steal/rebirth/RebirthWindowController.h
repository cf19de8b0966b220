#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

class RebirthWindowView;

/// Runs the rebirth window below it. It only asks for the rebirth: `StealPlayer` books the one that the simulation
/// reports.
class RebirthWindowController : public engine::Component {
    Q_OBJECT

public:
    void Show();
    void Hide();
    RebirthWindowView& View() const { return *view_; }

signals:
    void OnWindowShown();

private:
    void OnCreate() override;
    void Refresh();
    void RequestRebirth();

    RebirthWindowView* view_ = nullptr;
    /// The simulation checks no requirement, so a second request on the heels of the first would be a free rebirth.
    bool isRequestPending_ = false;
};

}  // namespace zovu::client
