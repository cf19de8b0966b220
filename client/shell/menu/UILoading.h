#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Covers the menu with a bar that follows the `SceneLoader` above it.
class UILoading : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(float, Progress)

public:
    UILoading() : View(engine::UiLayer::Dialog) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    float targetProgress_ = 0;
};

}  // namespace zovu::client
