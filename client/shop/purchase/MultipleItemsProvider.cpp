/*
 * Counts the purchases of each card within a time window and keeps them as one JSON record in the
 * preferences. Windows are computed in ticks, but the record holds their dates only as texts, so
 * OnAfterDeserialize has to follow each read and OnBeforeSerialize precede each write;
 * GetItemsData and SaveItemsData see to that. PurchaseItem reads the record, opens or renews a
 * window, raises the count and writes everything back.
 */
#include "client/shop/purchase/MultipleItemsProvider.h"

#include <QDateTime>
#include <QRegularExpression>

#include "client/shell/save/PrefsManager.h"
#include "client/shop/purchase/ShopRecords.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::int64_t Now() {
    return DeviceUtcTicks();
}

}  // namespace

MultipleItem::MultipleItem(QString name, std::int64_t startDate, std::chrono::seconds timeToReset)
    : Name(std::move(name)), StartDate(startDate) {
    // A reset time of zero leaves ExpirationDate at 0, which IsExpired reports as ended, so this
    // flag alone keeps the count from starting again.
    if (timeToReset.count() == 0) {
        CanBePurchasedInTheFuture = false;
    } else {
        ExpirationDate = startDate + timeToReset.count() * kTicksPerSecond;
    }
}

bool MultipleItem::IsExpired() const {
    return ExpirationDate <= Now();
}

bool MultipleItem::CanBePurchased(int purchaseLimit) const {
    return UsedPurchases < purchaseLimit || (IsExpired() && CanBePurchasedInTheFuture);
}

std::optional<QString> MultipleItem::GetTimeLeft() const {
    const std::int64_t seconds = (ExpirationDate - Now()) / kTicksPerSecond;
    // Tested in ticks, not in whole seconds: with half a second left the result is "00:00:00", not
    // nothing. 90061 seconds give "01:01:01:01".
    if (ExpirationDate - Now() <= 0) return std::nullopt;
    const std::int64_t days = seconds / 86400;
    const auto two = [](std::int64_t value) { return QString::number(value).rightJustified(2, '0'); };
    const QString clock = two(seconds / 3600 % 24) + ':' + two(seconds / 60 % 60) + ':' + two(seconds % 60);
    return days > 0 ? two(days) + ':' + clock : clock;
}

void MultipleItem::OnBeforeSerialize() {
    StartDateString = MultipleItemsProvider::FormatDate(StartDate);
    ExpirationDateString = MultipleItemsProvider::FormatDate(ExpirationDate);
}

void MultipleItem::OnAfterDeserialize() {
    if (!StartDateString.isEmpty()) StartDate = MultipleItemsProvider::ParseDate(StartDateString);
    if (!ExpirationDateString.isEmpty()) ExpirationDate = MultipleItemsProvider::ParseDate(ExpirationDateString);
}

QString MultipleItemsProvider::FormatDate(std::int64_t ticks) {
    // The remainder is brought into 0 to 9999999 for negative ticks too: -1 gives 9999999, and the
    // subtraction below then lands on a whole second.
    const std::int64_t fraction = ((ticks % kTicksPerSecond) + kTicksPerSecond) % kTicksPerSecond;
    return FormatTicks(ticks - fraction, "yyyy-MM-ddTHH:mm:ss") + '.' +
           QString::number(fraction).rightJustified(7, '0') + 'Z';
}

std::int64_t MultipleItemsProvider::ParseDate(const QString& text) {
    static const QRegularExpression kPattern(R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(?:\.(\d{1,7}))?(Z|[+-]\d\d:\d\d)?$)");
    const auto match = kPattern.match(text);
    if (!match.hasMatch()) return 0;
    QDateTime time =
        QDateTime::fromString(match.captured(1) + (match.captured(3).isEmpty() ? "Z" : match.captured(3)), Qt::ISODate);
    if (!time.isValid()) return 0;
    // Padded on the right, because the digits are a decimal fraction: ".5" becomes 5000000 ticks,
    // half a second, and a missing fraction becomes 0.
    return ToTicks(time) + match.captured(2).leftJustified(7, '0').toLongLong();
}

MultipleItemsData MultipleItemsProvider::GetItemsData() {
    MultipleItemsData data =
        ReadShopRecord<MultipleItemsData>("MultipleItemsProvider", kSaveKey).value_or(MultipleItemsData{});
    for (MultipleItem& item : data.Items) {
        item.OnAfterDeserialize();
        // A window that never resets also reads as expired, so the flag is needed here to keep its
        // count.
        if (item.IsExpired() && item.CanBePurchasedInTheFuture) item.UsedPurchases = 0;
    }
    return data;
}

std::optional<MultipleItem> MultipleItemsProvider::GetMultipleItem(const QString& itemId) {
    const MultipleItemsData data = GetItemsData();
    const auto found = std::ranges::find(data.Items, itemId, &MultipleItem::Name);
    return found != data.Items.end() ? std::optional(*found) : std::nullopt;
}

void MultipleItemsProvider::PurchaseItem(const QString& itemId, std::chrono::seconds timeToReset) {
    MultipleItemsData data = GetItemsData();
    auto found = std::ranges::find(data.Items, itemId, &MultipleItem::Name);
    if (found == data.Items.end()) {
        data.Items.emplace_back(itemId, Now(), timeToReset);
        // Appending may move the items, so the iterator is taken anew.
        found = std::prev(data.Items.end());
    } else if (found->ExpirationDate <= Now()) {
        // A renewing window that had ended when read arrives with a count of 0, and the increment
        // below makes it 1. An item that never resets keeps its count, so 1 becomes 2.
        found->StartDate = Now();
        found->ExpirationDate = Now() + timeToReset.count() * kTicksPerSecond;
    }
    ++found->UsedPurchases;
    SaveItemsData(std::move(data));
}

void MultipleItemsProvider::SaveItemsData(MultipleItemsData data) {
    for (MultipleItem& item : data.Items) item.OnBeforeSerialize();
    PrefsManager::SetString(kSaveKey, ToJson(data));
    PrefsManager::Save();
}

}  // namespace zovu::client
