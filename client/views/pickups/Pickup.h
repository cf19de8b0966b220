#pragma once

#include "platform/engine/async/Tween.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Spins and bobs its object until it is picked up, and then whirls it upwards.
class Pickup : public engine::Component {
public:
    struct Settings {
        /// Seconds for one turn, and for one half of the bob.
        float IdleDuration = 1;
        float IdleVerticalOffset = 0.5f;
        float PickUpDuration = 1;
        int PickUpRotatesCount = 5;
        float PickUpVerticalOffset = 2;
        ZOVU_RECORD(Settings, IdleDuration, IdleVerticalOffset, PickUpDuration, PickUpRotatesCount,
                    PickUpVerticalOffset)
    };

    explicit Pickup(const Settings& settings) : settings_(settings) {}

    /// Only the first call counts.
    void PickUp();
    bool IsPickedUp() const { return isPickedUp_; }

protected:
    virtual void OnPickUpEnded() = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Settings settings_;
    QVector3D restingPosition_;
    float idleTime_ = 0;
    bool isPickedUp_ = false;
};

class Stamina : public Pickup {
    Q_OBJECT

public:
    using Pickup::Pickup;

signals:
    void OnStaminaAnimationEnded();

private:
    void OnPickUpEnded() override { emit OnStaminaAnimationEnded(); }
};

}  // namespace zovu::client
