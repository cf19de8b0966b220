#include "platform/services/local/LocalStore.h"

#include <QLocale>
#include <QUuid>

#include "platform/engine/async/Wait.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/local/DevicePrompt.h"

namespace zovu::services {

using namespace engine;

namespace {

constexpr const char* kOpenPurchasesKey = "Store.OpenPurchases";

QString ReceiptKey(const QString& id) {
    return "Receipt." + id;
}

QString PriceText(double price, const QString& currency) {
    if (currency == "USD") return "$" + QString::number(price, 'f', 2);
    return QString::number(price) + ' ' + (currency == "RUB" ? "₽" : currency);
}

QString MakeReceipt(const QString& id, const QString& order) {
    using Texts = std::map<QString, QString>;
    const Texts payload{{"json", ToJson(Texts{{"orderId", order}, {"productId", id}})}, {"signature", "unsigned"}};
    return ToJson(Texts{{"Store", "Local"}, {"TransactionID", order}, {"Payload", ToJson(payload)}});
}

}  // namespace

QString LocalStore::Currency() const {
    if (!settings_.StoreCurrency.isEmpty()) return settings_.StoreCurrency;
    return QLocale().language() == QLocale::Russian ? "RUB" : "USD";
}

std::vector<LocalStore::OpenPurchase> LocalStore::OpenPurchases() const {
    return TryFromJson<std::vector<OpenPurchase>>(DeviceMemory::Instance().GetString(kOpenPurchasesKey, "[]"))
        .value_or(std::vector<OpenPurchase>{});
}

void LocalStore::SetOpenPurchases(const std::vector<OpenPurchase>& open) {
    DeviceMemory::Instance().Remember(kOpenPurchasesKey, ToJson(open));
}

void LocalStore::Initialize(std::vector<ProductDefinition> catalog) {
    After(this, 0, [this, catalog] {
        catalog_ = catalog;
        emit Initialized();
        for (const OpenPurchase& open : OpenPurchases()) {
            if (auto product = Find(open.ProductId)) {
                product->Receipt = open.Receipt;
                product->TransactionId = open.TransactionId;
                emit Purchased(*product);
            }
        }
    });
}

void LocalStore::Confirm(const QString& transactionId) {
    auto open = OpenPurchases();
    if (std::erase_if(open, [&](const OpenPurchase& purchase) { return purchase.TransactionId == transactionId; })) {
        SetOpenPurchases(open);
    }
}

std::optional<Product> LocalStore::Find(const QString& id) const {
    const QString currency = Currency();
    const auto definition = std::ranges::find(catalog_, id, &ProductDefinition::Id);
    const auto prices = settings_.StorePrices.find(id);
    if (definition == catalog_.end() || prices == settings_.StorePrices.end() || !prices->second.contains(currency)) {
        return std::nullopt;
    }
    const double price = prices->second.at(currency);
    return Product{*definition, true,
                   price,       PriceText(price, currency),
                   currency,    DeviceMemory::Instance().GetString(ReceiptKey(id))};
}

Task<> LocalStore::Sell(QString id) {
    co_await Wait::NextFrame();
    auto product = Find(id);
    const auto open = OpenPurchases();
    const bool unconfirmed = std::ranges::find(open, id, &OpenPurchase::ProductId) != open.end();
    if (!product || !product->Receipt.isEmpty()) {
        emit PurchaseFailed(id, product ? "DuplicateTransaction" : "ProductUnavailable");
        co_return;
    }
    if (selling_ || unconfirmed) {
        emit PurchaseFailed(id, "ExistingPurchasePending");
        co_return;
    }
    selling_ = true;
    const Term buy = Term("Device.Store.Buy").With("PRICE", product->LocalizedPriceText);
    const auto choice = co_await DevicePrompt::Ask(Term("Device.Store.Title"), Term("Device.NoRealMoney"), {buy});
    selling_ = false;
    if (!choice) {
        emit PurchaseFailed(id, "UserCancelled");
        co_return;
    }
    product->TransactionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    product->Receipt = MakeReceipt(id, product->TransactionId);
    // The purchase and its receipt are kept in one write before anyone hears of it, so that it survives a crash
    // until the game confirms it.
    if (product->Type != ProductType::Consumable) DeviceMemory::Instance().SetString(ReceiptKey(id), product->Receipt);
    auto stillOpen = OpenPurchases();
    stillOpen.push_back({product->TransactionId, id, product->Receipt});
    SetOpenPurchases(stillOpen);
    emit Purchased(*product);
}

}  // namespace zovu::services
