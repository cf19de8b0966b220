#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The HUD's rebirth button, which the key B presses too. It shares its object with the window's controller.
class RebirthButton : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsMax)
    /// A tutorial points at it.
    ZOVU_PROPERTY(bool, IsHighlighted)

public:
    /// For `GameWindow::FindItem`.
    static constexpr const char* kItemPath = "RebirthButton/rebirthButton";

    /// Does nothing before the game runs, and at the top of the ladder.
    Q_INVOKABLE void OpenRebirthWindow();
    void UpdateIsMax();

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool hasNextLevel_ = false;
};

}  // namespace zovu::client
