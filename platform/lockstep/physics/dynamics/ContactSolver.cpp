#include "platform/lockstep/physics/dynamics/ContactSolver.h"

#include "platform/lockstep/physics/ScratchVector.h"

namespace zovu::lockstep {
namespace {

/// Iterations end early once no impulse changes by as much as the tolerance.
struct Effort {
    int MaxIterations = 4;
    Fixed64 Tolerance = 0.002_fx;

    /// A load takes longer to settle through a taller stack, and what is left over makes it sway.
    static Effort ForVelocities(size_t bodyCount) {
        const int height = static_cast<int>(std::min<size_t>(bodyCount, 6));
        return {8 * height, Effort{}.Tolerance / (height * height)};
    }
};

constexpr Fixed64 kAllowedOverlap = 0.005_fx;
constexpr Fixed64 kOverlapShareUndone = 0.4_fx;  // per tick
constexpr Fixed64 kMaxOverlapSpeed = 8;
constexpr Fixed64 kMinBounceSpeed = 1;

using MotionField = Motion SolverBody::*;

/// A direction along a surface, kept for the next contact, whose surface most often faces the same way.
FixedVector3 TangentOf(const FixedVector3& normal) {
    struct Last {
        FixedVector3 Normal;
        FixedVector3 Tangent = AnyPerpendicular({});
    };
    static thread_local Last last;
    if (normal != last.Normal) last = {normal, AnyPerpendicular(normal)};
    return last.Tangent;
}

/// One body's side of a row: how its motion counts toward the row's speed, and what a unit impulse does to it.
struct RowSide {
    Motion Axis;
    Motion Response;

    /// Fills the side in and returns its share of the row's inverse mass.
    [[gnu::always_inline]] ProductSum Set(const SolverBody& body, Fixed64 share, const Motion& axis) {
        Axis = axis;
        Response = {axis.Linear, body.InverseInertia * axis.Angular};
        // A whole share would be rounded to the same value.
        if (share != 1) {
            Response.Linear = RoundedScale(Response.Linear, share);
            Response.Angular = RoundedScale(Response.Angular, share);
        }
        return Speed(Response);
    }

    ProductSum Speed(const Motion& motion) const {
        return ExactDot(Axis.Linear, motion.Linear) + ExactDot(Axis.Angular, motion.Angular);
    }

    void Apply(Motion& motion, Fixed64 impulse) const {
        motion.Linear += RoundedScale(Response.Linear, impulse);
        motion.Angular += RoundedScale(Response.Angular, impulse);
    }
};

/// One direction in which a contact resists.
struct Row {
    RowSide First;
    RowSide Second;
    Fixed64 EffectiveMass;
    Fixed64 SurfaceSpeed;  ///< What an immovable second body adds to the row's speed.
    Fixed64 TargetSpeed;
    Fixed64 Impulse;
    Fixed64 ArrivalSpeed;
};

/// A contact made ready: a row for each point, and for the patch as a whole two against sliding and one against
/// twisting.
class PreparedContact {
public:
    /// The speed at which each point arrives is kept only where something may bounce.
    PreparedContact(const ContactConstraint& contact, std::vector<Row>& rows, Fixed64 tickRate, bool mayBounce)
        : contact_(contact),
          first_(*contact.First),
          second_(contact.Second),
          hasSurfaceVelocity_(contact.SurfaceVelocity.Linear != FixedVector3{} ||
                              contact.SurfaceVelocity.Angular != FixedVector3{}) {
        if (second_) secondShare_ = first_.Mass / (first_.Mass + second_->Mass);
        const size_t firstRow = rows.size();
        const Manifold& patch = *contact.Patch;
        ManifoldPoint middle;
        for (size_t i = 0; i < patch.Count; ++i) {
            const ManifoldPoint& point = patch.Storage[i];
            Row& row = AddRow(rows, point, patch.Normal, contact.Impulses->Normal[i]);
            row.TargetSpeed = -Max(point.Separation, 0) * tickRate;
            if (mayBounce) row.ArrivalSpeed = Speed(row);
            middle = {middle.Position + point.Position, middle.Separation + point.Separation};
        }
        // A lone point is its own middle, which a division by one would give back unchanged.
        if (patch.Count > 1) middle = {middle.Position / patch.Count, middle.Separation / patch.Count};
        if (contact.Friction > 0) AddFrictionRows(rows, middle);
        normals_ = std::span(rows).subspan(firstRow, patch.Count);
        frictions_ = std::span(rows).subspan(firstRow + patch.Count);
    }

    void WarmStart() {
        for (const Row& row : normals_) Apply(row, row.Impulse);
        for (const Row& row : frictions_) Apply(row, row.Impulse);
    }

    /// Each solving step returns the largest change that it made.
    Fixed64 SolveVelocity() {
        Fixed64 change = SolveNormals<&SolverBody::Velocity>();
        if (frictions_.empty()) return change;

        Fixed64 load;
        for (const Row& row : normals_) load += row.Impulse;
        const Fixed64 grip = load * contact_.Friction;
        FixedVector3 slide{Wanted(frictions_[0]), Wanted(frictions_[1]), 0};
        if (ExactDot(slide, slide).Raw() > Product(grip, grip).Raw()) slide = RoundedScale(slide.Normalized(), grip);
        change = Max(change, SetImpulse(frictions_[0], slide.X));
        change = Max(change, SetImpulse(frictions_[1], slide.Y));
        if (frictions_.size() > 2) {
            const Fixed64 twistGrip = grip * patchRadius_;
            change = Max(change, SetImpulse(frictions_[2], Clamp(Wanted(frictions_[2]), -twistGrip, twistGrip)));
        }
        return change;
    }

    template <MotionField Field>
    Fixed64 SolveNormals() {
        Fixed64 change;
        for (Row& row : normals_) change = Max(change, SetImpulse<Field>(row, Max(Wanted<Field>(row), 0)));
        return change;
    }

    void StoreImpulses() const {
        ContactImpulses& impulses = *contact_.Impulses = {};
        for (size_t i = 0; i < normals_.size(); ++i) impulses.Normal[i] = normals_[i].Impulse;
        for (const Row& row : frictions_) impulses.Friction += RoundedScale(row.First.Axis.Linear, row.Impulse);
        if (frictions_.size() > 2) impulses.Twist = frictions_[2].Impulse;
    }

    /// Aims the rows at undoing overlap; returns whether there is any.
    bool AimOutOfOverlap(Fixed64 tickRate) {
        bool overlaps = false;
        for (size_t i = 0; i < normals_.size(); ++i) {
            const Fixed64 depth = -contact_.Patch->Storage[i].Separation - kAllowedOverlap;
            normals_[i].Impulse = 0;
            normals_[i].TargetSpeed = Min(depth * kOverlapShareUndone * tickRate, kMaxOverlapSpeed);
            overlaps |= depth > 0;
        }
        return overlaps;
    }

    /// Aims the rows that stopped a real impact at the rebound; returns whether there are any.
    bool AimAtBounce() {
        bool bounces = false;
        for (size_t i = 0; i < normals_.size(); ++i) {
            Row& row = normals_[i];
            row.Impulse = contact_.Impulses->Normal[i];
            const bool isImpact = row.Impulse > 0 && row.ArrivalSpeed < -kMinBounceSpeed;
            row.TargetSpeed = isImpact ? -row.ArrivalSpeed * contact_.Restitution : Min(Speed(row), 0);
            bounces |= isImpact;
        }
        return bounces;
    }

private:
    void AddFrictionRows(std::vector<Row>& rows, const ManifoldPoint& middle) {
        const Manifold& patch = *contact_.Patch;
        const FixedVector3 tangent = TangentOf(patch.Normal);
        // Both directions along the surface act at the middle.
        const FixedVector3 firstArm = OnFirst(middle) - first_.Center;
        const FixedVector3 secondArm = NeedsSecondSide() ? middle.Position - SecondCenter() : FixedVector3{};
        for (const FixedVector3& direction : {tangent, RoundedCross(patch.Normal, tangent)}) {
            AddRow(rows, direction, RoundedCross(firstArm, direction), SecondTurn(direction, secondArm),
                   RoundedDot(contact_.Impulses->Friction, direction));
        }
        if (patch.Count < 2) return;
        patchRadius_ = Distance(patch.Storage[0].Position, middle.Position);
        AddRow(rows, {}, patch.Normal, -patch.Normal, contact_.Impulses->Twist);
    }

    FixedVector3 OnFirst(const ManifoldPoint& point) const {
        return point.Position + RoundedScale(contact_.Patch->Normal, point.Separation);
    }
    const FixedVector3& SecondCenter() const { return second_ ? second_->Center : contact_.SurfaceCenter; }

    /// A surface that stands still and that nothing pushes never needs its side of a row.
    bool NeedsSecondSide() const { return second_ || hasSurfaceVelocity_; }
    FixedVector3 SecondTurn(const FixedVector3& direction, const FixedVector3& arm) const {
        return NeedsSecondSide() ? RoundedCross(direction, arm) : FixedVector3{};
    }

    Row& AddRow(std::vector<Row>& rows, const ManifoldPoint& point, const FixedVector3& direction,
                Fixed64 impulse) const {
        const FixedVector3 secondArm = NeedsSecondSide() ? point.Position - SecondCenter() : FixedVector3{};
        return AddRow(rows, direction, RoundedCross(OnFirst(point) - first_.Center, direction),
                      SecondTurn(direction, secondArm), impulse);
    }

    /// A row whose sides push along the direction and against it, and turn about the given axes.
    [[gnu::always_inline]] Row& AddRow(std::vector<Row>& rows, const FixedVector3& direction,
                                       const FixedVector3& firstTurn, const FixedVector3& secondTurn,
                                       Fixed64 impulse) const {
        Row& row = rows.emplace_back();
        row.Impulse = impulse;
        ProductSum inverseMass = row.First.Set(first_, 1 - secondShare_, {direction, firstTurn});
        if (second_) {
            inverseMass = inverseMass + row.Second.Set(*second_, secondShare_, {-direction, secondTurn});
        } else if (hasSurfaceVelocity_) {
            row.Second.Axis = {-direction, secondTurn};
            row.SurfaceSpeed = row.Second.Speed(contact_.SurfaceVelocity).Rounded();
        }
        row.EffectiveMass = 1 / inverseMass.Rounded();
        return row;
    }

    template <MotionField Field = &SolverBody::Velocity>
    Fixed64 Speed(const Row& row) const {
        const ProductSum own = row.First.Speed(first_.*Field);
        if (second_) return (own + row.Second.Speed(second_->*Field)).Rounded();
        return Field == &SolverBody::Velocity ? own.Rounded() + row.SurfaceSpeed : own.Rounded();
    }

    /// The total impulse that would bring the row to its target speed.
    template <MotionField Field = &SolverBody::Velocity>
    Fixed64 Wanted(const Row& row) const {
        return row.Impulse + Product(row.TargetSpeed - Speed<Field>(row), row.EffectiveMass).Rounded();
    }

    template <MotionField Field = &SolverBody::Velocity>
    Fixed64 SetImpulse(Row& row, Fixed64 impulse) {
        const Fixed64 change = impulse - std::exchange(row.Impulse, impulse);
        Apply<Field>(row, change);
        return Abs(change);
    }

    template <MotionField Field = &SolverBody::Velocity>
    void Apply(const Row& row, Fixed64 impulse) {
        if (impulse == 0) return;
        row.First.Apply(first_.*Field, impulse);
        if (second_) row.Second.Apply(second_->*Field, impulse);
    }

    const ContactConstraint& contact_;
    SolverBody& first_;
    SolverBody* second_;
    bool hasSurfaceVelocity_;
    Fixed64 secondShare_;  ///< The part of an impulse's effect that falls to the second body.
    Fixed64 patchRadius_;
    std::span<Row> normals_;
    std::span<Row> frictions_;
};

template <class Step>
void Iterate(std::span<PreparedContact> contacts, Effort effort, Step step) {
    for (int iteration = 0; iteration < effort.MaxIterations; ++iteration) {
        Fixed64 change;
        for (PreparedContact& contact : contacts) change = Max(change, step(contact));
        if (change < effort.Tolerance) return;
    }
}

}  // namespace

void SolveContacts(std::span<SolverBody* const> bodies, std::span<const ContactConstraint> contacts,
                   Fixed64 deltaTime) {
    if (contacts.empty()) {
        for (SolverBody* body : bodies) body->Travel = body->Velocity;
        return;
    }
    const Fixed64 tickRate = 1 / deltaTime;
    ScratchVector<Row> rows;
    rows.reserve(contacts.size() * (Manifold::kMaxPoints + 3));  // The contacts keep spans of it.
    const bool mayBounce =
        std::ranges::any_of(contacts, [](const ContactConstraint& contact) { return contact.Restitution > 0; });
    ScratchVector<PreparedContact> prepared;
    for (const ContactConstraint& contact : contacts) prepared.emplace_back(contact, rows, tickRate, mayBounce);

    for (PreparedContact& contact : prepared) contact.WarmStart();
    Iterate(prepared, Effort::ForVelocities(bodies.size()),
            [](PreparedContact& contact) { return contact.SolveVelocity(); });

    // Overlap is undone by a motion of its own, which moves the bodies but gives them no energy.
    bool overlaps = false;
    for (PreparedContact& contact : prepared) {
        contact.StoreImpulses();
        overlaps |= contact.AimOutOfOverlap(tickRate);
    }
    if (overlaps) {
        Iterate(prepared, Effort{},
                [](PreparedContact& contact) { return contact.SolveNormals<&SolverBody::Travel>(); });
    }
    for (SolverBody* body : bodies) {
        body->Travel.Linear += body->Velocity.Linear;
        body->Travel.Angular += body->Velocity.Angular;
    }

    // A body first travels up to the surface, and leaves it in the next tick.
    if (!mayBounce) return;
    bool bounces = false;
    for (PreparedContact& contact : prepared) bounces |= contact.AimAtBounce();
    if (bounces) {
        Iterate(prepared, Effort{},
                [](PreparedContact& contact) { return contact.SolveNormals<&SolverBody::Velocity>(); });
    }
}

}  // namespace zovu::lockstep
