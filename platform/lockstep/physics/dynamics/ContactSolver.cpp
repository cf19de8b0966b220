#include "platform/lockstep/physics/dynamics/ContactSolver.h"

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

/// The inverse inertia of a body times an axis, which spares the products with zero of a diagonal matrix.
[[gnu::always_inline]] inline FixedVector3 TurnResponse(const SolverBody& body, const FixedVector3& axis) {
    if (!body.HasDiagonalInertia) return body.InverseInertia * axis;
    const FixedMatrix3& inverse = body.InverseInertia;
    return {Product(inverse.Axes[0].X, axis.X).Rounded(), Product(inverse.Axes[1].Y, axis.Y).Rounded(),
            Product(inverse.Axes[2].Z, axis.Z).Rounded()};
}

/// The difference of two vectors, which a product sum takes over exactly, since both wrap alike.
[[gnu::always_inline]] inline FixedVector3 Apart(const FixedVector3& a, const FixedVector3& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

/// A direction in which a body resists a surface that nothing pushes. Its linear effect is the direction itself.
struct SurfaceRow {
    FixedVector3 Direction;
    FixedVector3 Turn;  ///< How the body's spin counts toward the row's speed.
    FixedVector3 Spin;  ///< What a unit impulse does to the spin.
    Fixed64 EffectiveMass;
    Fixed64 SurfaceSpeed;  ///< What the surface's own motion adds to the row's speed.
    Fixed64 TargetSpeed;
    Fixed64 Impulse;
    Fixed64 ArrivalSpeed;

    static constexpr bool kHasSecond = false;

    template <MotionField Field>
    [[gnu::always_inline]] Fixed64 Speed(const SolverBody& first, const SolverBody*) const {
        const Motion& motion = first.*Field;
        const Fixed64 own = (ExactDot(Direction, motion.Linear) + ExactDot(Turn, motion.Angular)).Rounded();
        return Field == &SolverBody::Velocity ? own + SurfaceSpeed : own;
    }

    template <MotionField Field>
    [[gnu::always_inline]] void Apply(SolverBody& first, SolverBody*, Fixed64 impulse) const {
        Motion& motion = first.*Field;
        motion.Linear += RoundedScale(Direction, impulse);
        motion.Angular += RoundedScale(Spin, impulse);
    }
};

/// A direction in which two bodies resist each other, each with its share of an impulse's effect.
struct PairRow {
    FixedVector3 Direction;  ///< Along which the first is pushed, and the second against.
    FixedVector3 FirstTurn;
    FixedVector3 SecondTurn;
    FixedVector3 FirstPush;  ///< What a unit impulse does to the first's velocity.
    FixedVector3 FirstSpin;
    FixedVector3 SecondPush;
    FixedVector3 SecondSpin;
    Fixed64 EffectiveMass;
    Fixed64 TargetSpeed;
    Fixed64 Impulse;
    Fixed64 ArrivalSpeed;

    static constexpr bool kHasSecond = true;

    template <MotionField Field>
    [[gnu::always_inline]] Fixed64 Speed(const SolverBody& first, const SolverBody* second) const {
        const Motion& own = first.*Field;
        const Motion& other = second->*Field;
        return (ExactDot(Direction, Apart(own.Linear, other.Linear)) + ExactDot(FirstTurn, own.Angular) +
                ExactDot(SecondTurn, other.Angular))
            .Rounded();
    }

    template <MotionField Field>
    [[gnu::always_inline]] void Apply(SolverBody& first, SolverBody* second, Fixed64 impulse) const {
        Motion& own = first.*Field;
        Motion& other = second->*Field;
        own.Linear += RoundedScale(FirstPush, impulse);
        own.Angular += RoundedScale(FirstSpin, impulse);
        other.Linear += RoundedScale(SecondPush, impulse);
        other.Angular += RoundedScale(SecondSpin, impulse);
    }
};

/// A contact made ready: a row for each point, and for the patch as a whole two against sliding and one against
/// twisting. Each group of rows lies side by side among those of its kind.
struct PreparedContact {
    SolverBody* First = nullptr;
    SolverBody* Second = nullptr;
    const ContactConstraint* Contact = nullptr;
    Fixed64 PatchRadius;
    ManifoldPoint Middle;  ///< Of the points, where friction acts.
    uint32_t FirstRow = 0;
    uint32_t FrictionRow = 0;
    uint8_t NormalCount = 0;
    uint8_t FrictionCount = 0;
    /// Whether it has friction whose rows wait for a load: without one, and without impulses from the last step,
    /// they would hold nothing, which they need not be made for.
    bool AwaitsFriction = false;
};

/// The rows of all contacts of an island, by kind, and the contacts made ready. One serves every island that a thread
/// solves, since nothing that solving calls solves another, so that an island sets up nothing of its own.
struct Rows {
    std::vector<SurfaceRow> Surface;
    std::vector<PairRow> Pair;
    std::vector<PreparedContact> Prepared;

    static Rows& ForThisThread() {
        static thread_local Rows rows;
        rows.Surface.clear();
        rows.Pair.clear();
        rows.Prepared.clear();
        return rows;
    }

    template <class Row>
    std::vector<Row>& Of() {
        if constexpr (Row::kHasSecond) {
            return Pair;
        } else {
            return Surface;
        }
    }
};

/// Makes the rows of one contact.
template <class Row>
class RowBuilder {
public:
    RowBuilder(PreparedContact& prepared, std::vector<Row>& rows)
        : contact_(*prepared.Contact),
          prepared_(prepared),
          rows_(rows),
          first_(*contact_.First),
          hasSurfaceVelocity_(!Row::kHasSecond && (contact_.SurfaceVelocity.Linear != FixedVector3{} ||
                                                   contact_.SurfaceVelocity.Angular != FixedVector3{})) {
        if constexpr (Row::kHasSecond) {
            const SolverBody& second = *contact_.Second;
            secondShare_ = first_.Mass / (first_.Mass + second.Mass);
        }
    }

    /// The speed at which each point arrives is kept only where something may bounce.
    void Build(Fixed64 tickRate, bool mayBounce) {
        prepared_.FirstRow = static_cast<uint32_t>(rows_.size());
        const Manifold& patch = *contact_.Patch;
        ManifoldPoint middle;
        for (size_t i = 0; i < patch.Count; ++i) {
            const ManifoldPoint& point = patch.Storage[i];
            const FixedVector3 secondArm = NeedsSecondSide() ? point.Position - SecondCenter() : FixedVector3{};
            Row& row = AddRow(patch.Normal, RoundedCross(OnFirst(point) - first_.Center, patch.Normal),
                              SecondTurn(patch.Normal, secondArm), contact_.Impulses->Normal[i]);
            row.TargetSpeed = -Max(point.Separation, 0) * tickRate;
            if (mayBounce) row.ArrivalSpeed = row.template Speed<&SolverBody::Velocity>(first_, contact_.Second);
            middle = {middle.Position + point.Position, middle.Separation + point.Separation};
        }
        prepared_.NormalCount = static_cast<uint8_t>(patch.Count);
        // A lone point is its own middle, which a division by one would give back unchanged.
        if (patch.Count > 1) middle = {middle.Position / patch.Count, middle.Separation / patch.Count};
        if (contact_.Friction <= 0) return;
        prepared_.Middle = middle;
        const ContactImpulses& impulses = *contact_.Impulses;
        if (impulses.Friction == FixedVector3{} && impulses.Twist == 0) {
            prepared_.AwaitsFriction = true;
        } else {
            AddFrictionRows();
        }
    }

    void AddFrictionRows() {
        prepared_.AwaitsFriction = false;
        prepared_.FrictionRow = static_cast<uint32_t>(rows_.size());
        AddFrictionRows(prepared_.Middle);
        prepared_.FrictionCount = static_cast<uint8_t>(rows_.size() - prepared_.FrictionRow);
    }

private:
    void AddFrictionRows(const ManifoldPoint& middle) {
        const Manifold& patch = *contact_.Patch;
        const FixedVector3 tangent = TangentOf(patch.Normal);
        // Both directions along the surface act at the middle.
        const FixedVector3 firstArm = OnFirst(middle) - first_.Center;
        const FixedVector3 secondArm = NeedsSecondSide() ? middle.Position - SecondCenter() : FixedVector3{};
        for (const FixedVector3& direction : {tangent, RoundedCross(patch.Normal, tangent)}) {
            AddRow(direction, RoundedCross(firstArm, direction), SecondTurn(direction, secondArm),
                   RoundedDot(contact_.Impulses->Friction, direction));
        }
        if (patch.Count < 2) return;
        prepared_.PatchRadius = Distance(patch.Storage[0].Position, middle.Position);
        AddRow({}, patch.Normal, -patch.Normal, contact_.Impulses->Twist);
    }

    FixedVector3 OnFirst(const ManifoldPoint& point) const {
        return point.Position + RoundedScale(contact_.Patch->Normal, point.Separation);
    }
    const FixedVector3& SecondCenter() const {
        return Row::kHasSecond ? contact_.Second->Center : contact_.SurfaceCenter;
    }

    /// A surface that stands still and that nothing pushes never needs its side of a row.
    bool NeedsSecondSide() const { return Row::kHasSecond || hasSurfaceVelocity_; }
    FixedVector3 SecondTurn(const FixedVector3& direction, const FixedVector3& arm) const {
        return NeedsSecondSide() ? RoundedCross(direction, arm) : FixedVector3{};
    }

    /// A row whose sides push along the direction and against it, and turn about the given axes.
    [[gnu::always_inline]] Row& AddRow(const FixedVector3& direction, const FixedVector3& firstTurn,
                                       const FixedVector3& secondTurn, Fixed64 impulse) {
        Row& row = rows_.emplace_back();
        row.Impulse = impulse;
        row.Direction = direction;
        if constexpr (Row::kHasSecond) {
            const SolverBody& second = *contact_.Second;
            row.FirstTurn = firstTurn;
            row.SecondTurn = secondTurn;
            // A whole share would be rounded to the same value.
            const Fixed64 firstShare = 1 - secondShare_;
            row.FirstPush = firstShare != 1 ? RoundedScale(direction, firstShare) : direction;
            row.FirstSpin = TurnResponse(first_, firstTurn);
            if (firstShare != 1) row.FirstSpin = RoundedScale(row.FirstSpin, firstShare);
            row.SecondPush = secondShare_ != 1 ? RoundedScale(-direction, secondShare_) : -direction;
            row.SecondSpin = TurnResponse(second, secondTurn);
            if (secondShare_ != 1) row.SecondSpin = RoundedScale(row.SecondSpin, secondShare_);
            const ProductSum inverseMass = ExactDot(direction, Apart(row.FirstPush, row.SecondPush)) +
                                           ExactDot(firstTurn, row.FirstSpin) + ExactDot(secondTurn, row.SecondSpin);
            row.EffectiveMass = 1 / inverseMass.Rounded();
        } else {
            row.Turn = firstTurn;
            row.Spin = TurnResponse(first_, firstTurn);
            if (hasSurfaceVelocity_) {
                const Motion& surface = contact_.SurfaceVelocity;
                row.SurfaceSpeed =
                    (ExactDot(-direction, surface.Linear) + ExactDot(secondTurn, surface.Angular)).Rounded();
            }
            row.EffectiveMass = 1 / (ExactDot(direction, direction) + ExactDot(firstTurn, row.Spin)).Rounded();
        }
        return row;
    }

    const ContactConstraint& contact_;
    PreparedContact& prepared_;
    std::vector<Row>& rows_;
    const SolverBody& first_;
    bool hasSurfaceVelocity_;
    Fixed64 secondShare_;  ///< The part of an impulse's effect that falls to the second body.
};

/// The solving steps of one contact, on the rows of its kind.
template <class Row>
class ContactRows {
public:
    ContactRows(PreparedContact& contact, Rows& rows)
        : contact_(contact),
          rows_(rows),
          first_(*contact.First),
          second_(contact.Second),
          normals_(rows.Of<Row>().data() + contact.FirstRow, contact.NormalCount),
          frictions_(rows.Of<Row>().data() + contact.FrictionRow, contact.FrictionCount) {}

    void WarmStart() {
        for (const Row& row : normals_) Apply(row, row.Impulse);
        for (const Row& row : frictions_) Apply(row, row.Impulse);
    }

    /// Each solving step returns the largest change that it made.
    Fixed64 SolveVelocity() {
        Fixed64 change = SolveNormals<&SolverBody::Velocity>();
        if (frictions_.empty() && !contact_.AwaitsFriction) return change;

        Fixed64 load;
        for (const Row& row : normals_) load += row.Impulse;
        const Fixed64 grip = load * contact_.Contact->Friction;
        // Without grip every row lets go, whatever it wants; which is most often a contact that is only foreseen.
        if (grip == 0) {
            for (Row& row : frictions_) change = Max(change, SetImpulse(row, 0));
            return change;
        }
        if (contact_.AwaitsFriction) {
            RowBuilder<Row>(contact_, rows_.Of<Row>()).AddFrictionRows();
            frictions_ = std::span(rows_.Of<Row>().data() + contact_.FrictionRow, contact_.FrictionCount);
        }
        FixedVector3 slide{Wanted(frictions_[0]), Wanted(frictions_[1]), 0};
        if (ExactDot(slide, slide).Raw() > Product(grip, grip).Raw()) slide = RoundedScale(slide.Normalized(), grip);
        change = Max(change, SetImpulse(frictions_[0], slide.X));
        change = Max(change, SetImpulse(frictions_[1], slide.Y));
        if (frictions_.size() > 2) {
            const Fixed64 twistGrip = grip * contact_.PatchRadius;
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
        ContactImpulses& impulses = *contact_.Contact->Impulses = {};
        for (size_t i = 0; i < normals_.size(); ++i) impulses.Normal[i] = normals_[i].Impulse;
        for (const Row& row : frictions_) impulses.Friction += RoundedScale(row.Direction, row.Impulse);
        if (frictions_.size() > 2) impulses.Twist = frictions_[2].Impulse;
    }

    /// Aims the rows at undoing overlap; returns whether there is any.
    bool AimOutOfOverlap(Fixed64 tickRate) {
        bool overlaps = false;
        const Manifold& patch = *contact_.Contact->Patch;
        for (size_t i = 0; i < normals_.size(); ++i) {
            const Fixed64 depth = -patch.Storage[i].Separation - kAllowedOverlap;
            normals_[i].Impulse = 0;
            normals_[i].TargetSpeed = Min(depth * kOverlapShareUndone * tickRate, kMaxOverlapSpeed);
            overlaps |= depth > 0;
        }
        return overlaps;
    }

    /// Aims the rows that stopped a real impact at the rebound; returns whether there are any.
    bool AimAtBounce() {
        bool bounces = false;
        const ContactConstraint& constraint = *contact_.Contact;
        for (size_t i = 0; i < normals_.size(); ++i) {
            Row& row = normals_[i];
            row.Impulse = constraint.Impulses->Normal[i];
            const bool isImpact = row.Impulse > 0 && row.ArrivalSpeed < -kMinBounceSpeed;
            row.TargetSpeed = isImpact ? -row.ArrivalSpeed * constraint.Restitution
                                       : Min(row.template Speed<&SolverBody::Velocity>(first_, second_), 0);
            bounces |= isImpact;
        }
        return bounces;
    }

private:
    /// The total impulse that would bring the row to its target speed.
    template <MotionField Field = &SolverBody::Velocity>
    Fixed64 Wanted(const Row& row) const {
        return row.Impulse +
               Product(row.TargetSpeed - row.template Speed<Field>(first_, second_), row.EffectiveMass).Rounded();
    }

    template <MotionField Field = &SolverBody::Velocity>
    Fixed64 SetImpulse(Row& row, Fixed64 impulse) {
        const Fixed64 change = impulse - std::exchange(row.Impulse, impulse);
        Apply<Field>(row, change);
        return Abs(change);
    }

    template <MotionField Field = &SolverBody::Velocity>
    void Apply(const Row& row, Fixed64 impulse) {
        if (impulse != 0) row.template Apply<Field>(first_, second_, impulse);
    }

    PreparedContact& contact_;
    Rows& rows_;
    SolverBody& first_;
    SolverBody* second_;
    std::span<Row> normals_;
    std::span<Row> frictions_;
};

/// Runs a step on each contact, with the rows of its kind.
template <class Step>
[[gnu::always_inline]] inline auto OnRows(PreparedContact& contact, Rows& rows, Step step) {
    if (contact.Second) {
        ContactRows<PairRow> pair(contact, rows);
        return step(pair);
    }
    ContactRows<SurfaceRow> surface(contact, rows);
    return step(surface);
}

template <class Step>
void Iterate(std::span<PreparedContact> contacts, Rows& rows, Effort effort, Step step) {
    for (int iteration = 0; iteration < effort.MaxIterations; ++iteration) {
        Fixed64 change;
        for (PreparedContact& contact : contacts) change = Max(change, OnRows(contact, rows, step));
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
    const bool mayBounce =
        std::ranges::any_of(contacts, [](const ContactConstraint& contact) { return contact.Restitution > 0; });
    Rows& rows = Rows::ForThisThread();
    std::vector<PreparedContact>& prepared = rows.Prepared;
    prepared.resize(contacts.size());
    size_t pairRows = 0;
    size_t surfaceRows = 0;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const ContactConstraint& contact = contacts[i];
        prepared[i] = {contact.First, contact.Second, &contact};
        (contact.Second ? pairRows : surfaceRows) += contact.Patch->Count + 3;
    }
    // Rows that wait for a load are made while the others are solved.
    rows.Pair.reserve(pairRows);
    rows.Surface.reserve(surfaceRows);
    for (PreparedContact& contact : prepared) {
        if (contact.Second) {
            RowBuilder<PairRow>(contact, rows.Pair).Build(tickRate, mayBounce);
        } else {
            RowBuilder<SurfaceRow>(contact, rows.Surface).Build(tickRate, mayBounce);
        }
    }

    for (PreparedContact& contact : prepared) OnRows(contact, rows, [](auto& each) { each.WarmStart(); });
    Iterate(prepared, rows, Effort::ForVelocities(bodies.size()), [](auto& each) { return each.SolveVelocity(); });

    // Overlap is undone by a motion of its own, which moves the bodies but gives them no energy.
    bool overlaps = false;
    for (PreparedContact& contact : prepared) {
        overlaps |= OnRows(contact, rows, [tickRate](auto& each) {
            each.StoreImpulses();
            return each.AimOutOfOverlap(tickRate);
        });
    }
    if (overlaps) {
        Iterate(prepared, rows, Effort{}, [](auto& each) { return each.template SolveNormals<&SolverBody::Travel>(); });
    }
    for (SolverBody* body : bodies) {
        body->Travel.Linear += body->Velocity.Linear;
        body->Travel.Angular += body->Velocity.Angular;
    }

    // A body first travels up to the surface, and leaves it in the next tick.
    if (!mayBounce) return;
    bool bounces = false;
    for (PreparedContact& contact : prepared)
        bounces |= OnRows(contact, rows, [](auto& each) { return each.AimAtBounce(); });
    if (bounces) {
        Iterate(prepared, rows, Effort{},
                [](auto& each) { return each.template SolveNormals<&SolverBody::Velocity>(); });
    }
}

}  // namespace zovu::lockstep
