#pragma once

#include "client/shell/windows/MatchWindow.h"
#include "client/steal/cards/MemeCard.h"
#include "client/steal/rebirth/RebirthData.h"

namespace zovu::client {

struct RebirthRequirementCell {
    Q_GADGET
    ZOVU_CELL_FIELD(zovu::client::MemeCard, Meme)
    ZOVU_CELL_FIELD(engine::Term, Progress)
    ZOVU_CELL_FIELD(bool, IsCompleted)
};

struct RebirthRewardCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(engine::Term, Title)
    ZOVU_CELL_FIELD(engine::Term, Description)
};

/// The next rebirth: what it asks, what it gives, and the button that does it.
class RebirthWindowView : public MatchWindow {
    Q_OBJECT
    ZOVU_LIST(RebirthRequirementCell, Requirements)
    ZOVU_LIST(RebirthRewardCell, Rewards)
    ZOVU_PROPERTY(QString, CashProgressText)
    ZOVU_PROPERTY(double, CashProgress)
    ZOVU_PROPERTY(bool, CanRebirth)
    /// A tutorial points at the button.
    ZOVU_PROPERTY(bool, IsHighlighted)

public:
    /// For `GameWindow::FindItem`.
    static constexpr const char* kRebirthButtonPath = "RebirthWindowView/rebirthButton";

    void SetData(const RebirthData& data);

signals:
    void OnRebirthRequested();
};

}  // namespace zovu::client
