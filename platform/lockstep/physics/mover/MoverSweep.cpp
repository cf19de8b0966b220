#include "platform/lockstep/physics/mover/MoverSweep.h"

#include "platform/lockstep/physics/DynamicBody.h"

namespace zovu::lockstep {
namespace {

constexpr int kMaxSteps = 16;
constexpr Fixed64 kStepInRadii = 0.6_fx;
/// A character that is not free after so many pushes is wedged, and is then pushed straight out.
constexpr int kShapedPushes = 4;
/// The map has the last word, so that a character that is squeezed stays on its side of the wall.
constexpr int kPushesByEntities = 8;
constexpr int kMaxPushes = 10;
constexpr Fixed64 kEntityPushInRadii = 0.4_fx;
constexpr Fixed64 kNegligibleDepth = Fixed64::FromRaw(4);

QueryHit HitOf(const SceneShape& shape, const Proximity& contact) {
    return shape.Hit(contact.Point, contact.Normal, contact.Separation);
}

}  // namespace

MoverSweep::MoverSweep(SimFrame& frame, EntityHandle entity, CharacterMover& mover, const CharacterMoverConfig& config,
                       const FixedVector3& heading, MoverCallbacks* callbacks)
    : frame_(frame),
      entity_(entity),
      mover_(mover),
      config_(config),
      heading_(heading),
      callbacks_(callbacks),
      position_(frame.Get<EntityTransform>(entity).Position),
      minFloorNormalY_(CosDegrees(config.MaxSlope) - 0.001_fx),
      wasGrounded_(mover.Grounded && mover.Velocity.Y <= 0) {}

void MoverSweep::Run() {
    const FixedVector3 travel = RoundedScale(mover_.Velocity, frame_.DeltaTime());
    GatherNeighbours(travel);

    const int steps = std::clamp(CeilToInt(travel.Length() / (config_.Radius * kStepInRadii)), 1, kMaxSteps);
    for (int step = 1; step <= steps; ++step) {
        position_ += RoundedScale(mover_.Velocity, frame_.DeltaTime() / steps);
        Depenetrate();
        if (step == steps && wasGrounded_ && !isGrounded_ && mover_.Velocity.Y <= 0) StickToFloor();
        NoteTriggers();
    }
    mover_.Grounded = isGrounded_;
    ReportTriggers();
    PhysicsScene::Of(frame_).Move(frame_, entity_);
}

PlacedShape MoverSweep::Capsule() const {
    const Fixed64 halfHeight = config_.Height * 0.5_fx;
    return {.Type = ShapeType::Capsule,
            .Center = position_ + FixedVector3{0, halfHeight, 0},
            .HalfExtents = {0, halfHeight - config_.Radius, 0},
            .Radius = config_.Radius};
}

void MoverSweep::GatherNeighbours(const FixedVector3& travel) {
    // One more radius all round holds what the character is pushed toward, and the floor that it sticks to.
    const PlacedShape capsule = Capsule();
    const FixedVector3 halfTravel = travel * 0.5_fx;
    const FixedVector3 reach = capsule.HalfExtents + FixedVector3::One() * (2 * config_.Radius) + Abs(halfTravel);
    const QueryFilter filter{config_.Layers, callbacks_ ? QueryFlags::All : QueryFlags::Solids, entity_};
    // Solids and triggers are kept apart, so the order between them does not matter.
    PhysicsScene::Of(frame_).VisitNearOwn(
        frame_, nullptr, Bounds::Around(capsule.Center + halfTravel, reach), filter,
        [this](const SceneShape& shape) { (shape.IsTrigger ? triggers_ : solids_).push_back({shape}); },
        PhysicsScene::EntityOrder::SolidsFirst);
}

void MoverSweep::Depenetrate() {
    for (int push = 0; push < kMaxPushes; ++push) {
        MeasureSolids(0);
        JudgeNewContacts();
        const Neighbour* deepest = DeepestSolid(push >= kPushesByEntities);
        if (!deepest) return;
        if (IsFloor(*deepest) || IsStep(*deepest)) {
            StandOn(*deepest);
        } else {
            SlideAlong(*deepest, push >= kShapedPushes);
        }
    }
}

void MoverSweep::MeasureSolids(Fixed64 margin) {
    const PlacedShape capsule = Capsule();
    const Bounds reach =
        Bounds::Around(capsule.Center, capsule.HalfExtents + FixedVector3::One() * (capsule.Radius + margin));
    for (Neighbour& solid : solids_) {
        const bool isInReach = solid.State != Verdict::Passable && solid.Shape.Extent.Overlaps(reach);
        solid.Contact = isInReach ? MeasureRound(capsule, solid.Shape.Placed, margin) : std::nullopt;
    }
}

void MoverSweep::JudgeNewContacts() {
    for (const bool floors : {false, true}) {
        for (Neighbour& solid : solids_) {
            if (solid.Contact && IsFloor(solid) == floors) Judge(solid);
        }
    }
}

void MoverSweep::Judge(Neighbour& neighbour) {
    if (neighbour.State != Verdict::Untouched) return;
    const bool isSolid = !CanReport(neighbour) ||
                         callbacks_->MoverCollision(frame_, entity_, HitOf(neighbour.Shape, *neighbour.Contact));
    neighbour.State = isSolid ? Verdict::Solid : Verdict::Passable;
}

const MoverSweep::Neighbour* MoverSweep::DeepestSolid(bool staticsOnly) const {
    const auto rank = [this](const Neighbour& solid) {
        return std::pair(PushDepth(solid), -solid.Contact->Separation);
    };
    const Neighbour* deepest = nullptr;
    for (const Neighbour& solid : solids_) {
        if (solid.State != Verdict::Solid || !solid.Contact || (staticsOnly && !solid.Shape.Static)) continue;
        if (PushDepth(solid) > kNegligibleDepth && (!deepest || rank(solid) > rank(*deepest))) deepest = &solid;
    }
    return deepest;
}

/// An entity pushes a little at a time, so that it cannot push the character across a thin wall in one go.
Fixed64 MoverSweep::PushDepth(const Neighbour& solid) const {
    const Fixed64 depth = -solid.Contact->Separation;
    return solid.Shape.Static ? depth : Min(depth, config_.Radius * kEntityPushInRadii);
}

bool MoverSweep::IsFloor(const Neighbour& neighbour) const {
    return neighbour.Contact->Normal.Y >= minFloorNormalY_;
}

/// A low edge of a walkable face that the character heads for. This also catches a jump that falls just short.
bool MoverSweep::IsStep(const Neighbour& neighbour) const {
    const PlacedShape& box = neighbour.Shape.Placed;
    const Proximity& contact = *neighbour.Contact;
    if (box.Type != ShapeType::Box || contact.Normal.Y <= 0 || Dot(heading_, contact.Normal) >= 0) return false;

    // The allowance covers what the character has sunk into the floor in this step.
    constexpr Fixed64 kAllowance = 0.02_fx;
    if (contact.Point.Y - position_.Y > config_.StepHeight + kAllowance) return false;
    const int top = box.NearestAxis(FixedVector3::Up());
    const Fixed64 topNormalY = box.Rotation.Axes[top].Y;
    const Fixed64 belowTop = box.HalfExtents[top] - box.ToLocal(contact.Point)[top] * Sign(topNormalY);
    return Abs(topNormalY) >= minFloorNormalY_ && belowTop < kAllowance;
}

/// Rises straight up, so that a slope neither slows the character nor lets it slide.
void MoverSweep::StandOn(const Neighbour& floor) {
    const Proximity& contact = *floor.Contact;
    if (IsFloor(floor)) {
        position_.Y += PushDepth(floor) / contact.Normal.Y;
    } else {
        const FixedVector3 toCenter = position_ + config_.Offset() - contact.Point;
        position_.Y +=
            Max(0, Sqrt(config_.Radius * config_.Radius - toCenter.Horizontal().LengthSquared()) - toCenter.Y);
    }
    Land();
}

void MoverSweep::SlideAlong(const Neighbour& obstacle, bool isWedged) {
    const Proximity& contact = *obstacle.Contact;

    // A steep slope acts as a wall, or running at it would climb it; so does a slanted ceiling over a floor.
    const bool actsAsWall = contact.Normal.Y >= 0 || (wasGrounded_ && contact.Normal.Y > -0.9_fx);
    const FixedVector3 away = actsAsWall && !isWedged ? contact.Normal.Horizontal().Normalized() : contact.Normal;
    position_ += RoundedScale(away, PushDepth(obstacle) / RoundedDot(away, contact.Normal));

    // Between two steep slopes it counts as standing, since it could never jump out otherwise.
    if (isWedged && contact.Normal.Y > 0.1_fx) return Land();

    // It keeps its pace against a loose body, and so follows at once as that gives way.
    const auto* body = frame_.Find<DynamicBody>(obstacle.Shape.Entity);
    if (body && !body->IsKinematic && actsAsWall) return;
    mover_.Velocity -= RoundedScale(away, Min(0, RoundedDot(mover_.Velocity, away)));
}

void MoverSweep::Land() {
    if (mover_.Velocity.Y > 0) return;
    mover_.Velocity.Y = 0;
    isGrounded_ = true;
}

/// Follows a floor that falls away, so that running downhill is not a series of hops.
void MoverSweep::StickToFloor() {
    MeasureSolids(config_.Radius);
    const auto dropTo = [this](const Neighbour& solid) {
        const bool bears = solid.State != Verdict::Passable && solid.Contact && (IsFloor(solid) || IsStep(solid));
        return bears ? solid.Contact->Separation / solid.Contact->Normal.Y : kFixedMax;
    };
    while (!solids_.empty()) {
        Neighbour& nearest = *std::ranges::min_element(solids_, {}, dropTo);
        const Fixed64 drop = dropTo(nearest);
        if (drop > config_.Radius) return;
        Judge(nearest);
        if (nearest.State == Verdict::Solid) {
            position_.Y -= drop;
            return Land();
        }
    }
}

void MoverSweep::NoteTriggers() {
    for (Neighbour& trigger : triggers_) {
        if (!trigger.Contact) trigger.Contact = MeasureRound(Capsule(), trigger.Shape.Placed, 0);
    }
}

void MoverSweep::ReportTriggers() {
    for (const Neighbour& trigger : triggers_) {
        if (trigger.Contact && CanReport(trigger))
            callbacks_->MoverTrigger(frame_, entity_, HitOf(trigger.Shape, *trigger.Contact));
    }
}

/// An earlier callback may have destroyed either side.
bool MoverSweep::CanReport(const Neighbour& neighbour) const {
    return callbacks_ && frame_.Exists(entity_) && (neighbour.Shape.Static || frame_.Exists(neighbour.Shape.Entity));
}

}  // namespace zovu::lockstep
