/*
 * Connects the shop in the scene with the IAPShopManager that does the selling. OnCreate gathers
 * the cards and builds that manager, and OnStart loads the catalogue and hooks up the payment page
 * and the receipt dialog. A purchase goes out through BuyProduct and comes back as a status, which
 * becomes a dialog and analytics. A payment in roubles takes a detour: OnEmailRequired opens the
 * dialog, OnStartPurchase sends the payment to the page, and the page's success signal grants the
 * product.
 */
#include "client/shop/screen/ShopManager.h"

#include <QLocale>
#include <cmath>

#include "client/session/connect/UIDialog.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/payment/YooKassaEmailController.h"
#include "client/shop/payment/Yookassa.h"
#include "client/shop/purchase/IAPShopManager.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/UIGetMultipleItemsSuccessWindow.h"
#include "client/shop/screen/UIShop.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/JsonWriter.h"

namespace zovu::client {

using namespace engine;

ShopManager::ShopManager(Settings settings) : settings_(std::move(settings)) {}

ShopManager::~ShopManager() = default;

// Hidden cards are included, since the shop's screen may be closed when the list is taken; cards
// that are not for sale are dropped.
std::vector<ShopItem*> ShopManager::GetShopItems() const {
    std::vector<ShopItem*> cards = FindComponents<ShopItem>(Inactive::Include);
    std::erase_if(cards, [](const ShopItem* card) { return !card->canBePurchased(); });
    return cards;
}

void ShopManager::OnCreate() {
    // A second manager that fails to claim the instance stays without manager_, and OnStart then
    // leaves it idle.
    if (!ClaimInstance()) return;
    // The cards are collected once, at this point; a card created later is not in this list.
    manager_ = std::make_unique<IAPShopManager>(GetShopItems());
    connect(manager_.get(), &ShopManagerBase::OnStoreInitialized, this, &ShopManager::OnStoreInitialized);
    connect(manager_.get(), &ShopManagerBase::OnEmailRequired, this, &ShopManager::OnEmailRequired);
}

void ShopManager::OnStart() {
    if (!manager_) return;
    // The results are connected before LoadCatalog, so nothing that is reported while loading gets
    // lost.
    connect(manager_.get(), &ShopManagerBase::OnItemPurchaseStatus, this, &ShopManager::OnItemPurchaseStatus);
    connect(manager_.get(), &ShopManagerBase::OnPackPurchased, this, &ShopManager::OnPackPurchased);
    manager_->LoadCatalog();
    SubscribeToPaymentPage();
    // A restored cloud record may own what the cards show as for sale, whenever the cloud comes up.
    connect(&GooglePlaySaveManager::Instance(), &GooglePlaySaveManager::OnLoadComplete, this,
            [this](const GameSaveData* record) {
                // A load that brings no record changes nothing, so the cards are not refreshed for
                // it.
                if (record) InvokeStoreInitializing();
            });
}

void ShopManager::SubscribeToPaymentPage() {
    if (auto* page = FindComponent<Yookassa>(Inactive::Include)) {
        connect(page, &Yookassa::OnPurchaseSuccess, this, &ShopManager::Yookassa_OnPurchaseSuccess);
        connect(page, &Yookassa::OnPurchaseError, this, &ShopManager::Yookassa_OnPurchaseError);
        connect(page, &Yookassa::OnOpenPaymentsChanged, this, [this] {
            // The page does not say which payment changed, so every card checks its own and stays
            // silent if nothing differs. The pointers are guarded because a card may have been
            // destroyed in the meantime.
            for (const QPointer<ShopItem>& card : manager_->shopItems()) {
                if (card) card->UpdatePaymentState();
            }
        });
    }
    if (auto* email = FindComponent<YooKassaEmailController>(Inactive::Include)) {
        connect(email, &YooKassaEmailController::OnEmailSet, this, &ShopManager::OnStartPurchase);
    }
}

// This and the plain forwards below use manager_ without a test, so they may be called only on the
// instance that was claimed in OnCreate. ShopHasSkin makes the test itself.
std::optional<bool> ShopManager::IsPurchased(const ShopItem& card) const {
    return manager_->IsPurchased(card);
}
std::optional<QString> ShopManager::GetProductPriceStringFromStore(const QString& productId) const {
    return manager_->GetProductPriceStringFromStore(productId);
}
float ShopManager::GetProductPriceFromStore(const QString& productId) const {
    return manager_->GetProductPriceFromStore(productId);
}
void ShopManager::BuyProduct(const QString& productId) {
    manager_->BuyProduct(productId);
}
void ShopManager::BuyProduct(ShopItem& card) {
    manager_->BuyProduct(card);
}
bool ShopManager::ShopHasSkin(const QString& skinName) const {
    return manager_ && manager_->ShopHasSkin(skinName);
}
void ShopManager::RestorePurchases() {
    manager_->RestorePurchases();
}
void ShopManager::InvokeStoreInitializing() {
    manager_->InvokeStoreInitializing();
}

// False means that nothing was opened: the name was empty, no card sells the skin, or there is no
// shop screen. The caller can then react in its own way.
bool ShopManager::OpenShopAt(const QString& skinName) {
    ShopItem* card = manager_ && !skinName.isEmpty() ? manager_->FindCardSellingSkin(skinName) : nullptr;
    UIShop* shop = FindComponent<UIShop>(Inactive::Include);
    if (!card || !shop) return false;
    shop->OpenAt(card);
    return true;
}

void ShopManager::OnStoreInitialized() {
    // Set before the signal, so that a listener that asks Initialized() in its slot already gets
    // true.
    initialized_ = true;
    emit OnShopManagerInitialized();
}

void ShopManager::OnItemPurchaseStatus(ShopItem* card, PurchaseStatus status) {
    if (!card) return;
    const bool success = status == PurchaseStatus::SuccessPurchase;
    // A failure is always shown; a success only when the card asks for it.
    if (!success || card->ShowSuccessMessage()) {
        Log::Info("Show Item Message");
        const auto [header, text] = [&]() -> std::pair<QString, QString> {
            switch (status) {
                case PurchaseStatus::PurchaseNotAvailable:
                    return {settings_.PurchaseFailedHeaderMessage, settings_.PurchaseNotAvailableMessage};
                case PurchaseStatus::StoreNotAvailable:
                    return {settings_.PurchaseFailedHeaderMessage, settings_.StoreNotAvailableMessage};
                case PurchaseStatus::NotEnoughCoins:
                    return {settings_.PurchaseFailedHeaderMessage, settings_.NotEnoughCoinsMessage};
                case PurchaseStatus::NotEnoughGems:
                    return {settings_.PurchaseFailedHeaderMessage, settings_.NotEnoughGemsMessage};
                default: return {settings_.PurchaseSuccessfulHeaderMessage, settings_.SuccessPurchaseMessage};
            }
        }();
        const Term message = Term(text).With(ItemNameKey, card->Title());
        if (success) {
            UIDialog::ShowSuccess(Term(header), message);
        } else {
            UIDialog::Show(Term(header), message);
        }
    }
    // Everything below counts completed purchases, whether or not a message was shown for them.
    if (!success) return;
    AnalyticsManager::ReportEvent("purchased", CollectAnalytical(*card));
    const Payment& paid = card->payment();
    // Purchases for the game's own currencies get a second event, named by the currency.
    if (paid.Type == PaymentType::Coins || paid.Type == PaymentType::Gems) {
        const QString& skin = card->itemData().skinMesh;
        JsonWriter json;
        json.BeginObject();
        json.Key("mesh");
        // A card without a skin is reported by its product id, so the field is never left empty
        // for it.
        WriteJson(json, skin.isEmpty() ? card->productId() : skin);
        json.Key("price");
        // The price is sent as a whole number, rounded to the nearest: 99.6 is reported as 100.
        json.Integer(static_cast<std::int64_t>(std::nearbyint(paid.Price)));  // what was taken
        json.EndObject();
        AnalyticsManager::ReportEvent(paid.Type == PaymentType::Coins ? "purchase_for_coins" : "purchase_for_crystals",
                                      QString::fromStdString(json.Text()));
    }
}

QString ShopManager::CollectAnalytical(const ShopItem& card) const {
    JsonWriter json;
    // Each value is written as a string, the numbers too.
    const auto add = [&](const char* key, const QString& value) {
        json.Key(key);
        WriteJson(json, value);
    };
    const ShopItemData& data = card.itemData();
    json.BeginObject();
    add("item_category", EnumName(data.category));
    add("payment_type", EnumName(card.payment().Type));
    add("price", QLocale().toString(card.payment().Price));
    add("item_type", EnumName(card.itemType()));
    add("product_id", card.productId());
    add("title", card.LocalizedTitle());
    // The last field depends on the category; the categories without a case end with the common
    // fields.
    switch (data.category) {
        case ShopItemCategory::Coins:
        case ShopItemCategory::Gems: add("value", QString::number(data.value)); break;
        case ShopItemCategory::Skin: add("skin_id", data.skinMesh); break;
        case ShopItemCategory::BattlePass: add("battlepass_id", data.battlePass); break;
        case ShopItemCategory::VIP: add("vip_duration", QString::number(data.vipDuration)); break;
        default: break;
    }
    json.EndObject();
    return QString::fromStdString(json.Text());
}

void ShopManager::OnPackPurchased(ShopPack* pack) {
    // The window is searched among inactive objects as well, because it is hidden until there is
    // something to show. Without such a window the purchase simply goes unannounced here.
    if (auto* window = FindComponent<UIGetMultipleItemsSuccessWindow>(Inactive::Include)) {
        window->Object().SetActive(true);
        window->LoadData(pack);
    }
}

void ShopManager::OnEmailRequired(ShopItem* card) {
    if (auto* email = FindComponent<YooKassaEmailController>(Inactive::Include)) {
        // The dialog gets the card before it is shown, and hands it back with the address through
        // OnEmailSet, which leads to OnStartPurchase.
        email->Initialize(card);
        email->Show();
        return;
    }
    Log::Warning("[ShopManager] No receipt dialog, so {} cannot be paid in roubles", card ? card->productId() : "");
}

void ShopManager::OnStartPurchase(ShopItem* card, const QString& email) {
    if (!card) return;
    // The dialog may answer twice, or after the card was bought elsewhere: the checks of BuyProduct hold here too.
    if (!manager_->CanBuyNow(*card)) {
        Log::Warning("[ShopManager] {} cannot be bought now", card->productId());
        // The dialog is closed on this path as well, and the refusal goes through the usual
        // status, so the player sees the same message as for any unavailable purchase.
        if (auto* dialog = FindComponent<YooKassaEmailController>(Inactive::Include)) dialog->Hide();
        return OnItemPurchaseStatus(card, PurchaseStatus::PurchaseNotAvailable);
    }
    float amount = GetProductPriceFromStore(card->productId());
    if (amount == 0) amount = card->payment().Price * 100;
    // The payment page gets the Russian texts whatever language the game is set to.
    const QString title = card->Title().TextIn("Russian");
    const QString description = card->Description().TextIn("Russian");
    // The fixed format always gives two decimals and never an exponent: 149 becomes "149.00".
    const QString amountText = QString::number(static_cast<double>(amount), 'f', 2);
    if (auto* page = FindComponent<Yookassa>(Inactive::Include)) {
        page->Purchase(card->productId(), title, description, amountText, "RUB", email);
    } else {
        Log::Warning("[ShopManager] No payment page for {}", card->productId());
    }
    // Closed even when no payment page was found, so the player is not left with a dialog that
    // leads nowhere.
    if (auto* dialog = FindComponent<YooKassaEmailController>(Inactive::Include)) dialog->Hide();
}

void ShopManager::Yookassa_OnPurchaseSuccess(const QString& paymentId, const QString& productId, bool* granted) {
    Q_UNUSED(paymentId);
    // The batch lives until the method returns and so spans the whole grant.
    PrefsManager::SaveBatch batch;
    const bool given = manager_->ProcessPurchaseItem(productId);
    if (!given) Log::Warning("[ShopManager] A payment for {} grants nothing here", productId);
    // The flag is only ever raised: if another receiver of the signal has already granted the
    // product, a failure here does not take that back. The pointer may be null when the sender
    // does not ask for an answer.
    if (granted) *granted = *granted || given;
}

void ShopManager::Yookassa_OnPurchaseError(const QString& message) {
    Log::Warning("Purchase failed: {}", message);
}

}  // namespace zovu::client

#include "moc_ShopManager.cpp"
