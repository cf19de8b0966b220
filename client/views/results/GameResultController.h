#pragma once

#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Shows the local player's result, of which a match has one: the first. The screens are its inactive children.
class GameResultController : public engine::Component, public engine::SceneSingleton<GameResultController> {
public:
    bool HasResult() const { return hasResult_; }

    /// False if there is a result already.
    bool ShowResult(bool isWin);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowAndReport(bool isWin);

    bool hasResult_ = false;
};

/// Makes reaching the finish a win.
class ZovuWinController : public engine::Component {
    void OnCreate() override;
};

}  // namespace zovu::client
