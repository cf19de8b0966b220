#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Opens when the free skin has been granted, and offers to put it on.
class UIFreeSkinSuccessModal : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, SkinModel)
    ZOVU_PROPERTY(bool, IsApplied)

public:
    UIFreeSkinSuccessModal() : View(engine::UiLayer::Dialog) {}

    Q_INVOKABLE void Apply();
    Q_INVOKABLE void Hide() { SetShown(false); }

private:
    void OnCreate() override;
    void Show(const QString& skinName);

    QString skinName_;
};

}  // namespace zovu::client
