#include "platform/lockstep/physics/dynamics/Islands.h"

#include <numeric>

#include "platform/lockstep/physics/PhysicsScene.h"

namespace zovu::lockstep {
namespace {

constexpr Fixed64 kRestSpeed = 0.05_fx;
constexpr Fixed64 kTimeToSleep = 0.5_fx;

bool IsAtRest(const Motion& motion) {
    return Max(RoundedDot(motion.Linear, motion.Linear), RoundedDot(motion.Angular, motion.Angular)) <
           kRestSpeed * kRestSpeed;
}

/// A joint's nearer bound acts like a contact without friction, whose separation is the slack that is left.
std::optional<Contact> ContactOfJoint(const SimFrame& frame, ActiveBodies& bodies, EntityHandle owner,
                                      const DistanceJoint& joint) {
    EntityHandle other = joint.ConnectedEntity;
    if (!bodies.Find(owner)) std::swap(owner, other);
    ActiveBody* body = bodies.Find(owner);
    const auto* otherPose = frame.Find<EntityTransform>(other);
    if (!joint.Enabled || !body || !otherPose || other == owner) return std::nullopt;

    const FixedVector3 outward = body->Transform->Position - otherPose->Position;
    const Fixed64 toMax = joint.MaxDistance - outward.Length();
    const Fixed64 toMin = joint.MinDistance > 0 ? outward.Length() - joint.MinDistance : kFixedMax;
    Contact contact{.First = body, .Second = bodies.Find(other)};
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
        if (!IsStillDynamic(*contact.First) || (contact.Second && !IsStillDynamic(*contact.Second))) return;
        if (contact.Second) parents_[RootOf(*contact.Second)] = RootOf(*contact.First);
        contacts_.push_back(&contact);
    }

    void Run() {
        // Sorting by root brings each island's members together, in their own order.
        ScratchVector<Member> bodyOrder;
        ScratchVector<Member> contactOrder;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            if (IsStillDynamic(bodies_[i])) bodyOrder.push_back({RootOf(bodies_[i]), i});
        }
        for (size_t i = 0; i < contacts_.size(); ++i) contactOrder.push_back({RootOf(*contacts_[i]->First), i});
        std::ranges::sort(bodyOrder);
        std::ranges::sort(contactOrder);

        auto contact = contactOrder.begin();
        for (auto body = bodyOrder.begin(); body != bodyOrder.end();) {
            const size_t root = body->Root;
            islandBodies_.clear();
            islandContacts_.clear();
            for (; body != bodyOrder.end() && body->Root == root; ++body)
                islandBodies_.push_back(&bodies_[body->Index]);
            for (; contact != contactOrder.end() && contact->Root == root; ++contact)
                islandContacts_.push_back(contacts_[contact->Index]);
            if (!std::ranges::all_of(islandBodies_, [](const ActiveBody* each) { return each->Body->IsSleeping; })) {
                SolveIsland();
                AdvanceIsland();
            }
        }
    }

private:
    struct Member {
        size_t Root;
        size_t Index;

        auto operator<=>(const Member&) const = default;
    };

    /// A handler of a collision signal may have destroyed the body or made it kinematic.
    bool IsStillDynamic(const ActiveBody& body) const { return frame_.Exists(body.Entity) && !body.Body->IsKinematic; }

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
            constraints_.push_back({&contact->First->Solver, contact->Second ? &contact->Second->Solver : nullptr,
                                    &contact->Patch, &contact->Record.Impulses, contact->Record.SecondPose.Position,
                                    contact->SurfaceVelocity, contact->Friction, contact->Restitution});
        }
        SolveContacts(solverBodies_, constraints_, frame_.DeltaTime());
    }

    void AdvanceIsland() {
        bool fallsAsleep = true;
        for (ActiveBody* active : islandBodies_) {
            active->Advance(frame_.DeltaTime());
            PhysicsScene::Of(frame_).Move(frame_, active->Entity);
            DynamicBody& body = *active->Body;
            const bool rests =
                body.AllowSleeping && IsAtRest(active->Solver.Velocity) && IsAtRest(active->Solver.Travel);
            body.RestTime = rests ? body.RestTime + frame_.DeltaTime() : 0;
            fallsAsleep &= body.RestTime >= kTimeToSleep;
        }
        for (ActiveBody* active : islandBodies_) {
            active->Body->IsSleeping = fallsAsleep;
            if (fallsAsleep) active->Body->Velocity = active->Body->AngularVelocity = {};
        }
    }

    SimFrame& frame_;
    std::span<ActiveBody> bodies_;
    ScratchVector<size_t> parents_;
    ScratchVector<Contact*> contacts_;

    ScratchVector<ActiveBody*> islandBodies_;
    ScratchVector<Contact*> islandContacts_;
    ScratchVector<SolverBody*> solverBodies_;
    ScratchVector<ContactConstraint> constraints_;
};

}  // namespace

void SolveIslands(SimFrame& frame, ActiveBodies& bodies, Contacts& contacts) {
    if (bodies.All().empty()) return;
    Contacts joints;
    for (const auto [entity, owned] : frame.Each<BodyJoints>()) {
        for (const DistanceJoint& joint : frame.Resolve(owned.Joints)) {
            if (const std::optional<Contact> contact = ContactOfJoint(frame, bodies, entity, joint))
                joints.push_back(*contact);
        }
    }
    IslandSolver solver(frame, bodies.All());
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
