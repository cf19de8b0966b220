#include "tests/client/support/GameTest.h"

#include "client/app/Game.h"
#include "client/shell/loading/SceneLoaderManager.h"

namespace zovu::client {

using namespace engine;

void GameTest::Boot() {
    StartGame();
    AwaitScene("Menu");
}

void GameTest::Reboot() {
    RestartApplication();
    Boot();
}

void GameTest::AwaitScene(const QString& name) {
    ASSERT_TRUE(AdvanceUntil([] {
        const SceneLoaderManager* loader = SceneLoaderManager::Instance();
        return loader && !loader->IsLoading();
    }));
    ASSERT_EQ(SceneManager::Instance().ActiveSceneName(), name);
    Step();
}

}  // namespace zovu::client
