#pragma once

#include <optional>

#include "client/shop/purchase/MultipleItemsProvider.h"
#include "client/shop/purchase/ShopTypes.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/text/Term.h"

namespace zovu::client {

class ShopManager;

/// One card of the shop: what it sells, at which price, and whether the player has it already. The shop screen
/// draws it; the card decides.
class ShopItem : public engine::Component {
    Q_OBJECT

public:
    static constexpr const char* AmountParameterKey = "AMOUNT";

    /// What the price button shows.
    enum class CaptionKind { None, Price, Term, Countdown };
    struct Caption {
        CaptionKind Kind = CaptionKind::None;
        QString Text;        // a price or the time left, as plain text
        engine::Term Label;  // what the button shows: the price as rich text, or a term
        bool InRoubles = false;
    };

    using Settings = ShopItemSettings;

    explicit ShopItem(ShopItemSettings settings);

    const QString& productId() const { return settings_.productId; }
    ShopItemType itemType() const { return settings_.itemType; }
    bool canBePurchased() const { return settings_.canBePurchased; }
    bool ShowSuccessMessage() const { return settings_.ShowSuccessMessage; }
    const QString& Icon() const { return settings_.icon; }
    const QString& Section() const { return settings_.section; }
    /// The current price; a limited card's follows its purchases.
    const Payment& payment() const { return payment_; }
    /// A pack's lists are cut down by each grant.
    ShopItemData& itemData() { return settings_.itemData; }
    const ShopItemData& itemData() const { return settings_.itemData; }
    const ShopItemData& Data() const { return settings_.itemData; }

    engine::Term Title() const;
    /// What the card's title label shows: the title, or the authored text of a card that may not change it.
    engine::Term TitleLabel() const;
    engine::Term Description() const;
    /// The payment as the card shows it: once the ads are removed, an ad's card grants at once, as a free one does.
    PaymentType ShownPayment() const;
    /// The title in the current language, with its amount.
    QString LocalizedTitle() const { return Title().Text(); }

    /// True when bought or sold out, nothing when it cannot be told yet.
    std::optional<bool> IsPurchased() const { return isPurchased_; }
    bool IsInteractable() const;
    /// Whether a payment of the card is open, which holds it back until it is settled.
    bool IsPaymentOpen() const { return paymentOpen_; }
    /// Follows the payment page's open payments.
    void UpdatePaymentState();
    const Caption& CurrentCaption() const { return caption_; }
    /// Whether the card is shown at all: a pass card of another season hides itself.
    bool IsOffered() const { return offered_; }

    /// Reads everything anew.
    void InitializeItemUI();
    /// Buys, or shows a chest's prizes first, as the card is set to.
    void OnPurchaseClick();
    /// A caption of its own, at the size of a price.
    void HandleCustomPaymentUI(const QString& text);

    /// Whether a pack still gives something that the player lacks.
    bool GetPackVisibility() const;

signals:
    /// Whatever the screen shows of the card has changed.
    void OnChanged();
    void OnMultipleItemTimerChanged(const QString& timeLeft);
    void OnMultipleItemTimerEnded();

private:
    void OnCreate() override;
    void OnEnable() override;

    ShopManager* Manager() const;
    void SubscribeToManager();
    void OnItemPurchased(ShopItem* card);
    void OnGranted(ShopItemCategory category, const QString& name);

    void PickNextPrice();
    engine::Routine Countdown(MultipleItem record);
    void UpdateCaption();
    void HandleCategory();
    void Update();

    ShopItemSettings settings_;
    Payment payment_;
    std::optional<bool> isPurchased_;
    bool paymentOpen_ = false;
    bool offered_ = true;
    Caption caption_;
    engine::Routine countdown_;
    QPointer<QObject> subscribedCore_;
};

}  // namespace zovu::client
