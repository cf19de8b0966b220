/*
 * Measures distances, draws random offsets and turns a destination into stick input for the groups
 * of nodes. Two destinations live in the bot's components: the move position, which callers read
 * and write through the reference from MoveTarget, and the path aim, which AimOf adds up from a
 * point and its offset. HasReachedAim rests on AimOf and IsWithin, while WalkTo takes whatever
 * point it is given. The random draws share the frame's generator, so each one moves its sequence
 * on.
 */
#include "simulation/bots/nodes/Steering.h"

#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/bots/PathComponents.h"

namespace zovu::simulation::bots {

EntityHandle NearestOf(const AIContext& bot, ListView<EntityHandle> entities) {
    const auto distance = [&](EntityHandle entity) { return Distance(bot.Position(), bot.PositionOf(entity)); };
    // On an empty list min_element returns the end, which must not be dereferenced, hence the test
    // first.
    return entities.IsEmpty() ? EntityHandle{} : *std::ranges::min_element(entities, {}, distance);
}

Fixed64 RandomSpread(const AIContext& bot, Fixed64 spread) {
    return bot.Frame.Random().NextInclusive(-spread, spread);
}

FixedVector3 RandomSpotNear(const AIContext& bot, const FixedVector3& centre, Fixed64 halfWidth) {
    // A half width of 2 allows up to 2 on each axis, so a corner lies about 2.8 from the centre.
    return centre + FixedVector3{RandomSpread(bot, halfWidth), 0, RandomSpread(bot, halfWidth)};
}

FixedVector3 RandomCompassDirection(const AIContext& bot) {
    SimRandom& random = bot.Frame.Random();
    // Each axis draws -1, 0 or 1; normalizing brings a diagonal such as (1, 0, 1) to the same
    // length as a straight one.
    return FixedVector3{random.NextInclusive(-1, 1), 0, random.NextInclusive(-1, 1)}.Normalized();
}

bool IsWithin(const AIContext& bot, const FixedVector3& point, Fixed64 distance, bool countsHeight) {
    const FixedVector3 way = point - bot.Position();
    return (countsHeight ? way : way.Horizontal()).Length() <= distance;
}

void WalkTo(const AIContext& bot, const FixedVector3& point) {
    bot.InputHolder.SetInput((point - bot.Position()).XZ().Normalized(), false, false);
}

FixedVector3& MoveTarget(const AIContext& bot) {
    return bot.Get<MovePositionTarget>().MovePosition;
}

FixedVector3 AimOf(const AIContext& bot) {
    const auto& path = bot.Get<PathHolder>();
    return bot.PositionOf(path.NearestPoint) + path.Offset;
}

bool HasReachedAim(const AIContext& bot, Fixed64 distance) {
    const auto& path = bot.Get<PathHolder>();
    if (!path.NearestPoint) return true;

    FixedVector3 aim = AimOf(bot);
    // Puts the aim level with the bot, so only the offset's own height is left in the distance
    // measured below.
    if (!path.CalculateArriveWithY) aim.Y = bot.Position().Y + path.Offset.Y;
    return IsWithin(bot, aim, distance, true);
}

}  // namespace zovu::simulation::bots
