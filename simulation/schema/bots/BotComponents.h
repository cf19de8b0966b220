#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// A bot is created here at set-up.
struct BotsSpawner {};
ZOVU_FIELDS(BotsSpawner)
ZOVU_AUTHORABLE(BotsSpawner)

struct PathTargetHolder {
    EntityHandle Target;  ///< the ring that the bot heads for
};
ZOVU_FIELDS(PathTargetHolder, Target)
ZOVU_AUTHORABLE(PathTargetHolder, Target)

struct MovePositionTarget {
    bool CalculateArriveWithY = false;
    FixedVector3 MovePosition;
};
ZOVU_FIELDS(MovePositionTarget, CalculateArriveWithY, MovePosition)
ZOVU_AUTHORABLE(MovePositionTarget)

struct SoccerPathHolder {
    bool PushBall = false;  ///< the bot was last on the pushing side
    EntityHandle NearestBall;
    FixedVector3 Offset;        ///< from the ball to the approach spot
    FixedVector3 RandomOffset;  ///< drawn again when `PushBall` changes
};
ZOVU_FIELDS(SoccerPathHolder, PushBall, NearestBall, Offset, RandomOffset)
ZOVU_AUTHORABLE(SoccerPathHolder)

/// Takes the place of `GameInitData::BlackboardInitializer` for bots of this template.
struct AiBlackboardInitializerHolder {
    ConfigRef<BotBlackboardInitializer> AIBlackboardInitializer;
};
ZOVU_FIELDS(AiBlackboardInitializerHolder, AIBlackboardInitializer)
ZOVU_AUTHORABLE(AiBlackboardInitializerHolder, AIBlackboardInitializer)

}  // namespace zovu::simulation
