/*
 * Passes the component classes of a course to the registration macro, in groups for checkpoints,
 * course logic, results and timers. A component added to one of these groups needs its header
 * included above and its own line in RegisterCourses, since nothing here finds classes by itself.
 */
#include "client/views/courses/RegisterCourses.h"

#include "client/views/checkpoints/RespawnPlatform.h"
#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"
#include "client/views/checkpoints/RespawnPointsVisitsView.h"
#include "client/views/checkpoints/RespawnPositionParticleSpawner.h"
#include "client/views/checkpoints/RespawnWindow.h"
#include "client/views/courses/LevelSaveProvider.h"
#include "client/views/courses/SkinPerCheckpointsProvider.h"
#include "client/views/courses/SkinPerCheckpointsView.h"
#include "client/views/courses/ZovuRunnerBootstrap.h"
#include "client/views/results/EmptyLoseScreen.h"
#include "client/views/results/GameResultController.h"
#include "client/views/results/GameResultScreen.h"
#include "client/views/timers/GameTimerView.h"
#include "client/views/timers/LevelTimer.h"
#include "client/views/timers/LevelTimerView.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterCourses() {
    ZOVU_REGISTER_COMPONENT(RespawnPlatform);
    ZOVU_REGISTER_COMPONENT(RespawnPointsProvider);
    ZOVU_REGISTER_COMPONENT(RespawnPointsVisitsCounter);
    ZOVU_REGISTER_COMPONENT(RespawnPointsVisitsView);
    ZOVU_REGISTER_COMPONENT(RespawnPositionParticleSpawner);
    ZOVU_REGISTER_COMPONENT(RespawnWindow);

    // These take part in one start-up: ZovuRunnerBootstrap requires LevelSaveProvider and
    // SkinPerCheckpointsProvider on its own object, and SkinPerCheckpointsView requires the latter
    // from the scene.
    ZOVU_REGISTER_COMPONENT(LevelSaveProvider);
    ZOVU_REGISTER_COMPONENT(SkinPerCheckpointsProvider);
    ZOVU_REGISTER_COMPONENT(SkinPerCheckpointsView);
    ZOVU_REGISTER_COMPONENT(ZovuRunnerBootstrap);

    ZOVU_REGISTER_COMPONENT(EmptyLoseScreen);
    ZOVU_REGISTER_COMPONENT(GameResultController);
    ZOVU_REGISTER_COMPONENT(GameResultScreen);
    // No include above bears this class's name; its declaration arrives through one of the others,
    // so check for it before removing an include that seems unneeded.
    ZOVU_REGISTER_COMPONENT(ZovuWinController);

    ZOVU_REGISTER_COMPONENT(GameTimerView);
    ZOVU_REGISTER_COMPONENT(LevelTimerView);
    // The same holds for this class, which has no include of its own name either.
    ZOVU_REGISTER_COMPONENT(ZovuRunnerTimer);
}

}  // namespace zovu::client
