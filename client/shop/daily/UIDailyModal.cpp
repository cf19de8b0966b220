/*
 * Draws the reward calendar from the manager's merged list, takes today's reward on a press or
 * after an earned ad, and reports what was collected to analytics. A claim does not redraw the
 * cells itself: CollectReward asks the manager to announce an update, and the subscription made in
 * OnEnable leads back to UpdateUI, which rebuilds the cells, spots a freshly received day and sets
 * the buttons. previousStatus_ carries the last drawn states between those calls. While nothing
 * can be claimed, a routine counts down to the next date and calls UpdateUI when it comes.
 */
#include "client/shop/daily/UIDailyModal.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/currency/SpawnCurrencyController.h"
#include "client/shell/windows/WindowManager.h"
#include "client/shop/daily/UIDailyGetAllBonusesProvider.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/JsonWriter.h"

namespace zovu::client {

using namespace engine;

UIDailyModal::UIDailyModal(Settings settings) : View(UiLayer::Window), settings_(std::move(settings)) {}

void UIDailyModal::OnCreate() {
    // Set once, this handler serves each ad that ClaimExtraReward presents.
    ad_.SetHandler([this](bool earned) {
        // Only an ad that earned takes the reward; a skipped one leaves the buttons as they are.
        if (earned) CollectReward(true);
    });
}

void UIDailyModal::OnEnable() {
    AudioSystem::Play(SoundType::OpenWindow);
    if (auto* windows = WindowManager::Instance()) windows->RegisterWindow();
    if (auto* manager = DailyBonusManager::Instance()) {
        connect(manager, &DailyBonusManager::OnDailyBonusUpdated, this, &UIDailyModal::UpdateUI, Qt::UniqueConnection);
    }
    if (auto* offer = UIDailyGetAllBonusesProvider::Instance()) {
        // This connection outlives a closing, so UniqueConnection keeps a reopening from adding a
        // second one. The price is also read at once, since the signal tells only of later
        // changes.
        connect(offer, &UIDailyGetAllBonusesProvider::PriceChanged, this, &UIDailyModal::ShowOfferPrice,
                Qt::UniqueConnection);
        SetOfferPrice(offer->Price());
    }
    // With no remembered states, no day can look freshly claimed, so rewards received earlier do
    // not fly again on opening. This must come before UpdateUI.
    previousStatus_.clear();
    UpdateUI();
}

void UIDailyModal::ShowOfferPrice() {
    if (auto* offer = UIDailyGetAllBonusesProvider::Instance()) SetOfferPrice(offer->Price());
}

void UIDailyModal::BuyAll() {
    if (auto* offer = UIDailyGetAllBonusesProvider::Instance()) offer->OnPurchaseButtonClicked();
}

void UIDailyModal::OnDisable() {
    // Lets go of the countdown; the next opening starts a new one through UpdateButtons.
    nextGift_ = {};
    AudioSystem::Play(SoundType::CloseWindow);
    if (auto* windows = WindowManager::Instance()) windows->UnregisterWindow();
    if (auto* manager = DailyBonusManager::Instance()) disconnect(manager, nullptr, this, nullptr);
}

DailyDayCell UIDailyModal::CellOf(const DailyReward& reward, int index) const {
    const auto& days = DailyRewardDatabase::Instance().rewards;
    // A day beyond the end of the database has no icon of its own, and a skin then takes the one
    // from PartDatabase.
    const DailyRewardData* day = index < static_cast<int>(days.size()) ? &days[index] : nullptr;
    DailyDayCell cell{.DayNumber = index + 1,
                      .IsReceived = reward.Status() == RewardStatus::Received,
                      .IsToday = reward.Status() == RewardStatus::Available};
    if (reward.IsSkin()) {
        cell.Model = day && !day->skinIcon.isEmpty() ? day->skinIcon : PartDatabase::Instance().IconOf(reward.skinName);
    } else if (reward.AreGems()) {
        cell.Icon = "gem";
        cell.Value = reward.gems;
    } else if (reward.AreCoins()) {
        cell.Icon = "coin";
        cell.Value = reward.coins;
    } else if (reward.IsEmoji()) {
        if (const Emoji* emoji = EmojiesDatabase::GetEmojiByName(reward.emojiName)) cell.Model = emoji->Model;
    } else if (reward.IsAnimation()) {
        cell.Animation = reward.animationName;
    }
    const ItemThemeProperties& theme = cell.IsReceived ? settings_.receivedProperties
                                       : cell.IsToday  ? settings_.todayProperties
                                                       : settings_.defaultProperties;
    cell.Background = theme.primaryBackgroundColor;
    cell.DayBackground = theme.secondaryBackgroundColor;
    cell.ValueColor = reward.AreGems() ? theme.primaryGemsTextColor : theme.primaryCoinsTextColor;
    cell.DayColor = theme.secondaryTextColor;
    return cell;
}

void UIDailyModal::UpdateUI() {
    auto* manager = DailyBonusManager::Instance();
    if (!manager) return;
    rewards_ = manager->GetMergedRewardList();
    currentReward_.reset();
    if (rewards_.empty()) return Log::Error("Rewards list is empty");
    if (rewards_.size() != kCellCount) Log::Error("Rewards list count doesn't match to modal items count");
    // Draws no more than seven cells: 9 rewards give 7, and 5 give 5.
    const int count = std::min<int>(static_cast<int>(rewards_.size()), kCellCount);
    std::vector<DailyDayCell> cells;
    // States already remembered are kept; only new slots become NotReceived, which cannot start a
    // fly-out.
    previousStatus_.resize(count, RewardStatus::NotReceived);
    for (int i = 0; i < count; ++i) {
        const DailyReward& reward = rewards_[i];
        if (reward.Status() == RewardStatus::Available) currentReward_ = reward;
        cells.push_back(CellOf(reward, i));
        // The fly-out plays once, right after the claim that took this day.
        if (reward.Status() == RewardStatus::Received && previousStatus_[i] == RewardStatus::Available &&
            (reward.AreCoins() || reward.AreGems())) {
            // Set before the count, whose rise starts the fly-out, so that the day and currency
            // are already right. If index 2 went from Available to Received, FlyOutDay becomes 2
            // and the count grows by one.
            SetFlyOutGems(reward.AreGems() && !reward.AreCoins());
            SetFlyOutDay(i);
            SetFlyOutCount(FlyOutCount() + 1);
        }
        previousStatus_[i] = reward.Status();
    }
    Days().Assign(cells);
    UpdateButtons();
}

// Runs last in UpdateUI, which has by then chosen currentReward_ and made sure of the manager that
// the skin branch uses unchecked.
void UIDailyModal::UpdateButtons() {
    const bool available = currentReward_ && currentReward_->Status() == RewardStatus::Available;
    SetShowsClaimButtons(available);
    SetShowsExtraButton(available);
    if (!available) {
        // The countdown calls UpdateUI when the date turns and so comes back here while it runs;
        // the check keeps it from being replaced from inside itself.
        if (!nextGift_.IsRunning()) nextGift_ = CountDownToNextGift();
        return;
    }
    SetNextGiftText({});
    if (!currentReward_->IsSkin()) return SetExtraText(Term(settings_.TermGet2X));
    const auto* manager = DailyBonusManager::Instance();
    const RewardType type = manager->GetReplacedRewardType();
    // For a skin the extra claim offers replacement coins or gems. Any other kind hides the extra
    // button and leaves the plain claim.
    if (type != RewardType::Coins && type != RewardType::Gems) return SetShowsExtraButton(false);
    SetExtraText(
        Term(settings_.TermGetAmountImage)
            .With(AmountKey, manager->GetReplacedRewardAmount())
            .With(ImageKey, Term::Rich(QString("<sprite name=%1>").arg(type == RewardType::Gems ? "gem" : "coin"))));
}

Routine UIDailyModal::CountDownToNextGift() {
    while (!ShowsClaimButtons()) {
        // The local time is kept as if it were UTC.
        const QDateTime now = DailyBonusManager::LocalNow();
        // Both times carry the same UTC label, so the difference is local time left until
        // midnight. At 22:58:30 that is 3690 seconds, rounded up to 62 minutes and shown as 1 hour
        // and 2 minutes.
        const qint64 seconds = now.secsTo(QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC));
        // Whole minutes, rounded up, so that "0 min" never shows while a gift is still to come.
        const qint64 minutes = (seconds + 59) / 60;
        SetNextGiftText(Term(kTermNextGift).With("HOURS", minutes / 60).With("MINUTES", minutes % 60));
        co_await Wait::RealSeconds(1);
        // The date has turned: its gift is offered without the window being opened again.
        if (DailyBonusManager::LocalNow().date() != now.date()) UpdateUI();
    }
    SetNextGiftText({});
}

void UIDailyModal::ClaimReward() {
    if (!ShowsClaimButtons()) return;
    SetShowsClaimButtons(false);  // one press takes one reward
    CollectReward(false);
}

void UIDailyModal::ClaimExtraReward() {
    if (!ShowsClaimButtons()) return;
    // With no-ads this calls back at once; a new press replaces a pending wait, so one ad takes one reward.
    ad_.Present(EXTRA_DAILY_BONUS);
}

// The day is read before collecting, so the report names it as it stood at the claim. The update
// is announced even when nothing was collected, which brings back the buttons that ClaimReward hid
// if a reward still waits.
void UIDailyModal::CollectReward(bool isExtra) {
    auto* manager = DailyBonusManager::Instance();
    const int day = manager ? manager->CurrentDay() : 0;
    const auto reward = manager ? manager->CollectReward(isExtra) : std::nullopt;
    if (!reward) {
        Log::Error("Result is null");
    } else {
        SendRewardAnalytics(*reward, day, isExtra);
    }
    // Refreshes this window, through its subscription, and the menu's badge.
    if (manager) manager->InvokeUpdate();
}

// Writes one flat object whose reward fields depend on the kind: 50 gems taken on day 3 without an
// ad give day 3, is_extra false, reward_type gems and amount 50.
void UIDailyModal::SendRewardAnalytics(const DailyReward& reward, int day, bool isExtra) {
    JsonWriter json;
    json.BeginObject();
    json.Key("day");
    json.Integer(day);
    json.Key("is_extra");
    json.Bool(isExtra);
    const auto add = [&](const char* key, const QString& value) {
        json.Key(key);
        json.String(value.toStdString());
    };
    if (reward.IsSkin()) {
        add("reward_type", "skin");
        add("skin_id", reward.skinName);
    } else if (reward.AreGems()) {
        add("reward_type", "gems");
        json.Key("amount");
        json.Integer(reward.gems);
    } else if (reward.AreCoins()) {
        add("reward_type", "coins");
        json.Key("amount");
        json.Integer(reward.coins);
    } else if (reward.IsEmoji()) {
        add("reward_type", "emoji");
        add("emoji_id", reward.emojiName);
    }
    json.EndObject();
    AnalyticsManager::ReportEvent("daily_reward", QString::fromStdString(json.Text()));
}

void UIDailyModal::FlyFrom(double x, double y) {
    auto* spawner = FindComponent<SpawnCurrencyController>(Inactive::Include);
    if (!spawner) return Log::Warning("SpawnCurrencyController not exists");
    // UpdateUI has set the flag for the day that flies. Three pieces are spawned whatever the
    // amount, and the member keeps the routine after this call returns.
    flyOut_ = spawner->Spawn(
        {.Type = FlyOutGems() ? CurrencyType::Gem : CurrencyType::Coin, .StartPoint = QPointF(x, y), .Count = 3});
}

}  // namespace zovu::client

#include "moc_UIDailyModal.cpp"
