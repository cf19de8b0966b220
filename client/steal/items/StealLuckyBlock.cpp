/*
 * Drives a lucky block from simulation events. The first verified frame supplies its state, start
 * time and slot; after that the countdown events move the state on and feed the label, and the
 * owner's client books the start in the progress store. When opening starts, the block's model
 * gives way to a scroll of pictures that ends on the real content, and the opener's client then
 * sends the command to open. The opened event finally removes the stored record and throws
 * confetti.
 */
#include "client/steal/items/StealLuckyBlock.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/steal/data/StealDataSO.h"
#include "client/steal/items/StealLuckyBlockView.h"
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/async/Tween.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// Half of a picture's average time: it grows for this long and shrinks for as long, before the
// easing shifts time towards the later ones.
constexpr float kGrowSeconds = 0.2f;

QString ModelOf(std::string_view key) {
    const StealData* data = StealDataSO::Instance().GetPlunderpop(key);
    return data ? data->Model : QString();
}

/// Each picture grows and shrinks again, ever more slowly, and the last one stays.
Tween ScrollThrough(QStringList pictures, ModelRenderer& renderer) {
    // Half a picture is cut off so that the scroll stops at the peak of the last one. Six pictures
    // give 5.5: at progress 1 the index is 5 and the scale is 1 - |2 * 0.5 - 1| = 1. The list must
    // not be empty, which DrawPictures ensures by adding the content last.
    const auto length = static_cast<float>(pictures.size()) - 0.5f;  // in pictures
    auto show = [pictures, length, &renderer, shown = -1](float progress) mutable {
        const float position = progress * length;
        const int index = static_cast<int>(position);
        // Runs at every step of the tween, but the model and the sound change only with the index.
        // Starting from -1 makes the first picture count as a change.
        if (std::exchange(shown, index) != index) {
            renderer.SetModel(pictures[index]);
            AudioSystem::Play(SoundType::Pop, &renderer.Object());
        }
        // The scale rises from 0 to 1 in the first half of a picture and falls back in the second:
        // position 2.25 gives 1 - |0.5 - 1| = 0.5.
        renderer.Object().SetLocalScale(kOne * (1 - std::abs(2 * (position - static_cast<float>(index)) - 1)));
    };
    // Six pictures take 5.5 * 2 * 0.2 = 2.2 seconds. The easing starts fast and slows down, and it
    // stays within 0 to 1, which keeps the index inside the list.
    return Tween::Run(&renderer, length * 2 * kGrowSeconds, std::move(show)).SetEase(Ease::OutSine);
}

}  // namespace

void StealLuckyBlock::OnCreate() {
    // Fetched before the subscriptions, because their handlers use the view without a null check.
    view_ = &Object().Require<StealLuckyBlockView>();
    SubscribeOwn(this, &EventOnLuckyBlockStartOpeningTime::luckyBlockRef,
                 [this](const EventOnLuckyBlockStartOpeningTime& event) { StartCountdown(event.startOpenTime); });
    SubscribeOwn(this, &EventOnLuckyBlockContinueOpeningTime::luckyBlockRef,
                 [this](const EventOnLuckyBlockContinueOpeningTime& event) { ResumeCountdown(event.startOpenTime); });
    SubscribeOwn(
        this, &EventOnLuckyBlockOpeningTimeTick::luckyBlockRef,
        [this](const EventOnLuckyBlockOpeningTimeTick& event) { view_->SetOpenTime(FloorToInt(event.openTime)); });
    SubscribeOwn(this, &EventOnLuckyBlockEndOpeningTime::luckyBlockRef, &StealLuckyBlock::EndCountdown);
    SubscribeOwn(this, &EventOnLuckyBlockStartOpening::luckyBlockRef,
                 [this](const EventOnLuckyBlockStartOpening& event) { Open(event.memeId, event.playerRef); });
    SubscribeOwn(this, &EventOnLuckyBlockOpened::luckyBlockRef, &StealLuckyBlock::HandleOpened);
    StealItem::OnCreate();
}

void StealLuckyBlock::HandleEntityInstantiated() {
    // The base goes first, as it reads the item's first state, on which the lines below rely.
    StealItem::HandleEntityInstantiated();
    const auto& block = Verified().Get<StealLuckyBlockComponent>(Entity());
    luckyBlockState_ = block.State;
    startOpenTime_ = block.StartOpenTime;
    slotIndex_ = Verified().Get<StealItemOwnerComponent>(Entity()).SlotIndex;
    if (!ItemData()) return;

    config_ = StealLuckyBlockDataHelper::GetLuckyBlock(Verified(), ItemData()->Id);
    view_->SetData(*ItemData());
    view_->SetStealItem(*this);
    // A block whose countdown has not begun shows the full time from its config. In any other
    // state, or without a config, the component's own timer is shown.
    const bool isUntouched = block.State == LuckyBlockState::None && config_;
    view_->SetOpenTime(FloorToInt(isUntouched ? config_->OpenTime : block.Timer));
}

void StealLuckyBlock::HandleStealBaseSlotChanged(const EventOnStealBaseSlotChanged& event) {
    StealItem::HandleStealBaseSlotChanged(event);
    // HandleOpened removes the stored record by this slot, so it has to be up to date by then.
    slotIndex_ = event.SlotIndex;
}

void StealLuckyBlock::StartCountdown(std::int64_t startOpenTime) {
    luckyBlockState_ = LuckyBlockState::OpeningTime;
    startOpenTime_ = startOpenTime;
    // The config supplies the key of the record, so without one nothing is stored.
    if (config_ && IsOwnedLocally())
        StealSaveManager::Instance().AddLuckyBlock(QString::fromStdString(config_->Key), slotIndex_, startOpenTime);
}

void StealLuckyBlock::ResumeCountdown(std::int64_t startOpenTime) {
    luckyBlockState_ = LuckyBlockState::OpeningTime;
    startOpenTime_ = startOpenTime;
    // Unlike StartCountdown this stores nothing; it hands the simulation the server's time at this
    // moment.
    ZovuSim::Send(CommandContinueOpeningLuckyBlock{{}, Entity(), ServerTimeManager::Instance().ServerTimeTicks()});
}

void StealLuckyBlock::EndCountdown() {
    luckyBlockState_ = LuckyBlockState::OpenedTime;
    view_->SetOpenTime(0);
}

Task<> StealLuckyBlock::Open(std::uint8_t memeId, PlayerSlot opener) {
    luckyBlockState_ = LuckyBlockState::Opening;
    view_->SetEnabled(false);
    Object().Find("Model")->SetActive(false);
    // The pictures get a child object of their own, because the block's model has just been
    // switched off.
    co_await ScrollThrough(DrawPictures(memeId), Object().CreateChild("Content").Add<ModelRenderer>());
    // Sent after the scroll has ended, so the block is not replaced in the middle of it. The check
    // keeps other clients that play the same scroll from sending the command too.
    if (ZovuSim::IsLocalPlayer(opener)) ZovuSim::Send(CommandOpenLuckyBlock{{}, opener, Entity()});
}

void StealLuckyBlock::HandleOpened() {
    luckyBlockState_ = LuckyBlockState::Opened;
    if (IsOwnedLocally()) StealSaveManager::Instance().RemoveLuckyBlockData(slotIndex_);
    ParticleSystem::Spawn("Confetti", Object().Position());
}

QStringList StealLuckyBlock::DrawPictures(std::uint8_t memeId) const {
    // A local seed is enough here: these draws choose just the passing pictures, while the real
    // content comes with memeId.
    SimRandom random = SimRandom::FromSeed(Random::Range(0, std::numeric_limits<int>::max()));
    QStringList pictures;
    for (int i = 0; i < settings_.ScrollCount; ++i) {
        const LuckyBlockItem* drawn = config_ ? config_->GetRandomLuckyBlockItem(random) : nullptr;
        // A failed draw adds an empty name instead of being skipped, so the scroll keeps its
        // length: a ScrollCount of 5 gives 6 pictures.
        pictures << (drawn ? ModelOf(drawn->Id) : QString());
    }
    const simulation::Plunderpop* content = PlunderpopDataHelper::GetItem(Verified(), memeId);
    return pictures << (content ? ModelOf(content->Key) : QString());
}

}  // namespace zovu::client
