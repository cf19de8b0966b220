#include "platform/services/local/LocalStore.h"

#include <QUuid>

#include "platform/engine/async/Wait.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/local/DevicePrompt.h"

namespace zovu::services {

using namespace engine;

namespace {

QString ReceiptKey(const QString& id) {
    return "Receipt." + id;
}

QString PriceText(double price, const QString& currency) {
    if (currency == "USD") return "$" + QString::number(price, 'f', 2);
    return QString::number(price) + ' ' + (currency == "RUB" ? "₽" : currency);
}

QString MakeReceipt(const QString& id) {
    using Texts = std::map<QString, QString>;
    const QString order = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const Texts payload{{"json", ToJson(Texts{{"orderId", order}, {"productId", id}})}, {"signature", "unsigned"}};
    return ToJson(Texts{{"Store", "Local"}, {"TransactionID", order}, {"Payload", ToJson(payload)}});
}

}  // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> catalog) {
    After(this, 0, [this, catalog] {
        catalog_ = catalog;
        emit Initialized();
    });
}

std::optional<Product> LocalStore::Find(const QString& id) const {
    const QString& currency = settings_.StoreCurrency;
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
    if (!product || !product->Receipt.isEmpty()) {
        emit PurchaseFailed(id, product ? "DuplicateTransaction" : "ProductUnavailable");
        co_return;
    }
    const Term buy = Term("Device.Store.Buy").With("PRICE", product->LocalizedPriceText);
    if (!co_await DevicePrompt::Ask(Term("Device.Store.Title"), Term("Device.NoRealMoney"), {buy})) {
        emit PurchaseFailed(id, "UserCancelled");
        co_return;
    }
    product->Receipt = MakeReceipt(id);
    if (product->Type != ProductType::Consumable) DeviceMemory::Instance().Remember(ReceiptKey(id), product->Receipt);
    emit Purchased(*product);
}

}  // namespace zovu::services
