#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Gives a new player the welcome skin, once the promo is over, and offers to put it on.
class UIThanksForInstalling : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsOpen)
    ZOVU_PROPERTY(QString, SkinModel)

public:
    UIThanksForInstalling() : View(engine::UiLayer::Dialog) {
        connect(this, &UIThanksForInstalling::IsOpenChanged, this, &UIThanksForInstalling::UpdateCover);
    }

    static bool IsFirstSkinClaimed();
    static void SetIsFirstSkinClaimed(bool claimed);

    /// Grants the welcome skin if that is the one named, in any letter case, and it has not been granted before.
    /// Otherwise it closes the window.
    void AddFreeSkin(const QString& skinName);

    Q_INVOKABLE void Apply();

    /// Until its wait for the promo has ended, whether or not the gift then opened.
    bool IsDue() const { return isDue_; }

protected:
    /// Only while it is open: its view stays enabled all along.
    bool CoversGame() const override { return IsOpen(); }

private:
    void OnStart() override { GiveAfterPromo(); }
    engine::Task<> GiveAfterPromo();

    bool isDue_ = true;
};

}  // namespace zovu::client
