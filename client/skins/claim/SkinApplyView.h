#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The menu's window for a skin that came as a reward, with a button that puts it on.
class SkinApplyView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, SkinModel)

public:
    SkinApplyView() : View(engine::UiLayer::Dialog) {}

    void Initialize(const QString& skinName);
    void Show() { SetShown(true); }
    Q_INVOKABLE void Hide() { SetShown(false); }

    Q_INVOKABLE void OnClaimButtonClicked() const;

private:
    QString skinName_;
};

}  // namespace zovu::client
