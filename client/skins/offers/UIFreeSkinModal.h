#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The free skin with the button that earns it. It opens unasked, so it keeps to a corner and blocks nothing.
class UIFreeSkinModal : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, SkinModel)

public:
    /// Does nothing while no skin is on offer.
    void Show();
    Q_INVOKABLE void Hide() { SetShown(false); }
    Q_INVOKABLE void WatchAd() const;

private:
    void OnCreate() override;

    void ShowSkin(const QString& skinName);
};

}  // namespace zovu::client
