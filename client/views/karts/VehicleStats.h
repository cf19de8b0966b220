#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::simulation {
struct VehicleData;
}

namespace zovu::client {

struct WheelStats {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Axle)
    ZOVU_CELL_FIELD(QString, Drive)
    ZOVU_CELL_FIELD(QString, Suspension)
    ZOVU_CELL_FIELD(QString, ForwardSlip)
    ZOVU_CELL_FIELD(QColor, ForwardSlipColor)
    ZOVU_CELL_FIELD(QString, SidewaysSlip)
    ZOVU_CELL_FIELD(QColor, SidewaysSlipColor)
};

/// The local kart's figures, for tuning it. The simulation does not publish them, so the panel stays out of sight until
/// a developer makes it raise `EventOnVehicleCreated` and `EventVehicleDataUpdate`.
class VehicleStats final : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Summary)
    ZOVU_LIST(WheelStats, Wheels)

private:
    void OnCreate() override;
    void Show(const simulation::VehicleData& vehicle);

    std::vector<float> highestSpringForces_;
};

}  // namespace zovu::client
