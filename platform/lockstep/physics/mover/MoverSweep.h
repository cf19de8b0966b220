#pragma once

#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/geometry/Proximity.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"

namespace zovu::lockstep {

/// One move of a character. It advances in steps that are short against its radius, and after each is pushed out of
/// whatever it sank into, deepest first. That order is what hides seams: the face under or beside the capsule is
/// always deeper than a neighbour's edge, and once it is out of the face it is clear of the edge.
class MoverSweep {
public:
    MoverSweep(SimFrame& frame, EntityHandle entity, CharacterMover& mover, const CharacterMoverConfig& config,
               const FixedVector3& heading, MoverCallbacks* callbacks);

    void Run();

private:
    enum class Verdict { Untouched, Solid, Passable };

    struct Neighbour {
        SceneShape Shape;  ///< A copy, since a callback may refresh the scene.
        std::optional<Proximity> Contact;
        Verdict State = Verdict::Untouched;
    };

    PlacedShape Capsule() const;
    void GatherNeighbours(const FixedVector3& travel);

    void Depenetrate();
    void MeasureSolids(Fixed64 margin);
    void JudgeNewContacts();
    void Judge(Neighbour& neighbour);
    const Neighbour* DeepestSolid(bool staticsOnly) const;
    Fixed64 PushDepth(const Neighbour& solid) const;

    bool IsFloor(const Neighbour& neighbour) const;
    bool IsStep(const Neighbour& neighbour) const;
    void StandOn(const Neighbour& floor);
    void SlideAlong(const Neighbour& obstacle, bool isWedged);
    void Land();
    void StickToFloor();

    void NoteTriggers();
    void ReportTriggers();
    bool CanReport(const Neighbour& neighbour) const;

    SimFrame& frame_;
    EntityHandle entity_;
    CharacterMover& mover_;
    const CharacterMoverConfig& config_;
    FixedVector3 heading_;
    MoverCallbacks* callbacks_;
    FixedVector3& position_;
    Fixed64 minFloorNormalY_;
    bool wasGrounded_;
    bool isGrounded_ = false;
    ScratchVector<Neighbour> solids_;
    ScratchVector<Neighbour> triggers_;
};

}  // namespace zovu::lockstep
