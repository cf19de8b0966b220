#pragma once

#include <QPointF>
#include <QStringList>

#include "tests/client/support/MatchTest.h"

namespace zovu::client {

/// A yard on which everybody starts with the given weapons, the first in hand, and a rival stands ahead of the player.
class ArmouryTest : public MatchTest {
protected:
    void PlayArmed(const QStringList& weapons, const QVector3D& rivalPosition = {2, 0, 4});
    /// Presses the key of a slot.
    void Draw(int slot);
    void Attack();
    void RivalAttacks();

    /// The name of the model in a character's hand; empty for none.
    static QString HeldModel(const PlayerView& character);
    static QPointF OnScreen(const QVector3D& point);

    PlayerView* rival_ = nullptr;

private:
    bool rivalAttacks_ = false;
};

}  // namespace zovu::client
