/*
 * Joins the bodies that joints and contacts link by a union-find over their indices, then solves
 * and advances one group at a time. Each usable joint is first recast as a contact with a single
 * point, so the solver has just one kind of constraint to handle. SolveIslands adds joints first,
 * then contacts off the map, then those with it, and that order lasts into the solver. Run must
 * follow the last Add, because a later contact could still merge two groups. A group whose bodies
 * all sleep is skipped.
 */
#include "platform/lockstep/physics/dynamics/Islands.h"

#include <numeric>

#include "platform/lockstep/physics/PhysicsScene.h"

namespace zovu::lockstep {
namespace {

constexpr Fixed64 kRestSpeed = 0.05_fx;
// Seconds that every body of an island must have rested without a break before the island sleeps.
constexpr Fixed64 kTimeToSleep = 0.5_fx;

// Compares squares, which spares a square root: a speed of 0.04 gives 0.0016, below the limit of
// 0.0025. Linear and angular speed must each stay below it.
bool IsAtRest(const Motion& motion) {
    return Max(RoundedDot(motion.Linear, motion.Linear), RoundedDot(motion.Angular, motion.Angular)) <
           kRestSpeed * kRestSpeed;
}

/// A joint's nearer bound acts like a contact without friction, whose separation is the slack that is left.
std::optional<Contact> ContactOfJoint(const SimFrame& frame, ActiveBodies& bodies, EntityHandle owner,
                                      const DistanceJoint& joint) {
    EntityHandle other = joint.ConnectedEntity;
    // The contact needs an active body as its first, so the ends trade places when the owner is
    // not one. If neither end is active, the second lookup fails too and the joint is left out.
    if (!bodies.Find(owner)) std::swap(owner, other);
    ActiveBody* body = bodies.Find(owner);
    const auto* otherPose = frame.Find<EntityTransform>(other);
    if (!joint.Enabled || !body || !otherPose || other == owner) return std::nullopt;

    const FixedVector3 outward = body->Transform->Position - otherPose->Position;
    const Fixed64 toMax = joint.MaxDistance - outward.Length();
    // Without a minimum the slack is endless, so the upper bound is always the nearer.
    const Fixed64 toMin = joint.MinDistance > 0 ? outward.Length() - joint.MinDistance : kFixedMax;
    Contact contact{.First = body, .Second = bodies.Find(other)};
    // The normal points the way the body must go to gain slack. With bounds 1 and 3 and a distance
    // of 2.5, the slacks are 0.5 and 1.5, so it points inward with separation 0.5; at 1.2 it
    // points outward with 0.2. Past a bound the separation is negative.
    contact.Patch.Normal = (toMax < toMin ? -outward : outward).Normalized();
    contact.Patch.Add({body->Transform->Position, Min(toMax, toMin)});
    body->Body->WakeUp();
    return contact;
}

class IslandSolver {
public:
    IslandSolver(SimFrame& frame, std::span<ActiveBody> bodies) : frame_(frame), bodies_(bodies) {
        parents_.resize(bodies.size());
        std::iota(parents_.begin(), parents_.end(), 0);
    }

    void Add(Contact& contact) {
        if (contact.JoinedInto >= 0) return;  // Its points are solved in the patch that holds them.
        // Checked before the union, so that a body which dropped out cannot link two islands.
        if (!IsStillDynamic(*contact.First) || (contact.Second && !IsStillDynamic(*contact.Second))) return;
        // A surface without a body joins nothing, so two bodies on the same floor stay in separate
        // islands.
        if (contact.Second) parents_[RootOf(*contact.Second)] = RootOf(*contact.First);
        contacts_.push_back(&contact);
    }

    void Run() {
        // Grouping by root brings each island's members together, in their own order.
        ScratchVector<size_t> bodyOrder;
        ScratchVector<size_t> contactOrder;
        ScratchVector<size_t> bodyRoots;
        ScratchVector<size_t> contactRoots;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            if (!IsStillDynamic(bodies_[i])) continue;
            bodyOrder.push_back(i);
            bodyRoots.push_back(RootOf(bodies_[i]));
        }
        // The first body's root serves for the whole contact, since Add has put both bodies under
        // one root.
        for (const Contact* each : contacts_) contactRoots.push_back(RootOf(*each->First));
        GroupByRoot(bodyRoots, bodyOrder);
        contactOrder.resize(contacts_.size());
        std::iota(contactOrder.begin(), contactOrder.end(), 0);
        GroupByRoot(contactRoots, contactOrder);

        auto contact = contactOrder.begin();
        auto contactRoot = contactRoots.begin();
        auto bodyRoot = bodyRoots.begin();
        for (auto body = bodyOrder.begin(); body != bodyOrder.end();) {
            const size_t root = *bodyRoot;
            islandBodies_.clear();
            islandContacts_.clear();
            for (; body != bodyOrder.end() && *bodyRoot == root; ++body, ++bodyRoot)
                islandBodies_.push_back(&bodies_[*body]);
            // Both lists ascend by root and every contact's root also occurs among the bodies, so
            // one pass over each is enough. An island without contacts takes none here.
            for (; contact != contactOrder.end() && *contactRoot == root; ++contact, ++contactRoot)
                islandContacts_.push_back(contacts_[*contact]);
            // One body awake is enough to solve the whole island, sleepers included.
            if (!std::ranges::all_of(islandBodies_, [](const ActiveBody* each) { return each->Body->IsSleeping; })) {
                SolveIsland();
                AdvanceIsland();
            }
        }
    }

private:
    /// Sorts the members by their roots, which index the bodies, and keeps the order of those with the same root: a
    /// counting sort, which puts both lists in the order that sorting the pairs of root and member would.
    void GroupByRoot(ScratchVector<size_t>& roots, ScratchVector<size_t>& members) {
        // Counts go one place up, so that the running sum leaves in each entry the start of its
        // root's run. Roots {2, 0, 2} of three bodies give starts {0, 1, 1, 3}, and members {0, 1,
        // 2} become {1, 0, 2}.
        starts_.assign(bodies_.size() + 1, 0);
        for (const size_t root : roots) ++starts_[root + 1];
        for (size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
        sortedRoots_.resize(roots.size());
        sortedMembers_.resize(members.size());
        for (size_t i = 0; i < roots.size(); ++i) {
            const size_t place = starts_[roots[i]]++;
            sortedRoots_[place] = roots[i];
            sortedMembers_[place] = members[i];
        }
        roots.swap(sortedRoots_);
        members.swap(sortedMembers_);
    }

    /// A handler of a collision signal may have destroyed the body or made it kinematic.
    bool IsStillDynamic(const ActiveBody& body) const { return frame_.Exists(body.Entity) && !body.Body->IsKinematic; }

    // The body must be an element of the span, as its index comes from its address. The walk
    // shortens the path as it climbs, which changes no root.
    size_t RootOf(const ActiveBody& body) {
        auto index = static_cast<size_t>(&body - bodies_.data());
        while (parents_[index] != index) index = parents_[index] = parents_[parents_[index]];
        return index;
    }

    void SolveIsland() {
        solverBodies_.clear();
        for (ActiveBody* body : islandBodies_) {
            body->LoadMotion();
            solverBodies_.push_back(&body->Solver);
        }
        constraints_.clear();
        for (Contact* contact : islandContacts_) {
            // The solver gets pointers to the contact's own impulses, so its results stay in the
            // record.
            constraints_.push_back({&contact->First->Solver, contact->Second ? &contact->Second->Solver : nullptr,
                                    &contact->Patch, &contact->Record.Impulses, contact->Record.SecondPose.Position,
                                    contact->SurfaceVelocity, contact->Friction, contact->Restitution});
        }
        SolveContacts(solverBodies_, constraints_, frame_.DeltaTime());
    }

    void AdvanceIsland() {
        bool fallsAsleep = true;
        PhysicsScene& scene = PhysicsScene::Of(frame_);
        for (ActiveBody* active : islandBodies_) {
            active->Advance(frame_.DeltaTime());
            scene.Move(frame_, active->Entity);
            DynamicBody& body = *active->Body;
            const bool rests =
                body.AllowSleeping && IsAtRest(active->Solver.Velocity) && IsAtRest(active->Solver.Travel);
            // A single tick of motion starts the count again from zero.
            body.RestTime = rests ? body.RestTime + frame_.DeltaTime() : 0;
            fallsAsleep &= body.RestTime >= kTimeToSleep;
        }
        // A second pass, because the verdict is known only after the last member. It also clears
        // the sleeping flag of bodies that were solved along with an awake one.
        for (ActiveBody* active : islandBodies_) {
            active->Body->IsSleeping = fallsAsleep;
            if (fallsAsleep) active->Body->Velocity = active->Body->AngularVelocity = {};
        }
    }

    SimFrame& frame_;
    std::span<ActiveBody> bodies_;
    ScratchVector<size_t> parents_;
    ScratchVector<Contact*> contacts_;
    ScratchVector<size_t> starts_;
    ScratchVector<size_t> sortedRoots_;
    ScratchVector<size_t> sortedMembers_;

    ScratchVector<ActiveBody*> islandBodies_;
    ScratchVector<Contact*> islandContacts_;
    ScratchVector<SolverBody*> solverBodies_;
    ScratchVector<ContactConstraint> constraints_;
};

}  // namespace

void SolveIslands(SimFrame& frame, ActiveBodies& bodies, Contacts& contacts) {
    if (bodies.All().empty()) return;
    // Lives for this call alone, so a joint's impulses are not carried into the next tick.
    Contacts joints;
    for (const auto [entity, owned] : frame.Each<BodyJoints>()) {
        for (const DistanceJoint& joint : frame.Resolve(owned.Joints)) {
            if (const std::optional<Contact> contact = ContactOfJoint(frame, bodies, entity, joint))
                joints.push_back(*contact);
        }
    }
    IslandSolver solver(frame, bodies.All());
    // Add keeps pointers to the contacts, so the list of joints must be complete before the first
    // is added.
    for (Contact& joint : joints) solver.Add(joint);

    // The map comes last and so has the last word, which keeps a squeezed body on its side of the wall.
    for (const bool statics : {false, true}) {
        for (Contact& contact : contacts) {
            if ((contact.Record.Pair.Colliders.Static >= 0) == statics) solver.Add(contact);
        }
    }
    solver.Run();
}

}  // namespace zovu::lockstep
