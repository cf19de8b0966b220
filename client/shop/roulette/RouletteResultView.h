#pragma once

#include "client/shop/roulette/RouletteScrollView.h"

namespace zovu::client::roulette {

/// What the wheel gave: its picture, name with amount and chance, and for a skin the offer to wear it.
class RouletteResultView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Name)
    ZOVU_PROPERTY(QString, Icon)
    ZOVU_PROPERTY(QString, Model)
    ZOVU_PROPERTY(QString, Animation)
    ZOVU_PROPERTY(int, Amount)
    ZOVU_PROPERTY(QString, Chance)
    ZOVU_PROPERTY(bool, IsSkin)
    /// The offer to wear a skin stands until it is answered.
    ZOVU_PROPERTY(bool, OffersSkin)

public:
    static constexpr const char* ChanceParam = "CHANCE";
    static constexpr const char* AmountParam = "AMOUNT";

    RouletteResultView() : View(engine::UiLayer::Dialog) {}

    void Initialize(const RouletteItem& item);
    const RouletteItem& Item() const { return item_; }

    /// Puts the won skin on; the offer stays when the skin cannot be worn.
    Q_INVOKABLE void Wear();
    Q_INVOKABLE void NotNow() { SetOffersSkin(false); }
    Q_INVOKABLE void Close() { SetShown(false); }
    /// The take button: the wheel hears of it, then the window closes.
    Q_INVOKABLE void Take();

signals:
    void OnClosed();

private:
    void OnEnable() override;
    void OnDisable() override;

    RouletteItem item_;
};

}  // namespace zovu::client::roulette
