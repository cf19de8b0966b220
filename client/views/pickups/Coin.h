#pragma once

#include "client/views/pickups/Pickup.h"

namespace zovu::client {

/// A pickup that then flies into the coin counter, is credited, and destroys its object.
class Coin : public Pickup {
    Q_OBJECT

public:
    struct Settings : Pickup::Settings {
        float MoveToUiDuration = 1;
        int MoveToUiRotatesCount = 5;
        float MoveToUiEndScale = 0.5f;
        ZOVU_DERIVED_RECORD(Settings, Pickup::Settings, MoveToUiDuration, MoveToUiRotatesCount, MoveToUiEndScale)
    };

    explicit Coin(const Settings& settings) : Pickup(settings), settings_(settings) {}

    int CoinsAmount = 1;
    /// Off for another player's coin, which is not credited.
    bool CanBeClaimed = true;

signals:
    void OnCoinPickedUp();

private:
    void OnPickUpEnded() override;
    void Arrive();

    Settings settings_;
};

}  // namespace zovu::client
