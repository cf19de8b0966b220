#include "platform/lockstep/physics/dynamics/ContactSearch.h"

#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/geometry/PatchReduction.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"

namespace zovu::lockstep {
namespace {

constexpr Fixed64 kTouchDistance = 0.02_fx;

constexpr Fixed64 kParallel = 0.9998_fx;
/// How far apart two faces may lie along their normal and still count as one floor.
constexpr Fixed64 kFlush = 0.02_fx;

/// A shape that one of a body's shapes comes near.
struct Encounter {
    const SceneShape* Other = nullptr;
    ActiveBody* OtherBody = nullptr;
    Manifold Patch;

    bool IsWithFixedBox() const { return !OtherBody && Other->Placed.Type == ShapeType::Box; }
    mutable int8_t WithFace = -1;  ///< Whether it is with a face of the box; negative until asked.

    /// Asked of each other encounter of the shape, and so worked out once.
    bool IsWithFace() const {
        if (WithFace < 0) {
            const PlacedShape& box = Other->Placed;
            WithFace = Abs(RoundedDot(box.Rotation.Axes[box.NearestAxis(Patch.Normal)], Patch.Normal)) > kParallel;
        }
        return WithFace > 0;
    }
};

Fixed64 LeastSeparation(const Manifold& patch) {
    return std::ranges::min(patch.Points(), {}, &ManifoldPoint::Separation).Separation;
}

/// Whether a contact is with the rim of a box that lies flush with a face on which the body already is. Such a rim
/// would trip a crate and kick up a ball at every seam of a tiled floor.
bool IsAtSeam(const Encounter& rim, const Encounter& face) {
    constexpr Fixed64 kRimDepth = 0.05_fx;
    if (!rim.IsWithFixedBox() || !face.IsWithFixedBox()) return false;
    const FixedVector3& up = face.Patch.Normal;
    const Fixed64 agreement = RoundedDot(rim.Patch.Normal, up);
    if (agreement > kParallel || !face.IsWithFace() || (agreement > 0.5_fx && rim.IsWithFace())) return false;

    const auto heightOf = [&](const FixedVector3& point) {
        return RoundedDot(point - face.Patch.Storage[0].Position, up);
    };
    if (heightOf(rim.Other->Placed.Center) + rim.Other->Placed.Reach(up) > kFlush) return false;
    const Fixed64 lowest = Min(LeastSeparation(face.Patch), 0) - kRimDepth;
    return std::ranges::all_of(rim.Patch.Points(),
                               [&](const ManifoldPoint& point) { return heightOf(point.Position) >= lowest; });
}

/// What one of a body's shapes met among the static shapes in the last step that looked for them. Those never change in
/// a session, so what a shape meets among them follows from the key alone, and most bodies lie still in most steps.
/// An entry serves only a shape whose key is the same in every field, with the same static colliders switched, and so
/// gives what meeting them anew would give, whatever frames, rollbacks or entities used the entry before.
struct StaticKey {
    PlacedShape Placed;
    PhysicsLayer Layer;
    Fixed64 Sweep;

    bool operator==(const StaticKey&) const = default;
};

struct StaticMet {
    const SceneShape* Other = nullptr;
    Manifold Patch;
};

struct StaticMeetings {
    StaticKey Key;
    std::vector<uint64_t> Switched;
    std::vector<StaticMet> Met;  ///< In the order in which a search finds them.
};

/// By entity index, and by shape among its collider's.
struct StaticMemory {
    std::vector<std::vector<std::optional<StaticMeetings>>> ByIndex;

    [[gnu::always_inline]] std::optional<StaticMeetings>& For(EntityHandle entity, int shape) {
        const size_t index = entity.Index % kMaxEntities;
        if (index >= ByIndex.size()) ByIndex.resize(index + 1);
        std::vector<std::optional<StaticMeetings>>& shapes = ByIndex[index];
        if (static_cast<size_t>(shape) >= shapes.size()) shapes.resize(static_cast<size_t>(shape) + 1);
        return shapes[static_cast<size_t>(shape)];
    }
};

/// Where a body's shape looks for static shapes, and for those of other entities.
struct Surroundings {
    Bounds Statics;
    Bounds Movers;

    Surroundings() = default;
    Surroundings(const ActiveBody& body, const SceneShape& shape) {
        const FixedVector3 reach = shape.Placed.WorldReach();
        const auto around = [&](Fixed64 margin) {
            return Bounds::Around(shape.Placed.Center, reach + FixedVector3::One() * margin);
        };
        Statics = around(kTouchDistance + body.Sweep);
        // Of two bodies the faster one finds the pair, so it looks twice as far.
        Movers = around(kTouchDistance + 2 * body.Sweep);
    }
};

class ContactFinder {
public:
    ContactFinder(const SimFrame& frame, ActiveBodies& bodies)
        : frame_(frame),
          scene_(PhysicsScene::Of(frame)),
          switches_(frame),
          bodies_(bodies),
          memory_(frame.Context().Extension<StaticMemory>()) {}

    Contacts Run() && {
        for (ActiveBody& body : bodies_.All()) {
            const auto* collider = frame_.Find<ShapeCollider>(body.Entity);
            if (!collider || !collider->Enabled || collider->IsTrigger) continue;
            if (const std::span shapes = scene_.ShapesOf(body.Entity); !shapes.empty()) FindFor(body, shapes);
        }
        // No two contacts have the same pair, so the order does not depend on the sorting algorithm. A contact is
        // large, so what it is made from is sorted, and each contact is built once, in its place. Building one looks
        // at nothing that another changes.
        std::ranges::sort(found_, {}, &Found::Pair);
        Contacts contacts;
        contacts.reserve(found_.size());
        for (const Found& each : found_) {
            Contact& contact = contacts.emplace_back();
            AddContact(contact, each);
            if (each.Group < 0) continue;
            // A patch is held by the first of its contacts, which comes first here as it did when they were joined.
            Joined& joined = joined_[each.Group];
            if (joined.Holder >= 0) {
                contact.JoinedInto = joined.Holder;
            } else {
                joined.Holder = static_cast<int>(contacts.size() - 1);
                Hold(contact, joined.Patch, *each.FirstShape);
            }
        }
        return contacts;
    }

private:
    /// Whichever finds it, a pair of bodies has the lower entity first.
    struct Found {
        ShapePair Pair;
        ActiveBody* First = nullptr;
        ActiveBody* Second = nullptr;
        const SceneShape* FirstShape = nullptr;
        const SceneShape* SecondShape = nullptr;
        size_t Encounter = 0;
        int Group = -1;  ///< The patch that it is joined into, if any.
    };

    struct Joined {
        Manifold Patch;
        int Holder = -1;  ///< The contact that holds it, once it is built.
    };

    void FindFor(ActiveBody& body, std::span<const SceneShape> shapes) {
        if (shapes.size() == 1) return FindFor(body, shapes.front());

        // The shapes of one collider search the scene together, and each then meets what lies near it, in the order
        // in which a search of its own would find them.
        near_.clear();
        Surroundings all;
        for (const SceneShape& shape : shapes) {
            const Surroundings& near = near_.emplace_back(body, shape);
            all.Statics.Include(near.Statics);
            all.Movers.Include(near.Movers);
        }
        statics_.clear();
        movers_.clear();
        // The shapes share one layer, that of their collider.
        QueryFilter filter{scene_.LayersMeeting(shapes.front().Layer), QueryFlags::Statics, body.Entity};
        const bool isRemembered =
            std::ranges::all_of(shapes, [&](const SceneShape& shape) { return RememberedFor(body, shape) != nullptr; });
        if (!isRemembered) {
            scene_.VisitNearOwn(frame_, &switches_, all.Statics, filter,
                                [&](const SceneShape& other) { statics_.push_back(&other); });
        }
        filter.Flags = QueryFlags::Kinematics | QueryFlags::Dynamics;
        scene_.VisitNear(frame_, &switches_, all.Movers, filter,
                         [&](const SceneShape& other) { movers_.push_back(&other); });

        for (size_t i = 0; i < shapes.size(); ++i) {
            const size_t first = encounters_.size();
            MeetStatics(body, shapes[i], [&] {
                for (const SceneShape* other : statics_) {
                    if (other->Extent.Overlaps(near_[i].Statics)) Meet(body, shapes[i], *other);
                }
            });
            for (const SceneShape* other : movers_) {
                if (other->Extent.Overlaps(near_[i].Movers)) Meet(body, shapes[i], *other);
            }
            AddContacts(body, shapes[i], first);
        }
    }

    void FindFor(ActiveBody& body, const SceneShape& shape) {
        const size_t first = encounters_.size();
        const Surroundings near(body, shape);
        const auto meet = [&](const SceneShape& other) { Meet(body, shape, other); };
        QueryFilter filter{scene_.LayersMeeting(shape.Layer), QueryFlags::Statics, body.Entity};
        MeetStatics(body, shape, [&] { scene_.VisitNearOwn(frame_, &switches_, near.Statics, filter, meet); });
        filter.Flags = QueryFlags::Kinematics | QueryFlags::Dynamics;
        scene_.VisitNear(frame_, &switches_, near.Movers, filter, meet);
        AddContacts(body, shape, first);
    }

    /// Of the shape's encounters, those from the given one on, all but those with a rim that a face hides.
    [[gnu::always_inline]] void AddContacts(ActiveBody& body, const SceneShape& shape, size_t first) {
        const size_t firstFound = found_.size();
        const std::span<const Encounter> encounters = std::span(encounters_).subspan(first);
        for (size_t i = 0; i < encounters.size(); ++i) {
            const auto hidesIt = [&](const Encounter& face) { return IsAtSeam(encounters[i], face); };
            if (std::ranges::none_of(encounters, hidesIt)) found_.push_back(FoundOf(body, shape, first + i));
        }
        if (shape.Placed.Type == ShapeType::Box && found_.size() - firstFound > 1) JoinFlush(shape, firstFound);
    }

    /// Whether the contact is with a face of a box of the map, which another such face may join.
    bool IsJoinable(const Found& found) const {
        const Encounter& encounter = encounters_[found.Encounter];
        return !found.Second && found.SecondShape->Static && encounter.IsWithFixedBox() && encounter.IsWithFace();
    }

    /// Whether two such faces lie on one plane, facing the same way, and feel alike.
    bool AreFlush(const Found& first, const Found& second) const {
        const Manifold& one = encounters_[first.Encounter].Patch;
        const Manifold& other = encounters_[second.Encounter].Patch;
        if (RoundedDot(one.Normal, other.Normal) <= kParallel ||
            Abs(RoundedDot(other.Storage[0].Position - one.Storage[0].Position, one.Normal)) > kFlush)
            return false;
        const SurfaceMaterial& oneMaterial = MaterialOf(*first.SecondShape);
        const SurfaceMaterial& otherMaterial = MaterialOf(*second.SecondShape);
        return oneMaterial.Friction == otherMaterial.Friction && oneMaterial.Restitution == otherMaterial.Restitution;
    }

    /// Joins the shape's contacts, found from the given one on, with flush faces of the map into one patch each. A
    /// crate on a tiled floor then rests on one patch of four points rather than on one for each tile it meets.
    void JoinFlush(const SceneShape& shape, size_t firstFound) {
        // In the order of their pairs, so that neither the patches nor what holds them depend on the order of search.
        const std::span<Found> found = std::span(found_).subspan(firstFound);
        std::ranges::sort(found, {}, &Found::Pair);
        for (size_t holder = 0; holder < found.size(); ++holder) {
            if (found[holder].Group >= 0 || !IsJoinable(found[holder])) continue;
            const int group = static_cast<int>(joined_.size());
            for (size_t other = holder + 1; other < found.size(); ++other) {
                if (found[other].Group < 0 && IsJoinable(found[other]) && AreFlush(found[holder], found[other]))
                    found[holder].Group = found[other].Group = group;
            }
            if (found[holder].Group < 0) continue;

            const FixedVector3& normal = encounters_[found[holder].Encounter].Patch.Normal;
            points_.clear();
            corners_.clear();
            for (const Found& member : found.subspan(holder)) {
                if (member.Group != group) continue;
                for (const ManifoldPoint& point : encounters_[member.Encounter].Patch.Points()) {
                    points_.push_back(point);
                    corners_.push_back(point.Position + RoundedScale(normal, point.Separation) - shape.Placed.Center);
                }
            }
            Manifold& patch = joined_.emplace_back().Patch;
            patch.Normal = normal;
            if (points_.size() <= Manifold::kMaxPoints) {
                for (const ManifoldPoint& point : points_) patch.Add(point);
            } else {
                // In the order found, which keeps each tile's points together, as the solver meets them best.
                std::array kept = ChooseFourCorners(corners_, normal);
                std::ranges::sort(kept);
                for (const size_t each : kept) patch.Add(points_[each]);
            }
        }
    }

    /// Makes the contact hold the patch that it shares with others.
    void Hold(Contact& contact, const Manifold& patch, const SceneShape& shape) const {
        FixedVector3 sum;
        for (const ManifoldPoint& point : contact.Patch.Points()) sum += point.Position;
        contact.Middle = sum / contact.Patch.Count;
        contact.HasJoinedPatch = true;
        contact.Patch = patch;
        for (size_t i = 0; i < patch.Count; ++i)
            contact.Record.Arms[i] = patch.Storage[i].Position - shape.Placed.Center;
    }

    /// The memory of what the shape met among the static shapes, if it holds for the shape as it is now.
    [[gnu::always_inline]] const StaticMeetings* RememberedFor(const ActiveBody& body, const SceneShape& shape) const {
        const std::optional<StaticMeetings>& memo = memory_.For(body.Entity, shape.Index);
        const bool holds = memo && memo->Key == StaticKey{shape.Placed, shape.Layer, body.Sweep} &&
                           std::ranges::equal(memo->Switched, switches_.Switched());
        return holds ? &*memo : nullptr;
    }

    /// Meets the static shapes near one of the body's shapes: from memory, or by the search, which it remembers.
    template <class Search>
    void MeetStatics(const ActiveBody& body, const SceneShape& shape, Search search) {
        if (const StaticMeetings* memo = RememberedFor(body, shape)) {
            for (const StaticMet& met : memo->Met) encounters_.push_back({met.Other, nullptr, met.Patch});
            return;
        }
        const size_t first = encounters_.size();
        search();
        std::optional<StaticMeetings>& memo = memory_.For(body.Entity, shape.Index);
        if (!memo) memo.emplace();
        memo->Key = {shape.Placed, shape.Layer, body.Sweep};
        memo->Switched.assign(switches_.Switched().begin(), switches_.Switched().end());
        memo->Met.clear();
        for (const Encounter& encounter : std::span(encounters_).subspan(first))
            memo->Met.push_back({encounter.Other, encounter.Patch});
    }

    [[gnu::always_inline]] void Meet(const ActiveBody& body, const SceneShape& shape, const SceneShape& other) {
        ActiveBody* otherBody = bodies_.Find(other.Entity);
        if (otherBody && std::tie(otherBody->Sweep, otherBody->Entity) > std::tie(body.Sweep, body.Entity)) return;

        // Whichever finds it, a pair of bodies has the lower entity first.
        const bool isSwapped = otherBody && other.Entity < body.Entity;
        const Fixed64 margin = kTouchDistance + body.Sweep + (otherBody ? otherBody->Sweep : 0);
        const Manifold patch =
            isSwapped ? Collide(other.Placed, shape.Placed, margin) : Collide(shape.Placed, other.Placed, margin);
        if (patch.Count > 0) encounters_.push_back({&other, otherBody, patch});
    }

    Found FoundOf(ActiveBody& body, const SceneShape& shape, size_t encounter) const {
        Found found{{}, &body, encounters_[encounter].OtherBody, &shape, encounters_[encounter].Other, encounter};
        if (found.Second && found.SecondShape->Entity < found.FirstShape->Entity) {
            std::swap(found.FirstShape, found.SecondShape);
            std::swap(found.First, found.Second);
        }
        found.Pair = {found.SecondShape->PairWith(found.FirstShape->Entity), found.FirstShape->Index,
                      found.SecondShape->Index};
        return found;
    }

    void AddContact(Contact& contact, const Found& found) {
        contact.Patch = encounters_[found.Encounter].Patch;
        contact.First = found.First;
        contact.Second = found.Second;
        const SceneShape* first = found.FirstShape;
        const SceneShape* second = found.SecondShape;
        ContactRecord& record = contact.Record;
        record.Pair = found.Pair;
        for (size_t i = 0; i < contact.Patch.Count; ++i)
            record.Arms[i] = contact.Patch.Storage[i].Position - first->Placed.Center;
        if (!contact.Second) {
            if (const auto* pose = frame_.Find<EntityTransform>(second->Entity)) record.SecondPose = *pose;
        }

        const SurfaceMaterial& firstMaterial = MaterialOf(*first);
        const SurfaceMaterial& secondMaterial = MaterialOf(*second);
        contact.Friction = frictions_.Between(firstMaterial.Friction, secondMaterial.Friction);
        contact.Restitution = Max(firstMaterial.Restitution, secondMaterial.Restitution);

        const FixedVector3 velocity =
            contact.First->Body->Velocity - (contact.Second ? contact.Second->Body->Velocity : FixedVector3{});
        const Fixed64 approach = Min(RoundedDot(velocity, contact.Patch.Normal), 0) * frame_.DeltaTime();
        contact.Closest = LeastSeparation(contact.Patch);
        contact.IsTouching = contact.Closest + approach <= kTouchDistance;
    }

    [[gnu::always_inline]] const SurfaceMaterial& MaterialOf(const SceneShape& shape) const {
        static const SurfaceMaterial kDefault;
        return shape.Material ? frame_.Asset(shape.Material) : kDefault;
    }

    /// The friction between two materials, which most contacts of a step share with the one before.
    class Frictions {
    public:
        Fixed64 Between(Fixed64 first, Fixed64 second) {
            if (first != first_ || second != second_) {
                first_ = first;
                second_ = second;
                between_ = Sqrt(first * second);
            }
            return between_;
        }

    private:
        Fixed64 first_;
        Fixed64 second_;
        Fixed64 between_;  ///< Of two frictionless materials, as the root gives it.
    };

    const SimFrame& frame_;
    const PhysicsScene& scene_;
    const StaticSwitches switches_;  ///< Nothing switches a collider while contacts are found.
    ActiveBodies& bodies_;
    StaticMemory& memory_;
    Frictions frictions_;
    ScratchVector<Surroundings> near_;  ///< Of each shape of a collider.
    ScratchVector<const SceneShape*> statics_;
    ScratchVector<const SceneShape*> movers_;
    ScratchVector<Encounter> encounters_;  ///< Of every body.
    ScratchVector<Found> found_;
    ScratchVector<Joined> joined_;
    ScratchVector<ManifoldPoint> points_;
    ScratchVector<FixedVector3> corners_;
};

void RecallImpulses(Contact& contact, const ContactRecord& before) {
    ContactImpulses& impulses = contact.Record.Impulses;
    // A contact whose patch holds others' points gathers what each of them held.
    impulses.Friction += before.Impulses.Friction;
    impulses.Twist += before.Impulses.Twist;
    for (size_t old = 0; old < before.Arms.size(); ++old) {
        if (before.Impulses.Normal[old] <= 0) continue;
        // The first of the nearest points takes it; none is nearer than one in the same place.
        size_t nearest = 0;
        Fixed64 least = DistanceSquared(contact.Record.Arms[0], before.Arms[old]);
        for (size_t i = 1; i < contact.Patch.Count && least > 0; ++i) {
            const Fixed64 distance = DistanceSquared(contact.Record.Arms[i], before.Arms[old]);
            if (distance < least) {
                nearest = i;
                least = distance;
            }
        }
        impulses.Normal[nearest] += before.Impulses.Normal[old];
    }
}

Motion SurfaceVelocity(const SimFrame& frame, const ContactRecord& now, const ContactRecord& before) {
    const Fixed64 tickRate = 1 / frame.DeltaTime();
    Motion velocity{(now.SecondPose.Position - before.SecondPose.Position) * tickRate};

    // A character faces a new way within one tick, which must not fling what it touches.
    if (now.SecondPose.Rotation != before.SecondPose.Rotation &&
        !frame.Has<CharacterMover>(now.Pair.Colliders.Second)) {
        const FixedQuaternion turn = now.SecondPose.Rotation * before.SecondPose.Rotation.Inverse();
        velocity.Angular = FixedVector3{turn.X, turn.Y, turn.Z} * (2 * Sign(turn.W) * tickRate);
    }
    return velocity;
}

}  // namespace

Contacts FindContacts(const SimFrame& frame, ActiveBodies& bodies) {
    return ContactFinder(frame, bodies).Run();
}

void RecallContacts(const SimFrame& frame, const PhysicsState& state, ActiveBodies& bodies, Contacts& contacts) {
    const auto wake = [&bodies](EntityHandle entity) {
        if (ActiveBody* active = bodies.Find(entity); active && active->Body->IsSleeping) active->Body->WakeUp();
    };
    auto contact = contacts.begin();
    for (const ContactRecord& before : frame.Resolve(state.Contacts)) {
        while (contact != contacts.end() && contact->Record.Pair < before.Pair) ++contact;
        if (contact == contacts.end() || contact->Record.Pair != before.Pair) {
            if (before.Impulses.Normal == ContactImpulses{}.Normal) continue;
            wake(before.Pair.Colliders.First);
            wake(before.Pair.Colliders.Second);
            continue;
        }
        RecallImpulses(contact->JoinedInto >= 0 ? contacts[contact->JoinedInto] : *contact, before);

        // A record without a pose is from a step in which the second was still a dynamic body.
        const EntityTransform& pose = contact->Record.SecondPose;
        if (!contact->Second && pose != before.SecondPose && before.SecondPose != EntityTransform{}) {
            contact->SurfaceVelocity = SurfaceVelocity(frame, contact->Record, before);
            contact->First->Body->WakeUp();
        }
    }
    for (const Contact& each : contacts) {
        if (each.First->Body->IsSleeping && each.Closest < -kTouchDistance) each.First->Body->WakeUp();
    }
}

void RememberContacts(SimFrame& frame, PhysicsState& state, const Contacts& contacts) {
    const ListView<ContactRecord> records =
        state.Contacts ? frame.Resolve(state.Contacts) : frame.Allocate(state.Contacts);
    records.Clear();
    for (const Contact& contact : contacts) records.Add(contact.Record);
}

}  // namespace zovu::lockstep
