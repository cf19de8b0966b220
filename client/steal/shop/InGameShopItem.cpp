/*
 * Sells one offer and tracks its lock. Creation restores the lock or the lasting purchase from the
 * scene's record; a successful purchase updates both the members and that record. A routine then
 * counts a timed lock down and signals each change, upon which the cell can be built anew.
 */
#include "client/steal/shop/InGameShopItem.h"

#include "client/shell/save/CurrencyManager.h"
#include "client/steal/shop/InGamePurchaseable.h"
#include "client/views/ClockText.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

InGamePurchaseable* InGameShopItem::Purchaseable() const {
    return Object().Get<InGamePurchaseable>();
}

InGameShopItemCell InGameShopItem::Cell() const {
    // Covers the locks alone; CanBuy also needs goods on the object and enough gems.
    const bool isBuyable = !isPurchased_ && !endTime_;
    return {.Code = settings_.Code,
            .Title = settings_.Title,
            .Icon = settings_.Icon,
            .Model = settings_.Model,
            .Color = settings_.Color,
            .Amount = Purchaseable() ? Purchaseable()->Amount() : Term(),
            .Price = Term::Rich(QString("<sprite name=gem>%1").arg(Cost())),
            .CanBuy = isBuyable && Purchaseable() && CurrencyManager::Instance().CanAffordWithGems(Cost()),
            .IsPurchased = isPurchased_,
            .Timer = endTime_ ? LockTimeText(std::llround(TicksToSeconds(*endTime_ - DeviceUtcTicks()))) : QString()};
}

void InGameShopItem::OnCreate() {
    connect(&CurrencyManager::Instance(), &CurrencyManager::OnGemsChanged, this, &InGameShopItem::OnChanged);
    if (!Purchaseable()) return;
    connect(Purchaseable(), &InGamePurchaseable::OnPurchased, this, &InGameShopItem::HandlePurchased);
    // The timer goes before the type: a non-consumable with a timer is locked for a time, not for
    // good.
    if (settings_.SecondsTimer > 0) {
        endTime_ = Record().GetEndTime(settings_.Code);
    } else if (settings_.Type == InGameShopItemType::NonConsumable) {
        isPurchased_ = Record().IsNonConsumablePurchased(settings_.Code);
    }
}

void InGameShopItem::HandlePurchased() {
    if (settings_.SecondsTimer > 0) {
        // Must be set before RunTimer starts, since the routine ends at once without an end time.
        endTime_ = DeviceUtcTicks() + settings_.SecondsTimer * kTicksPerSecond;
        Record().SetEndTime(settings_.Code, *endTime_);
        // Ends the earlier countdown, so that two do not run side by side.
        timer_.Stop();
        timer_ = RunTimer();
    } else if (settings_.Type == InGameShopItemType::NonConsumable) {
        Record().SetNonConsumablePurchased(settings_.Code);
        isPurchased_ = true;
        emit OnChanged();
    }
}

Routine InGameShopItem::RunTimer() {
    if (!endTime_) co_return;
    while (endTime_ > DeviceUtcTicks()) {
        // Signals once a second so that the shown time moves on; the first signal also reports a
        // new lock.
        emit OnChanged();
        co_await Wait::Seconds(1);
    }
    // Cleared before the signal, so that Cell already sees the offer as unlocked.
    endTime_.reset();
    Record().RemoveEndTime(settings_.Code);
    emit OnChanged();
}

InGamePurchaseDataManager InGameShopItem::Record() const {
    return InGamePurchaseDataManager(Object().Scene().Name());
}

QString LockTimeText(std::int64_t seconds) {
    // For 90000 seconds this gives 1 day, and the remaining 3600 make "1:01:00:00".
    const std::int64_t days = seconds / (kTicksPerDay / kTicksPerSecond);
    if (days <= 0) return ClockText(seconds);
    return QString::number(days) + ':' + FormatTicks(seconds * kTicksPerSecond % kTicksPerDay, "HH:mm:ss");
}

}  // namespace zovu::client

#include "moc_InGameShopItem.cpp"
