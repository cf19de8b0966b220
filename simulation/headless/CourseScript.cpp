/*
 * Steers a scripted player along the waypoints by probing the ground ahead with rays. Play keeps
 * track of progress and restarts, then hands over to Run on the ground or Fly in the air. Run
 * chooses a landing spot when it comes to a gap and keeps it in landing_, which Fly then steers
 * for. Moving platforms are judged by where they will be when the jump ends.
 */
#include "simulation/headless/CourseScript.h"

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/match/movement/CharacterContacts.h"
#include "simulation/schema/movement/PlatformComponents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kArrivalDistance = 0.7_fx;
constexpr Fixed64 kStride = 0.5_fx;   ///< how far ahead it looks for an edge
constexpr Fixed64 kMaxRise = 1.3_fx;  ///< of a jump's landing
constexpr Fixed64 kMaxDrop = 2;
constexpr Fixed64 kLowestLedge = 1;  ///< that is climbed by running into it
constexpr Fixed64 kLandingMargin = 0.7_fx;

/// The top of whatever bears a character at this spot, between a step up and a drop.
std::optional<QueryHit> GroundAt(const SimFrame& frame, const CharacterMover& mover, const FixedVector3& spot,
                                 Fixed64 drop) {
    constexpr Fixed64 kEyeHeight = 3;
    // Starts 3 above the spot to find higher ground too, and ends the given drop below it: a drop
    // of 2 covers heights from +3 to -2.
    const auto hits = RaycastAll(frame, spot + FixedVector3::Up() * kEyeHeight, FixedVector3::Down(), kEyeHeight + drop,
                                 {.Layers = mover.Settings(frame).Layers});
    // Passes over anything that is neither static nor a platform, such as another character.
    const auto ground =
        std::ranges::find_if(hits, [&](const QueryHit& hit) { return hit.Static || frame.Has<Platform>(hit.Entity); });
    return ground == hits.end() ? std::nullopt : std::optional(*ground);
}

// Solves rise = speed * t - Gravity * t * t / 2 for the later time, when the character is coming
// down. With a speed of 7 and gravity of 20, a rise of 1 takes (7 + 3) / 20 = 0.5 seconds and
// level ground 0.7. The rise must not be above the jump's peak, or the root is of a negative
// number.
Fixed64 SecondsOfJump(const CharacterMoverConfig& config, Fixed64 rise) {
    const Fixed64 speed = config.JumpImpulse;
    return (speed + Sqrt(speed * speed - 2 * config.Gravity * rise)) / config.Gravity;
}

/// Whether the ground will still be there after this long, if it keeps moving as it does.
bool StaysInPlace(const SimFrame& frame, const CharacterMover& mover, const QueryHit& ground, Fixed64 seconds) {
    const auto* platform = frame.Find<Platform>(ground.Entity);
    if (!platform) return true;

    const Fixed64 ticks = seconds * kTicksPerSecond;
    const FixedVector3& pivot = frame.Get<EntityTransform>(ground.Entity).Position;
    // Instead of moving the platform forward, this moves the point back, to find which part of the
    // platform will arrive there. At 0.1 per tick along X, the part due in 10 ticks is now 1 unit
    // behind the point. Only turning about Y and level movement are undone.
    const auto turnBack = FixedQuaternion::Euler(0, -platform->RotationDelta.ToEuler().Y * ticks, 0);
    const FixedVector3 arriving =
        pivot + turnBack * (ground.Point - platform->PositionDelta.Horizontal() * ticks - pivot);
    const auto future = GroundAt(frame, mover, arriving, kStride);
    // Another surface at that spot does not count, as it will not move along with this platform.
    return future && future->Entity == ground.Entity;
}

/// The nearest spot beyond a gap that one jump reaches with room to spare.
std::optional<FixedVector3> FindLanding(const SimFrame& frame, const CharacterMover& mover,
                                        const FixedVector3& position, const FixedVector3& heading) {
    const CharacterMoverConfig& config = mover.Settings(frame);
    // Looks from 1 unit ahead in steps of 0.25, no farther than a second's run.
    for (Fixed64 distance = 2 * kStride; distance < config.MaxSpeed; distance += kStride / 2) {
        const auto edge = GroundAt(frame, mover, position + heading * distance, kMaxDrop);
        if (!edge || edge->Point.Y - position.Y > kMaxRise) continue;

        const Fixed64 seconds = SecondsOfJump(config, edge->Point.Y - position.Y);
        // Gives up at the first ground that is out of reach, with half a unit to spare. At a speed
        // of 6 and 0.7 seconds the reach is 4.2, so an edge at 3.5 passes and one at 3.75 does
        // not.
        if (distance + kStride > config.MaxSpeed * seconds) return std::nullopt;
        // Probes beyond the edge, so that a ledge too narrow to land on is rejected and the search
        // goes on behind it.
        const auto landing = GroundAt(frame, mover, edge->Point + heading * kLandingMargin, kStride);
        if (landing && StaysInPlace(frame, mover, *edge, seconds) && StaysInPlace(frame, mover, *landing, seconds))
            return landing->Point;
    }
    return std::nullopt;
}

/// Whether something that is neither floor nor wall is about to meet the character's shins.
bool IsAboutToTrip(const SimFrame& frame, const CharacterMover& mover, const FixedVector3& position,
                   const FixedVector3& heading) {
    constexpr Fixed64 kAhead = 0.6_fx;
    constexpr Fixed64 kRange = 1;
    constexpr Fixed64 kShinHeight = 0.4_fx;
    // The sphere reaches from 0.4 behind the character to 1.6 ahead of it.
    const FixedVector3 shins = position + heading * kAhead + FixedVector3::Up() * kShinHeight;
    const auto nearby =
        OverlapSphere(frame, shins, kRange, {.Layers = mover.Settings(frame).Layers, .Flags = QueryFlags::All});
    return std::ranges::any_of(nearby, [&](const QueryHit& hit) {
        // Among static shapes only capsules count, and only when met within about 45 degrees of
        // head-on, so running alongside one causes no jump.
        if (hit.Static) return hit.Static->Shape.Type == ShapeType::Capsule && Dot(hit.Normal, heading) < -0.7_fx;
        // A trigger matters only if it is deadly. Solid entities count unless they are platforms,
        // which are there to be stood on.
        return hit.IsTrigger ? hit.UserTag == kDeadlyShapeTag : !frame.Has<Platform>(hit.Entity);
    });
}

}  // namespace

CourseScript::CourseScript(const SimFrame& frame, PlayerSlot player, SimRandom random) : PlayerScript(player, random) {
    // The waypoints are run in the order in which the map lists them.
    for (const int node : frame.Map().FindNodes("Stage*/Waypoint*"))
        route_.push_back(frame.Map().Nodes[node].Pose.Position);
}

void CourseScript::Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    // A gap in the ticks played is taken as a death: after tick 100, a call on 101 carries on and
    // one on 160 starts anew. The first call also counts, as the optional is still empty.
    const bool wasDead = std::exchange(lastPlayedTick_, frame.Number()) != frame.Number() - 1;
    if (wasDead) StartFrom(position);

    // Measured on the level, so a waypoint is reached even from well above or below it.
    if (next_ < route_.size() && (route_[next_] - position).Horizontal().Length() < kArrivalDistance) ++next_;
    // The end of the route is tested first, because the code after it reads route_[next_]. This
    // also covers a map without waypoints. A wait of 3 skips two ticks and acts on the third.
    if (next_ == route_.size() || --ticksToWait_ > 0) return;

    if (frame.Get<CharacterMover>(character).Grounded) {
        Run(frame, character, hands);
    } else {
        Fly(frame, character, hands);
    }
}

void CourseScript::StartFrom(const FixedVector3& position) {
    const auto distance = [&](const FixedVector3& waypoint) { return Distance(waypoint, position); };
    next_ = std::ranges::min_element(route_, {}, distance) - route_.begin();
    // The random wait makes each try meet moving obstacles at a different moment.
    ticksToWait_ = random_.Next(0, 2 * kTicksPerSecond);
    landing_.reset();
}

void CourseScript::Run(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const auto& mover = frame.Get<CharacterMover>(character);
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    const FixedVector3 heading = (route_[next_] - position).Horizontal().Normalized();
    // The mover can still count as grounded while the jump begins. Returning here keeps the chosen
    // landing, which the search below would otherwise replace or clear.
    if (mover.Velocity.Y > 0 && landing_) return hands.Move(*landing_ - position);

    const auto ahead = GroundAt(frame, mover, position + heading * kStride, kStride);
    landing_ = ahead ? std::nullopt : FindLanding(frame, mover, position, heading);
    // With neither ground nor a landing it stands still and probes again next tick, which is how
    // it waits for a platform.
    if (!ahead && !landing_) return;

    hands.Move(heading);
    const Fixed64 rise = ahead ? ahead->Point.Y - position.Y : 0;
    // Jumps only at heights between what the mover steps over and what it climbs by itself: with a
    // StepHeight of 0.3, a rise of 0.6 needs a jump, but 0.2 and 1.2 do not.
    const bool isAtStep = rise > mover.Settings(frame).StepHeight && rise < kLowestLedge;
    if (landing_ || isAtStep || IsAboutToTrip(frame, mover, position, heading)) hands.HoldJump();
}

void CourseScript::Fly(const SimFrame& frame, EntityHandle character, PlayerHands& hands) const {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    // Without a gap to cross, as in a hop over a step, it steers for the waypoint.
    const FixedVector3 toTarget = landing_.value_or(route_[next_]) - position;
    // Stops steering within 0.25 of the target, so it drops onto the spot and does not sway about
    // it.
    if (toTarget.Horizontal().Length() > kStride / 2) hands.Move(toTarget);
}

}  // namespace zovu::simulation
