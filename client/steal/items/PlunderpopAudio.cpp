/*
 * Plays a meme's voice on a purchase and on a notification for its entity, both through `Speak`.
 * The audio source is made on first use and reused afterwards.
 */
#include "client/steal/items/PlunderpopAudio.h"

#include "client/steal/data/StealDataSO.h"
#include "client/steal/items/Plunderpop.h"
#include "platform/engine/audio/AudioSource.h"
#include "simulation/schema/steal/StealItemEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void PlunderpopAudio::OnCreate() {
    connect(&Object().Require<Plunderpop>(), &Plunderpop::OnPlunderpopPurchasedEvent, this, &PlunderpopAudio::Speak);
    SubscribeOwn(this, &EventOnStealItemNotify::ItemRef, &PlunderpopAudio::Speak);
}

void PlunderpopAudio::Speak() {
    const StealData* data = Object().Require<Plunderpop>().DisplayData();
    // Leaves before a source is created, so a quiet meme never carries one.
    if (!data || data->Voice.isEmpty()) return;
    auto* source = Object().Get<AudioSource>();
    if (!source) {
        source = &Object().Add<AudioSource>();
        // The clip is fixed here, once; later calls only replay it.
        source->Clip = AudioMixer::Instance().Clip(data->Voice);
        source->Spatial = true;
        source->MinDistance = 12;
        source->MaxDistance = 70;
    }
    source->Play();
}

}  // namespace zovu::client
