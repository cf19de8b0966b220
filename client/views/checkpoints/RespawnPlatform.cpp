/*
 * Ties a checkpoint's reward to the coin among its children: Initialize hides the coin of a
 * platform already visited, and VisitPoint collects it.
 */
#include "client/views/checkpoints/RespawnPlatform.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/currency/BattlePassXPProvider.h"
#include "client/views/pickups/Coin.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

void RespawnPlatform::Initialize(bool isVisited) {
    if (auto* coin = Object().GetInChildren<Coin>(); coin && isVisited) coin->Object().SetActive(false);
}

void RespawnPlatform::VisitPoint() {
    auto* coin = Object().GetInChildren<Coin>();
    // Leaves before the sound and the experience, so that a platform without a coin rewards
    // nothing.
    if (!coin) return Log::Error("[RespawnPlatform] Coin is null, maybe you already pick up it?");

    AudioSystem::Play(SoundType::Checkpointing);
    coin->PickUp();
    // The coin counts even when there is no experience provider.
    if (auto* experience = BattlePassXPProvider::Instance()) experience->GainXP(1);
}

}  // namespace zovu::client
