#pragma once

#include "client/shell/menu/ConnectionModeUIController.h"
#include "client/views/levels/LevelData.h"
#include "platform/engine/scene/content/Prefab.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {

/// The menu's ways into a level, where every level's map and scene is an empty stand-in.
class LevelStartTest : public ClientTest {
protected:
    LevelStartTest() {
        for (const LevelData::Level& level : LevelData::Instance().Levels) {
            WriteContent("maps/" + level.SceneName + ".json", "{}");
            WriteContent("scenes/" + level.SceneName + ".json", "{}");
        }
        play_ = &engine::Instantiate("menu/Play");
    }

    ConnectionModeUIController& Modes() const { return play_->Require<ConnectionModeUIController>(); }

    engine::SceneObject* play_;
};

}  // namespace zovu::client
