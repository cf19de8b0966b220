#pragma once

#include "client/views/levels/LevelAssetMapping.h"
#include "client/views/levels/SelectLevelView.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The list of the levels that can be played in the chosen way. It lies below a `LevelManager` and a `PlayAuto`.
class UISelectLevelModal : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsOnline)
    ZOVU_PROPERTY(bool, IsFriends)
    ZOVU_LIST(SelectLevelView, Cards)

public:
    UISelectLevelModal() : View(engine::UiLayer::Window) {}

    /// Builds the cards anew, from the two modes and the saved progress.
    void DisplayLevels();

    Q_INVOKABLE void OnLevelContinue(int card);
    Q_INVOKABLE void OnNewGame(int card);
    Q_INVOKABLE void OnFastConnect();
    Q_INVOKABLE void OnClose() { SetShown(false); }

private:
    void OnLevelSelected(const LevelAssetMapping& mapping);

    std::vector<LevelAssetMapping> shown_;
};

}  // namespace zovu::client
