#pragma once

#include <optional>

#include "platform/engine/ui/View.h"

namespace zovu::client::reward::windows {

/// The crystal counter at the end of the menu's currency row; hidden until the backend has said the balance.
class AdsRewardCrystalsView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsCounterShown)
    ZOVU_PROPERTY(QString, CrystalsText)
    /// The crystals from ads that the balance roulette keeps for the player, as "+0.12"; empty while it keeps none.
    ZOVU_PROPERTY(QString, WinnableText)

public:
    void Refresh(std::optional<float> balance);
    /// Where the kept crystals are paid out.
    Q_INVOKABLE void OpenRoulette() const;

signals:
    /// After every refresh, shown or not.
    void OnCrystalsTextUpdated();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    QMetaObject::Connection balanceChanged_;
};

}  // namespace zovu::client::reward::windows
