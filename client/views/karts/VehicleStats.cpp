/*
 * Turns the vehicle data of simulation events into the text and colours of a tuning panel. The
 * panel is hidden at creation; an event that yields vehicle data fills the summary and one cell
 * for each wheel, and then shows it. The highest spring forces are the only figures carried from
 * one event to the next, until a newly created vehicle clears them.
 */
#include "client/views/karts/VehicleStats.h"

#include "client/session/SimEvents.h"
#include "platform/engine/core/Math.h"
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/karts/KartEvents.h"
#include "simulation/schema/karts/TireConfigs.h"

namespace zovu::client {

using namespace simulation;

namespace {

// From metres a second: a speed of 10 reads 36.0.
constexpr float kKilometresPerHour = 3.6f;

QString Text(Fixed64 value) {
    return QString::number(value.ToFloat(), 'f', 1);
}

/// Green while the tyre sticks, yellow at its peak grip, and red where it slides.
QColor SlipColor(const TireConfig& tire, Fixed64 slip) {
    const auto* smooth = dynamic_cast<const SmoothModel*>(&tire);
    // Other tyre models lack the curve points used below, so their slip stays uncoloured.
    if (!smooth) return Qt::white;
    // The sign is dropped, so slip in either direction gets the same colour.
    const auto past = [&](Fixed64 from, Fixed64 to) { return InverseLerp(from, to, Abs(slip)).ToFloat(); };
    // The two blends are chained: this one reaches yellow at the peak, and the next takes its
    // result on to red at the limit.
    const auto gripping = engine::Lerp<QColor>(Qt::green, Qt::yellow, past(smooth->Adherent.X, smooth->Peak.X));
    return engine::Lerp<QColor>(gripping, Qt::red, past(smooth->Peak.X, smooth->Limit.X));
}

QString Summarize(const VehicleData& vehicle) {
    const AdvancedDriveTrain& train = vehicle.Filter.State->DriveTrain.Advanced;
    // All five values go into one arg call, so text from one value is never taken for the marker
    // of another. Gears are stored from zero, so gear 0 reads as 1.
    return QStringLiteral("%1 Km/h, gear %2, %3 RPM, drag %4, downforce %5")
        .arg(QString::number(vehicle.Filter.Body->Velocity.Length().ToFloat() * kKilometresPerHour, 'f', 1),
             train.Reverse ? "R" : QString::number(train.Gear + 1), QString::number(train.RPM), Text(vehicle.DragForce),
             Text(vehicle.Downforce));
}

WheelStats Describe(const AxleData& axle, const WheelData& wheel, float highestSpringForce) {
    return {
        .Axle = QStringLiteral("engine %1, brake %2, anti-roll %3")
                    .arg(Text(axle.Torque), Text(axle.BrakeTorque), Text(axle.AntiRollFactor)),
        .Drive = QStringLiteral("torque %1, spin %2, force %3")
                     .arg(Text(wheel.Torque), Text(wheel.State->AngularVelocity), Text(wheel.ForwardForce)),
        .Suspension = QStringLiteral("(%1)\n%2").arg(highestSpringForce, 0, 'f', 1).arg(Text(wheel.Suspension.Force)),
        .ForwardSlip = Text(wheel.ForwardSlip),
        .ForwardSlipColor = SlipColor(*axle.TireConfig, wheel.ForwardSlip),
        .SidewaysSlip = Text(wheel.SidewaysSlip),
        .SidewaysSlipColor = SlipColor(*axle.TireConfig, wheel.SidewaysSlip)};
}

}  // namespace

void VehicleStats::OnCreate() {
    SubscribeLocal(this, &EventOnVehicleCreated::Entity, [this] { highestSpringForces_.clear(); });
    SubscribeLocal(this, &EventVehicleDataUpdate::Entity, [this](const EventVehicleDataUpdate& event) {
        if (const VehicleData* vehicle = nullptr; event.TryGetVehicleData(vehicle)) Show(*vehicle);
    });
    SetShown(false);
}

void VehicleStats::Show(const VehicleData& vehicle) {
    std::vector<WheelStats> wheels;
    // Two slots for each axle, so two axles need four. Resizing keeps the peaks found so far and
    // starts new slots at zero.
    highestSpringForces_.resize(2 * vehicle.UsedAxles().size());
    for (const AxleData& axle : vehicle.UsedAxles()) {
        for (const WheelData* wheel : {&axle.WheelL, &axle.WheelR}) {
            // The cell is not pushed yet, so the size is this wheel's index: 3 for the right wheel
            // of the second axle. The push must stay after this line.
            float& highest = highestSpringForces_[wheels.size()];
            highest = std::max(highest, wheel->Suspension.Force.ToFloat());
            wheels.push_back(Describe(axle, *wheel, highest));
        }
    }
    SetSummary(Summarize(vehicle));
    Wheels().Assign(wheels);
    SetShown(true);
}

}  // namespace zovu::client

#include "moc_VehicleStats.cpp"
