#pragma once

#include "client/shell/windows/MatchWindow.h"

namespace zovu::client {

struct VariantData;

/// Asks, during a match, whether to put a new skin on.
class ApplySkinInGameView : public MatchWindow {
    Q_OBJECT
    ZOVU_PROPERTY(QString, SkinModel)

public:
    ApplySkinInGameView() : MatchWindow(engine::UiLayer::Dialog) {}

    void Initialize(const VariantData& skin);
    Q_INVOKABLE void Close();

signals:
    void EventOnApplySkinButtonClicked();
    void EventOnCloseButtonClicked();
};

}  // namespace zovu::client
