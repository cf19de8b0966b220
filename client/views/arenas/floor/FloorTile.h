#pragma once

#include <QColor>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/lockstep/frame/EntityHandle.h"

namespace zovu::lockstep {
class SimFrame;
}

namespace zovu::client {

/// The view of one Falling Floor tile: it shakes and changes its colour at each step, and breaks after the last.
class FloorTile : public engine::Component {
public:
    /// There must be at least one colour. Until then the tile does not react.
    void InitializeTile(std::vector<QColor> stepColors);

    void SetColor(int step);
    QColor GetPreviousColor() const { return ColorOf(stepCount_ - 1); }
    QColor GetNextColor() const { return ColorOf(stepCount_); }

private:
    QColor ColorOf(int step) const;
    void CatchUp(const lockstep::SimFrame& frame, int collider);
    void OnStepped(int stepCount, lockstep::EntityHandle stepper);
    void Break();

    std::vector<QColor> stepColors_;
    int stepCount_ = 0;
};

}  // namespace zovu::client
