#pragma once

#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Turns the on-screen skip button, and its key while the button shows, into one request to skip the tutorial.
class SkipTutorialHandler : public engine::Component, public engine::SceneSingleton<SkipTutorialHandler> {
    Q_OBJECT

public:
    static constexpr Qt::Key kSkipKey = Qt::Key_U;

signals:
    void OnSkipTutorial();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace zovu::client
